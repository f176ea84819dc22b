#include "hanging_rows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "effects.h"
#include "layout.h"

namespace veltra {

namespace {

const QWidget* WidgetOf(const QStyleOptionViewItem& option) { return option.widget; }
QStyle* StyleOf(const QStyleOptionViewItem& option) {
  return option.widget ? option.widget->style() : QApplication::style();
}

// The room a row leaves its text on either side, as the style draws items.
int TextMargin(const QStyleOptionViewItem& option) {
  return StyleOf(option)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, WidgetOf(option)) + 1;
}

// The width the text of a row has: the item's, or where the view has not
// given one yet, its viewport's.
int TextWidth(const QStyleOptionViewItem& option) {
  int width = option.rect.width();
  if (width <= 0)
    if (auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) width = view->viewport()->width();
  return std::max(1, width - 2 * TextMargin(option));
}

// Lays the text out in rows of `width`, the first at the left, the others
// indented; a word wider than a row is broken where it must be; no more
// than most rows. Returns the rows' texts.
QStringList LayOut(QTextLayout& layout, int width, int indent, qsizetype most) {
  QTextOption wrap;
  wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(wrap);
  QStringList rows;
  qreal y = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid() && rows.size() < most; line = layout.createLine()) {
    const int x = rows.isEmpty() ? 0 : indent;
    line.setLineWidth(std::max(1, width - x));
    line.setPosition(QPointF(x, y));
    y += line.height();
    rows << layout.text().mid(line.textStart(), line.textLength());
  }
  layout.endLayout();
  return rows;
}

// How many rows of one listed line the list could ever show: the view
// scrolls by whole lines, so no more of one than its height.
qsizetype MostRows(const QStyleOptionViewItem& option) {
  int height = 0;
  if (auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) height = view->viewport()->height();
  return std::max(1, height / std::max(1, QFontMetrics(option.font).lineSpacing())) + 1;
}

// As much of a row's text as those rows could hold: no row holds more
// characters than it has pixels. A longer text is shown cut there with
// "..." (the item keeps its whole text); laying out every row of a
// megabyte line took minutes.
QString Shown(const QString& text, const QStyleOptionViewItem& option) {
  const qsizetype most = MostRows(option) * (TextWidth(option) + 1);
  if (text.size() <= most) return text;
  return Q(QuotedText(U(text), static_cast<std::size_t>(most)));
}

}  // namespace

int HangingRows::Indent(const QFontMetrics& metrics) { return metrics.horizontalAdvance(QStringLiteral("MM")); }

QSize HangingRows::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  opt.text = Shown(opt.text, opt);
  QTextLayout layout(opt.text, opt.font);
  const QStringList rows = LayOut(layout, TextWidth(opt), Indent(QFontMetrics(opt.font)), MostRows(opt));
  // As high as the style makes an item of these rows, each row set on a
  // line of its own.
  opt.text = rows.join(QChar::LineSeparator);
  opt.features &= ~QStyleOptionViewItem::WrapText;
  QSize size = StyleOf(opt)->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), WidgetOf(opt));
  // As wide as the rows reach, indent included.
  qreal reach = 0;
  for (int i = 0; i < layout.lineCount(); ++i)
    reach = std::max(reach, layout.lineAt(i).x() + layout.lineAt(i).naturalTextWidth());
  size.setWidth(static_cast<int>(std::ceil(reach)) + 2 * TextMargin(opt));
  return size;
}

void HangingRows::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const QString text = Shown(opt.text, opt);
  // The row's panel, selection and focus as the style draws them, without
  // the text.
  opt.text.clear();
  StyleOf(opt)->drawControl(QStyle::CE_ItemViewItem, &opt, painter, WidgetOf(opt));
  if (text.isEmpty()) return;
  QTextLayout layout(text, opt.font);
  LayOut(layout, TextWidth(opt), Indent(QFontMetrics(opt.font)), MostRows(opt));
  // In the colours the style gives an item's text.
  QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) group = QPalette::Inactive;
  const QColor ink =
      opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
  // Centred up and down in the row, as the style sets an item's text.
  const QRect room = opt.rect.adjusted(TextMargin(opt), 0, -TextMargin(opt), 0);
  const qreal height = layout.boundingRect().height();
  const QPointF at(room.left(), room.top() + std::floor((room.height() - height) / 2));
  painter->save();
  painter->setPen(ink);
  painter->setClipRect(opt.rect);
  layout.draw(painter, at);
  painter->restore();
}

}  // namespace veltra
