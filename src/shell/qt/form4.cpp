#include "form4.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "form1.h"
#include "layout.h"

namespace veltra {

Form4::Form4(Form1& form1) : QWidget(nullptr, Qt::Window), form1_(form1) {
  setObjectName("Form4");
  setWindowTitle("SECTION-SHAPE");
  resize(Px(5880), Px(5595));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  if (form1.spec().form4Position) move(Px(form1.spec().form4Position->x), Px(form1.spec().form4Position->y));
  auto* end = new QPushButton("END", this);
  end->setObjectName("Command1");
  end->setAutoDefault(false);
  Place(end, {4200, 5040, 1575, 375}, "END");
  connect(end, &QPushButton::clicked, this, [this] {
    hide();
    form1_.setEnabled(true);
  });
  // Load enables Form1.
  form1_.setEnabled(true);
}

void Form4::ShowDrawing(const Drawing& drawing) {
  show();
  raise();
  activateWindow();
  drawing_ = drawing;
  update();
}

void Form4::closeEvent(QCloseEvent* e) {
  e->ignore();
  hide();
}

void Form4::paintEvent(QPaintEvent*) {
  QPainter p(this);
  double e = drawing_.extent;
  if (!std::isfinite(e) || e <= 0 || e > 1e6) return;
  // User scale: x from 50 - E (left) to 50 + E (right), y from 50 + E (top)
  // to 50 - E (bottom). Coordinates go to the painter in single precision.
  double left = 50 - e, top = 50 + e, span = 2 * e;
  double w = width(), h = height();
  auto map = [&](double x, double y) {
    return QPointF(static_cast<float>((static_cast<float>(x) - left) / span * w),
                   static_cast<float>((top - static_cast<float>(y)) / span * h));
  };
  auto ok = [](double v) { return std::isfinite(v) && std::fabs(v) <= 1e6; };
  for (const Primitive& prim : drawing_.items) {
    if (!ok(prim.x1) || !ok(prim.y1) || !ok(prim.x2) || !ok(prim.y2)) continue;
    std::uint32_t c = prim.colour;
    QPen pen(QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)));
    pen.setWidth(1);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPointF a = map(prim.x1, prim.y1), b = map(prim.x2, prim.y2);
    if (prim.kind == Primitive::Kind::Line) {
      if (a == b)
        p.drawPoint(a);
      else
        p.drawLine(a, b);
    } else {
      QPointF c1(a.x(), b.y()), c2(b.x(), a.y());
      if (a == b) {
        p.drawPoint(a);
      } else {
        const QPointF corners[5] = {a, c1, b, c2, a};
        p.drawPolyline(corners, 5);
      }
    }
  }
}

}  // namespace veltra
