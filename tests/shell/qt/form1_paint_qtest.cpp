// How Form1 paints what the programs describe: the background sketch in its
// ink on its paper (or on the window's colour), captions on a colour of their
// own, italic headings, and RESULTS's listed lines, each of which reads as
// one where it is carried over onto more rows. Checked on the rendered pixels
// and fonts.
#include <QImage>
#include <QScrollBar>
#include <functional>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include "box.h"
#include "h_section.h"
#include "hanging_rows.h"
#include "layout.h"
#include "one_profile.h"
#include "registry.h"
#include "program_window.h"
#include "render.h"
#include "three_ipe.h"
#include "twin_base_plate.h"
#include "twin_inner_plate.h"
#include "two_ipe.h"

using namespace veltra;

namespace {

// The middle of the program's first horizontal sketch line at least 4
// pixels long, in the sketch's pixels.
QPoint OnALine(const Sketch& sketch) {
  for (const SketchItem& it : sketch.items)
    if (it.kind == SketchItem::Kind::Line && it.y1 == it.y2 && std::abs(it.x2 - it.x1) >= 4 &&
        it.y1 == static_cast<int>(it.y1))
      return QPoint(static_cast<int>((it.x1 + it.x2) / 2), static_cast<int>(it.y1));
  return QPoint(-1, -1);
}

// The first column at or right of `from` that holds ink (a dark pixel) in
// the rows [top, bottom) of the picture; -1 where none does.
int FirstInk(const QImage& image, int from, int top, int bottom) {
  for (int x = from; x < image.width(); ++x)
    for (int y = top; y < bottom; ++y)
      if (qGray(image.pixel(x, y)) < 128) return x;
  return -1;
}


// Lengths of a name that stand for just under and just over as many
// characters as RESULTS shows of one line.
constexpr int kUnderTheCap = -1;
constexpr int kOverTheCap = -2;

// A name of `length` characters that never repeats itself along a row: the
// numbers 1, 2, 3... one after the other, with a blank between them or none.
QString NumbersName(int length, bool blanks) {
  QString name;
  name.reserve(length + 16);
  for (int i = 1; name.size() < length; ++i) {
    name += QString::number(i);
    if (blanks) name += ' ';
  }
  name.truncate(length);
  // A name ends in a number, not in a blank the box would keep.
  if (!name.isEmpty() && name.back() == ' ') name.back() = '9';
  return name;
}

// The lowest row of the picture's rect that holds ink; -1 where none does.
int LowestInk(const QImage& image, const QRect& r) {
  for (int y = r.bottom(); y >= r.top(); --y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(image.pixel(x, y)) < 128) return y;
  return -1;
}

// Whether the last row of text in rect r ends in "...": right of the last
// inked column back over the width of "...", all ink lies in three separate
// runs that stand on the baseline, as no digit does.
bool EndsInDots(const QImage& image, const QRect& r, const QFontMetrics& metrics) {
  const int base = LowestInk(image, r);
  if (base < 0) return false;
  const QRect row(r.left(), base - metrics.ascent() + 1, r.width(), metrics.ascent());
  int right = -1;
  for (int x = row.right(); x >= row.left() && right < 0; --x)
    for (int y = row.top(); y <= row.bottom(); ++y)
      if (qGray(image.pixel(x, y)) < 128) right = x;
  if (right < 0) return false;
  const int left = right - metrics.horizontalAdvance(QStringLiteral("...")) + 2;
  const int dot = std::max(2, metrics.ascent() / 4);  // how high a dot stands
  int runs = 0;
  bool inRun = false;
  for (int x = left; x <= right; ++x) {
    bool ink = false;
    for (int y = row.top(); y <= row.bottom(); ++y) {
      if (qGray(image.pixel(x, y)) >= 128) continue;
      if (y < base - dot) return false;
      ink = true;
    }
    if (ink && !inRun) ++runs;
    inRun = ink;
  }
  return runs == 3;
}

}  // namespace

class Form1Painting : public QObject, window_test::ProgramWindow {
  Q_OBJECT

  QImage Client() { return form1().centralWidget()->grab().toImage(); }

