// Placing controls given in twips, and fitting their captions.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "program.h"

namespace veltra {

inline int Px(int twips) { return (twips + 7) / 15; }
inline QRect PxRect(const Rect& r) { return QRect(Px(r.x), Px(r.y), Px(r.w), Px(r.h)); }
inline QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string U(const QString& s) { return s.toUtf8().toStdString(); }
// A colour as the programs give it: red in the lowest byte, then green, then
// blue.
inline QColor FromBgr(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}
inline Qt::Alignment QAlign(Align a) {
  switch (a) {
    case Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// Sets the widget's font to `points` (bold as asked), made smaller where the
// caption would not fit the given width and height.
void FitFont(QWidget* w, const QString& caption, double points, bool bold, int width, int height);

// Places the widget at a rect given in twips and fits its caption.
void Place(QWidget* w, const Rect& r, const QString& caption, double points = 8, bool bold = false);

}  // namespace veltra
