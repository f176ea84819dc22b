#include "layout.h"

#include <QFontMetrics>

namespace veltra {

void FitFont(QWidget* w, const QString& caption, double points, bool bold, int width, int height) {
  QFont f = w->font();
  f.setBold(bold);
  // Eight points on the original screens are about eleven pixels.
  double px = points * 96.0 / 72.0;
  for (;;) {
    f.setPixelSize(static_cast<int>(px));
    QFontMetrics m(f);
    int textWidth = 0;
    for (const QString& line : caption.split('\n')) textWidth = std::max(textWidth, m.horizontalAdvance(line));
    if ((textWidth <= width && m.height() <= height) || px <= 7) break;
    px -= 0.5;
  }
  w->setFont(f);
}

void Place(QWidget* w, const Rect& r, const QString& caption, double points, bool bold) {
  QRect q = PxRect(r);
  w->setGeometry(q);
  // Buttons and boxes keep some room for their frames.
  FitFont(w, caption, points, bold, std::max(1, q.width() - 8), std::max(1, q.height()));
}

}  // namespace veltra