  // The box the section name is typed into: the one that starts as
  // "SECTION1".
  int NameBox() {
    for (const TextBoxSpec& b : form1().spec().boxes)
      if (b.start == "SECTION1") return b.number;
    return -1;
  }

  // The height of RESULTS's first listed line with `text` in its place.
  int FirstLineHeight(const QString& text) {
    results()->item(0)->setText(text);
    results()->doItemsLayout();
    return results()->visualItemRect(results()->item(0)).height();
  }

  // The smallest length of name for which pred(height of the first listed
  // line) holds, up to `most`.
  int Shortest(bool blanks, int most, const std::function<bool(int)>& pred) {
    int low = 1, high = most;
    while (low < high) {
      const int mid = low + (high - low) / 2;
      if (pred(FirstLineHeight(NumbersName(mid, blanks)))) high = mid;
      else low = mid + 1;
    }
    return low;
  }

  // Every listed line of RESULTS within its width, none higher than it, and
  // each below the one before; the list scrolls line by line from its top,
  // and at its end shows its last line.
  void ExpectLinesWithinTheList() {
    QListWidget* list = results();
    list->doItemsLayout();
    QCoreApplication::processEvents();
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    const QRect view = list->viewport()->rect();
    list->scrollToTop();
    QCOMPARE(list->verticalScrollBar()->value(), 0);
    int below = 0;
    for (int i = 0; i < list->count(); ++i) {
      const QRect r = list->visualItemRect(list->item(i));
      QVERIFY2(r.left() >= 0 && r.right() <= view.right(), qPrintable(QString("line %1").arg(i)));
      QVERIFY2(r.height() <= view.height(), qPrintable(QString("line %1").arg(i)));
      QCOMPARE(r.top(), below);
      below = r.bottom() + 1;
    }
    for (int i = 0; i < list->count() && i <= list->verticalScrollBar()->maximum(); ++i) {
      list->verticalScrollBar()->setValue(i);
      QCOMPARE(list->indexAt(QPoint(1, 1)).row(), i);
    }
    list->scrollToBottom();
    QVERIFY(view.contains(list->visualItemRect(list->item(list->count() - 1))));
    list->scrollToTop();
  }

 private slots:
  void cleanup() { Stop(); }

  // A line of the sketch is drawn in the ink; its top left corner, where no
  // sketch draws, shows the paper.
  void sketchInkAndPaper() {
    struct Case {
      const char* name;
      ProgramSpec (*program)();
      QColor ink, paper;
    };
    const Case cases[] = {
        {"Veltra2", ThreeIpeProgram, QColor(255, 0, 255), QColor(255, 255, 255)},  // magenta on white
        {"Veltra3", HSectionProgram, QColor(204, 0, 255), QColor(255, 255, 255)},  // violet on white
        {"Veltra4", TwinInnerPlateProgram, QColor(204, 0, 255), QColor(255, 255, 255)},  // the same violet
        {"Veltra5", TwinBasePlateProgram, QColor(204, 0, 255), QColor(255, 255, 255)},
        {"Veltra6", OneProfileProgram, QColor(255, 0, 255), QColor(255, 255, 255)},
        {"Veltra11", BoxProgram, QColor(0, 0, 0), QColor(255, 255, 225)},          // black on the window
    };
    for (const Case& c : cases) {
      const ProgramSpec spec = c.program();
      QVERIFY2(Start(spec), c.name);
      auto* sketch = form1().findChild<QWidget*>("sketch");
      QVERIFY2(sketch, c.name);
      QCOMPARE(sketch->size(), QSize(spec.sketch.width, spec.sketch.height));
      const QPoint line = OnALine(spec.sketch);
      QVERIFY2(line.x() >= 0, c.name);
      const QImage image = Client();
      const QPoint origin = sketch->geometry().topLeft();
      QCOMPARE(image.pixelColor(origin + line).name(), c.ink.name());
      QCOMPARE(image.pixelColor(origin + QPoint(1, 1)).name(), c.paper.name());
      SaveRender(form1().centralWidget(), QString("%1_sketch").arg(c.name));
      Stop();
    }
  }

