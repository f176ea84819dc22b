/*
 * The shape window is built from the shape part of Form1's description and keeps the drawing last
 * passed to ShowDrawing. Each paint scales that drawing through a View to the current client size.
 * Closing and END only hide the window, and END and construction re-enable Form1 through
 * EnableUnlessHeld where the description asks.
 */
#include "form4.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>

#include "form1.h"
#include "layout.h"
#include "view.h"

namespace veltra {

Form4::Form4(Form1& form1) : QWidget(nullptr, Qt::Window), form1_(form1), spec_(form1.spec().shape) {
  setObjectName("Form4");
  setWindowTitle(Q(spec_.caption));
  resize(Px(spec_.clientWidth), Px(spec_.clientHeight));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  if (spec_.position) move(Px(spec_.position->x), Px(spec_.position->y));
  auto* end = new QPushButton("END", this);
  end->setObjectName("Command1");
  end->setAutoDefault(false);
  Place(end, spec_.end, "END");
  connect(end, &QPushButton::clicked, this, [this] {
    hide();
    if (spec_.endEnablesForm1) form1_.EnableUnlessHeld();
  });
  // This runs once, when the window is built, whether or not it is ever shown.
  if (spec_.loadEnablesForm1) form1_.EnableUnlessHeld();
}

void Form4::ShowDrawing(const Drawing& drawing) {
  show();
  raise();
  activateWindow();
  drawing_ = drawing;
  update();
}

void Form4::closeEvent(QCloseEvent* e) {
  // The close box only hides the window: the next SHOW SHAPE shows it again.
  e->ignore();
  hide();
}

void Form4::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The whole client area is the drawing area.
  const View view{drawing_.extent, static_cast<double>(width()), static_cast<double>(height()), spec_.xGrowsLeft,
                  spec_.yGrowsDown};
  p.setBrush(Qt::NoBrush);
  for (const PixelPrimitive& prim : PixelsOf(drawing_, view)) {
    QPen pen(FromBgr(prim.colour));
    pen.setWidth(1);
    pen.setCosmetic(true);
    p.setPen(pen);
    const QPointF a(prim.a.x, prim.a.y), b(prim.b.x, prim.b.y);
    // Coinciding ends give one point whatever the kind; (3,4) to (3,4) paints one pixel.
    if (a == b) {
      p.drawPoint(a);
    } else if (prim.kind == Primitive::Kind::Line) {
      p.drawLine(a, b);
    } else {
      // Any kind other than Line is outlined as the box the two ends span: a=(0,0), b=(10,5) walks
      // (0,0),(0,5),(10,5),(10,0) and closes back at (0,0).
      const QPointF corners[5] = {a, QPointF(a.x(), b.y()), b, QPointF(b.x(), a.y()), a};
      p.drawPolyline(corners, 5);
    }
  }
}

}  // namespace veltra
