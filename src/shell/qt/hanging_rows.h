// Rows of a list whose lines are carried over at their blanks where wider
// than the list: a line's first row starts at the list's left, and the rows
// it is carried over onto stand indented under it, so each listed line reads
// as one. A line longer than the list can show at once shows as many rows
// as the list holds, the last ending in "...". Everything else is the
// list's own: the type, the colours, the selection and its look, and the
// item texts.
#pragma once

#include <QStyledItemDelegate>

namespace veltra {

class HangingRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // How far a carried-over row stands in from the line's first row, in
  // pixels, for the list's type.
  static int Indent(const QFontMetrics& metrics);
};

}  // namespace veltra
