#include "sketch_view.h"

#include <QPainter>
#include <algorithm>

#include "layout.h"

namespace veltra {

SketchView::SketchView(const Sketch& sketch, QWidget* parent) : QWidget(parent), sketch_(sketch) {
  setObjectName("sketch");
  setGeometry(Px(sketch.origin.x), Px(sketch.origin.y), sketch.width, sketch.height);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  lower();
}

void SketchView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (sketch_.paper) p.fillRect(rect(), FromBgr(*sketch_.paper));
  p.setRenderHint(QPainter::Antialiasing);
  // Whole-pixel coordinates name pixels: a line along them covers that row
  // or column of pixels in full ink rather than two in half.
  p.translate(0.5, 0.5);
  p.setPen(QPen(FromBgr(sketch_.ink), 1));
  for (const SketchItem& it : sketch_.items) {
    if (it.kind == SketchItem::Kind::Line) {
      p.drawLine(QPointF(it.x1, it.y1), QPointF(it.x2, it.y2));
    } else {
      QFont f = font();
      f.setPixelSize(std::max(6, static_cast<int>(it.points * 96.0 / 72.0)));
      p.setFont(f);
      p.drawText(QPointF(it.x1, it.y1), Q(it.text));
    }
  }
}

}  // namespace veltra