  // Veltra2's plate-pair captions stand on the desktop's colour; Veltra1's
  // headings are italic, and Veltra3's captions are not.
  void captionStyles() {
    QVERIFY(Start(ThreeIpeProgram()));
    const QImage image = Client();
    int captions = 0;
    // A caption's corner and a unit label's corner (its text is centred).
    for (QLabel* l : form1().findChildren<QLabel*>()) {
      const bool caption = QStringList{"FPL", "WPL1", "WPL2", "WPL3", "WPL4"}.contains(l->text());
      if (!caption && l->text() != "mm") continue;
      const QColor behind = caption ? QColor(0, 128, 128) : QColor(255, 255, 225);
      QCOMPARE(image.pixelColor(l->geometry().topLeft() + QPoint(1, 1)).name(), behind.name());
      captions += caption;
    }
    QCOMPARE(captions, 5);
    QVERIFY(Start(TwoIpeProgram()));
    int italic = 0;
    for (QLabel* l : form1().findChildren<QLabel*>()) {
      QCOMPARE(l->font().italic(), l->text().endsWith("DIMENTION"));
      italic += l->font().italic();
    }
    QCOMPARE(italic, 4);
    QVERIFY(Start(HSectionProgram()));
    for (QLabel* l : form1().findChildren<QLabel*>()) QVERIFY(!l->font().italic());
  }

  // A listed line of any length, with blanks and without, stays within the
  // list: its rows within the list's width and its height, the first row
  // drawn once, the report's other lines below it; where the list cannot
  // show all of it, its last shown row ends in "..." and the line keeps its
  // whole text. A row laid out past the cap once took the rest of the text
  // into one row at the top: wider than the list and drawn over the first.
  void aLongListedLineStaysWithinTheList_data() {
    QTest::addColumn<int>("length");  // characters, or one of the two above
    QTest::addColumn<bool>("blanks");
    for (bool blanks : {true, false}) {
      const char* with = blanks ? "with blanks" : "without blanks";
      QTest::addRow("just under the row cap, %s", with) << kUnderTheCap << blanks;
      QTest::addRow("just over the row cap, %s", with) << kOverTheCap << blanks;
      QTest::addRow("1,500, %s", with) << 1500 << blanks;
      QTest::addRow("20,000, %s", with) << 20000 << blanks;
      QTest::addRow("1 MiB, %s", with) << (1 << 20) << blanks;
    }
  }
  void aLongListedLineStaysWithinTheList() {
    QFETCH(int, length);
    QFETCH(bool, blanks);
    QVERIFY(Start(TwoIpeProgram()));
    const int nameBox = NameBox();
    QVERIFY(nameBox > 0);
    ExpectRunListsTheReport();
    QListWidget* list = results();
    QCOMPARE(list->item(0)->text(), box(nameBox)->text());

    // Where the cap lies: the shortest name as high as the list lets a line
    // be, and the shortest one a row less high.
    const int highest = FirstLineHeight(NumbersName(20000, blanks));
    const int full = Shortest(blanks, 20000, [&](int h) { return h >= highest; });
    const int rowLess = Shortest(blanks, 20000, [&](int h) { return h >= FirstLineHeight(NumbersName(full - 1, blanks)); });
    // Past the rows the list shows by a row and a word.
    const int over = full + (full - rowLess) + 8;
    bool cut = true;
    if (length == kUnderTheCap) {
      length = full - 1;
      cut = false;
    } else if (length == kOverTheCap) {
      length = over;
    }
    QVERIFY2(length == full - 1 || length >= over, qPrintable(QString("cap at %1 characters").arg(full)));
    length = std::min(length, box(nameBox)->maxLength());
    const QString name = NumbersName(length, blanks);

    // The first two rows as a short name of the same start shows them, in
    // a list as wide (the scroll bar up).
    const QFontMetrics metrics = list->fontMetrics();
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FirstLineHeight(name.left(200));
    list->scrollToTop();
    const QRect firstRows(0, 0, list->viewport()->width(), 2 * metrics.lineSpacing());
    const QImage alone = list->viewport()->grab().toImage().copy(firstRows);

    box(nameBox)->setText(name);
    ExpectRunListsTheReport();
    QCOMPARE(list->item(0)->text(), name);
    ExpectLinesWithinTheList();
    if (QTest::currentTestFailed()) return;
    const QImage image = list->viewport()->grab().toImage();
    SaveRender(list, QString("Veltra1_results_name_%1%2").arg(length).arg(blanks ? "_blanks" : ""));
    QVERIFY(image.copy(firstRows) == alone);
    QCOMPARE(EndsInDots(image, list->visualItemRect(list->item(0)), metrics), cut);
  }

