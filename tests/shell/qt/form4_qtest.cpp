// The shape window built from a program's description of it: the shell's own
// and a program's variant (another caption, size and END button, END that
// only hides, no load step, y growing downward), and x growing leftward.
#include <QImage>
#include <QPushButton>
#include <QtTest>
#include <optional>

#include "box.h"
#include "form1.h"
#include "form4.h"
#include "layout.h"
#include "program_window.h"
#include "render.h"
#include "scripted_prompter.h"

using namespace veltra;
using namespace veltra::window_test;

namespace {

// A square 10 units wide about the centre and a small red box above and to
// the right of it in user units.
Drawing SquareAndMarker(const Boxes&) {
  Drawing d;
  d.recshape(10, 10, 50, 50);
  d.recshape5(2, 2, 55, 55);
  return d;
}

ShapeWindowSpec ChannelVariant() {
  ShapeWindowSpec s;
  s.caption = "Form4";
  s.clientWidth = 7935;
  s.clientHeight = 5415;
  s.end = {6240, 4680, 1095, 375};
  s.endEnablesForm1 = false;
  s.loadEnablesForm1 = false;
  s.yGrowsDown = true;
  return s;
}

ShapeWindowSpec LeftwardVariant() {
  ShapeWindowSpec s;
  s.xGrowsLeft = true;
  s.position = Point{60, 345};
  return s;
}

ProgramSpec WithShape(const ShapeWindowSpec& shape) {
  ProgramSpec spec = BoxProgram();
  spec.shape = shape;
  spec.draw = &SquareAndMarker;
  return spec;
}

// The bounding box of the pixels of one colour, the END button left out.
std::optional<QRect> Extent(const QImage& image, QRgb colour, const QRect& skip) {
  std::optional<QRect> r;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (skip.contains(x, y) || (image.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF)) continue;
      r = r ? r->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
    }
  return r;
}

}  // namespace

class Form4Windows : public QObject, ProgramWindow {
  Q_OBJECT

  struct Variant {
    const char* name;
    ShapeWindowSpec shape;
    QString caption;
    QSize client;
    QRect end;
    bool endEnables, loadEnables;
    bool markerRight, markerUp;  // where the red box at (55, 55) lands
  };
  std::vector<Variant> Variants() {
    return {
        {"default", ShapeWindowSpec{}, "SECTION-SHAPE", {392, 373}, {280, 336, 105, 25}, true, true, true, true},
        {"channel", ChannelVariant(), "Form4", {529, 361}, {416, 312, 73, 25}, false, false, true, false},
        {"leftward", LeftwardVariant(), "SECTION-SHAPE", {392, 373}, {280, 336, 105, 25}, true, true, false, true},
    };
  }

 private slots:
  void cleanup() { Stop(); }

  // Caption, client size, END's place, and the drawing: the square stays
  // square, centred, and the marker lands where the orientation puts it.
  void builtFromItsDescriptionAndDrawnToScale() {
    for (const Variant& v : Variants()) {
      QVERIFY(Start(WithShape(v.shape)));
      Form4& form4 = app->form4();
      QCOMPARE(form4.windowTitle(), v.caption);
      QCOMPARE(form4.size(), v.client);
      QPushButton* end = button(&form4, "Command1");
      QCOMPARE(end->text(), QString("END"));
      QCOMPARE(end->geometry(), v.end);
      if (v.shape.position) QCOMPARE(form4.pos(), QPoint(Px(v.shape.position->x), Px(v.shape.position->y)));

      button(&form1(), "show")->click();
      QVERIFY(form4.isVisible());
      QVERIFY(QTest::qWaitForWindowExposed(&form4));
      QCOMPARE(form4.drawing().extent, 10.0);  // the drawing's own extent, unchanged
      SaveRender(&form4, QString("form4_%1").arg(v.name));
      const QImage image = form4.grab().toImage();
      const std::optional<QRect> square = Extent(image, qRgb(0, 0, 255), v.end);
      const std::optional<QRect> marker = Extent(image, qRgb(255, 0, 0), v.end);
      QVERIFY(square && marker);
      // Half the range on the shorter side: the square is as high as it is
      // wide, but for where its edges fall within a pixel, and sits in the
      // middle of the area.
      const int side = v.client.height() / 2;
      QVERIFY2(qAbs(square->width() - square->height()) <= 1, v.name);
      QVERIFY2(qAbs(square->height() - side) <= 2, v.name);
      QVERIFY2(qAbs(square->center().x() - v.client.width() / 2) <= 1, v.name);
      QVERIFY2(qAbs(square->center().y() - v.client.height() / 2) <= 1, v.name);
      QCOMPARE(marker->center().x() > square->center().x(), v.markerRight);
      QCOMPARE(marker->center().y() < square->center().y(), v.markerUp);
      QVERIFY2(qAbs(marker->width() - marker->height()) <= 1, v.name);
      Stop();
    }
  }

  // END hides the window; the shell's END also enables Form1, the variant's
  // leaves Form1 as it is. While the file dialog is up, Form1 stays disabled
  // under either. The close box only hides, and SHOW SHAPE brings the window
  // back.
  void endAndTheCloseBox() {
    for (const Variant& v : Variants()) {
      QVERIFY(Start(WithShape(v.shape)));
      Form4& form4 = app->form4();
      button(&form1(), "show")->click();
      QVERIFY(form4.isVisible());
      action("MENOPEN")->trigger();
      QVERIFY(!form1().isEnabled());
      button(&form4, "Command1")->click();
      QVERIFY(!form4.isVisible());
      QVERIFY(!form1().isEnabled());
      QVERIFY(app->form3().isVisible());
      button(&app->form3(), "cancel")->click();
      QVERIFY(form1().isEnabled());
      // With no dialog up, END's own rule shows.
      button(&form1(), "show")->click();
      form1().setEnabled(false);
      button(&form4, "Command1")->click();
      QCOMPARE(form1().isEnabled(), v.endEnables);
      form1().setEnabled(true);

      button(&form1(), "show")->click();
      QVERIFY(form4.isVisible());
      form4.close();
      QVERIFY(!form4.isVisible());
      QVERIFY(form1().isEnabled());
      button(&form1(), "show")->click();
      QVERIFY(form4.isVisible());
      QCOMPARE(form4.drawing().items.size(), size_t(2));
      Stop();
    }
  }

  // Loading the shell's window enables Form1, unless a dialog that holds it
  // is up; the variant has no load step.
  void loadingEnablesForm1OnlyWhenDescribed() {
    for (const Variant& v : Variants()) {
      ScriptedPrompter prompter;
      const ProgramSpec spec = WithShape(v.shape);
      Form1 form1(spec, prompter);
      form1.setEnabled(false);
      Form4 form4(form1);
      QCOMPARE(form1.isEnabled(), v.loadEnables);
      QVERIFY(!form4.isVisible());

      QWidget dialog;
      dialog.show();
      form1.setEnabled(true);
      form1.HoldFor(&dialog);
      Form4 loadedUnderADialog(form1);
      QVERIFY(!form1.isEnabled());
    }
  }
};

QTEST_MAIN(Form4Windows)
#include "form4_qtest.moc"
