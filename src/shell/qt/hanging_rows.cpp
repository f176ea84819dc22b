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

const QString kCut = QStringLiteral("...");

// Takes the last character off a text, never half of one.
void Chop(QString& text) {
  const qsizetype n = text.size();
  text.chop(n >= 2 && text.at(n - 1).isLowSurrogate() && text.at(n - 2).isHighSurrogate() ? 2 : 1);
}

// Lays text out in rows of `width`, the first at the left, the others
// indented; a word wider than a row is broken where it must be; no more
// than most rows, each given its width and place. True when the rows hold
// the whole text.
bool LayOut(QTextLayout& layout, const QString& text, int width, int indent, qsizetype most) {
  layout.setText(text);
  QTextOption wrap;
  wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(wrap);
  qreal y = 0;
  qsizetype end = 0;
  layout.beginLayout();
  // A row is made only once it is sure to be given a width: a row made and
  // left without one would take the whole rest of the text, at the top.
  while (layout.lineCount() < most) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    const int x = layout.lineCount() == 1 ? 0 : indent;
    line.setLineWidth(std::max(1, width - x));
    line.setPosition(QPointF(x, y));
    y += line.height();
    end = line.textStart() + line.textLength();
  }
  layout.endLayout();
  return end >= text.size();
}

// Lays a listed line out as it shows, and returns the text laid out: the
// whole line where most rows hold it; otherwise as much as they hold, the
// last row ending in "...".
QString Arrange(QTextLayout& layout, const QString& text, int width, int indent, qsizetype most) {
  if (LayOut(layout, text, width, indent, most)) return text;
  const QTextLine last = layout.lineAt(layout.lineCount() - 1);
  const qsizetype start = last.textStart();
  const qreal room = last.width();
  QString row = text.mid(start, last.textLength());
  const QFontMetricsF metrics(layout.font());
  for (;;) {
    while (!row.isEmpty() && metrics.horizontalAdvance(row + kCut) > room) Chop(row);
    const QString shown = text.left(start) + row + kCut;
    // The rows are laid out again as measured; where the cut row still
    // runs over, a character more comes off.
    if (LayOut(layout, shown, width, indent, most) || row.isEmpty()) return shown;
    Chop(row);
  }
}

// The height the style gives an item of `rows` rows.
int ItemHeight(QStyleOptionViewItem option, int rows) {
  option.text = QStringList(rows, QStringLiteral("X")).join(QChar::LineSeparator);
  option.features &= ~QStyleOptionViewItem::WrapText;
  return StyleOf(option)->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), WidgetOf(option)).height();
}

// How many rows of one listed line the list can show: the view scrolls by
// whole lines, so no more than an item as high as its viewport holds.
qsizetype MostRows(const QStyleOptionViewItem& option) {
  int height = 0;
  if (auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) height = view->viewport()->height();
  const int one = ItemHeight(option, 1);
  const int row = std::max(1, ItemHeight(option, 2) - one);
  return std::max(1, 1 + (height - one) / row);
}

// As much of a line's text as those rows could hold: no row holds more
// characters than it has pixels. A longer text is cut there with "..."
// before it is laid out (the item keeps its whole text); laying out a
// megabyte line took minutes.
QString Shown(const QString& text, const QStyleOptionViewItem& option, qsizetype most) {
  const qsizetype chars = most * (TextWidth(option) + 1);
  if (text.size() <= chars) return text;
  return Q(QuotedText(U(text), static_cast<std::size_t>(chars)));
}

}  // namespace

int HangingRows::Indent(const QFontMetrics& metrics) { return metrics.horizontalAdvance(QStringLiteral("MM")); }

QSize HangingRows::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const qsizetype most = MostRows(opt);
  QTextLayout layout(QString(), opt.font);
  const QString text =
      Arrange(layout, Shown(opt.text, opt, most), TextWidth(opt), Indent(QFontMetrics(opt.font)), most);
  // As high as the style makes an item of these rows, each row set on a
  // line of its own.
  QStringList rows;
  for (int i = 0; i < layout.lineCount(); ++i)
    rows << text.mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength()).remove(QChar::LineSeparator);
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
  const QString whole = opt.text;
  // The row's panel, selection and focus as the style draws them, without
  // the text.
  opt.text.clear();
  StyleOf(opt)->drawControl(QStyle::CE_ItemViewItem, &opt, painter, WidgetOf(opt));
  if (whole.isEmpty()) return;
  const qsizetype most = MostRows(opt);
  QTextLayout layout(QString(), opt.font);
  Arrange(layout, Shown(whole, opt, most), TextWidth(opt), Indent(QFontMetrics(opt.font)), most);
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