  // In every program that lists the section name, a name of 1,500
  // characters with blanks and one of 20,000 without list within RESULTS.
  void aLongNameListsWithinTheListInEveryProgram_data() {
    QTest::addColumn<QString>("program");
    for (const fuzz::CoveredProgram& p : fuzz::CoveredPrograms())
      QTest::newRow(p.name.c_str()) << QString::fromStdString(p.name);
  }
  void aLongNameListsWithinTheListInEveryProgram() {
    QFETCH(QString, program);
    const fuzz::CoveredProgram* covered = fuzz::FindCovered(program.toStdString());
    QVERIFY(covered);
    QVERIFY(Start(covered->spec));
    const int nameBox = NameBox();
    QVERIFY(nameBox > 0);
    for (const QString& name : {NumbersName(1500, true), NumbersName(20000, false)}) {
      box(nameBox)->setText(name);
      ExpectRunListsTheReport();
      bool listed = false;
      for (int i = 0; i < results()->count(); ++i) listed = listed || results()->item(i)->text().contains(name);
      if (!listed) QSKIP("lists no name with its start values");
      ExpectLinesWithinTheList();
      if (QTest::currentTestFailed()) return;
    }
  }

  // Veltra3's plated worked example: its description and one warning are
  // wider than RESULTS. Each listed line's first row starts at the left, the
  // rows it is carried over onto stand indented under it, and a click on
  // any of its rows selects that one listed line. The listed texts, the
  // list's place, size and type are the program's.
  void resultsLinesCarriedOverStandIndented() {
    const ProgramSpec spec = HSectionProgram();
    QVERIFY(Start(spec));
    Type({{1, "IPE140"}, {2, "IPE140"}, {3, "500"}, {4, "10"}, {5, "130"}, {6, "12"},
          {7, "120"}, {8, "10"}, {9, "100"}, {10, "12"}, {11, "SECTION1"}});
    ExpectRunListsTheReport();
    QListWidget* list = results();
    QCOMPARE(list->geometry(), PxRect(spec.results));
    QCOMPARE(list->font().pixelSize(), box(1)->font().pixelSize());
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    list->doItemsLayout();
    QCoreApplication::processEvents();
    const QImage image = list->viewport()->grab().toImage();
    SaveRender(list, "Veltra3_results_carried_over_rows");
    // One row: the height of the shortest listed line.
    int row = list->visualItemRect(list->item(0)).height();
    for (int i = 0; i < list->count(); ++i) row = std::min(row, list->visualItemRect(list->item(i)).height());
    // Where the first rows' ink starts.
    int left = image.width();
    for (int i = 0; i < list->count(); ++i) {
      const QRect r = list->visualItemRect(list->item(i));
      left = std::min(left, FirstInk(image, 0, r.top(), r.top() + row));
    }
    const int indent = HangingRows::Indent(list->fontMetrics());
    int carried = 0;
    for (int i = 0; i < list->count(); ++i) {
      const QRect r = list->visualItemRect(list->item(i));
      const QByteArray what = list->item(i)->text().toUtf8();
      QVERIFY2(image.rect().contains(r), what.constData());
      const int first = FirstInk(image, 0, r.top(), r.top() + row);
      QVERIFY2(first >= left && first <= left + 3, what.constData());
      for (int top = r.top() + row; top + row <= r.bottom() + 1; top += row) {
        ++carried;
        QVERIFY2(FirstInk(image, 0, top, top + row) >= left + indent - 2, what.constData());
        // A click on a carried-over row selects its listed line.
        list->clearSelection();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(r.center().x(), top + row / 2));
        QVERIFY2(list->currentRow() == i, what.constData());
        QVERIFY2(list->selectedItems() == QList<QListWidgetItem*>{list->item(i)}, what.constData());
      }
    }
    // "HPL1", "VPL1" and "ALLOWABLE" at least.
    QVERIFY(carried >= 3);
  }
};

QTEST_MAIN(Form1Painting)
#include "form1_paint_qtest.moc"
