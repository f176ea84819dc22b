// How Form1 paints what the programs describe: the background sketch in its
// ink on its paper (or on the window's colour), captions on a colour of their
// own, italic headings, and RESULTS's listed lines, each of which reads as
// one where it is carried over onto more rows. Checked on the rendered pixels
// and fonts.
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include "box.h"
#include "h_section.h"
#include "hanging_rows.h"
#include "layout.h"
#include "one_profile.h"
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

}  // namespace

class Form1Painting : public QObject, window_test::ProgramWindow {
  Q_OBJECT

  QImage Client() { return form1().centralWidget()->grab().toImage(); }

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
