// How Form1 paints what the programs describe: the background sketch in its
// ink on its paper (or on the window's colour), captions on a colour of their
// own, italic headings. Checked on the rendered pixels and fonts.
#include <QImage>
#include <QLabel>

#include "box.h"
#include "h_section.h"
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
};

QTEST_MAIN(Form1Painting)
#include "form1_paint_qtest.moc"
