// The shape window built from a program's description of it: the shell's own
// and a program's variant (another caption, size and END button, END that
// only hides, no load step, y growing downward), and x growing leftward.
#include <QImage>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <optional>

#include "box.h"
#include "form1.h"
#include "form4.h"
#include "layout.h"
#include "one_profile.h"
#include "program_window.h"
#include "render.h"
#include "scripted_prompter.h"
#include "view.h"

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

// A square as large as the view: its sides lie on the view's boundaries.
Drawing ViewSizedSquare(const Boxes&) {
  Drawing d;
  d.recshape(20, 20, 50, 50);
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

// How many pixels of one colour the image holds along the line of pixels
// through `at` (a row when `horizontal`, else a column) between `from` and
// `to`. A coordinate halfway between two pixels counts the fuller of them.
int Along(const QImage& image, QRgb colour, bool horizontal, double at, double from, double to) {
  int best = 0;
  for (int line : {static_cast<int>(std::floor(at)), static_cast<int>(std::ceil(at))}) {
    int n = 0;
    for (int k = static_cast<int>(std::min(from, to)); k <= static_cast<int>(std::max(from, to)); ++k) {
      const int x = horizontal ? k : line, y = horizontal ? line : k;
      if (image.valid(x, y) && (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
    }
    best = std::max(best, n);
  }
  return best;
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

  // An edge on the view's boundary is drawn inside the picture. Veltra6's
  // IPE200 without plates keeps the view's half-size at half the profile's
  // height: each flange's outer edge runs along the picture's first or last
  // row. A square as large as the view shows each of its four sides along
  // the view's boundary, on the wide windows and on a tall one, where the
  // view spans the width.
  void edgesOnTheViewsBoundaryAreDrawn() {
    QVERIFY(Start(OneProfileProgram()));
    box(1)->setText("IPE200");
    button(&form1(), "show")->click();
    QVERIFY(QTest::qWaitForWindowExposed(&app->form4()));
    QCOMPARE(app->form4().drawing().extent, 10.0);
    SaveRender(&app->form4(), "form4_veltra6_ipe200");
    QImage image = app->form4().grab().toImage();
    // The flanges are 10 cm wide: over 180 pixels.
    QVERIFY(Along(image, qRgb(0, 0, 255), true, 0, 0, image.width() - 1) > 180);
    QVERIFY(Along(image, qRgb(0, 0, 255), true, image.height() - 1, 0, image.width() - 1) > 180);
    Stop();

    struct Case {
      const char* name;
      ShapeWindowSpec shape;
      QSize client;  // the window as the user sized it; empty: as built
    };
    const Case cases[] = {
        {"default", ShapeWindowSpec{}, {}},
        {"channel", ChannelVariant(), {}},
        {"leftward", LeftwardVariant(), {}},
        {"tall", ShapeWindowSpec{}, {300, 392}},
    };
    for (const Case& c : cases) {
      ProgramSpec spec = WithShape(c.shape);
      spec.draw = &ViewSizedSquare;
      QVERIFY(Start(spec));
      Form4& form4 = app->form4();
      if (!c.client.isEmpty()) form4.resize(c.client);
      button(&form1(), "show")->click();
      QVERIFY(QTest::qWaitForWindowExposed(&form4));
      SaveRender(&form4, QString("form4_%1_view_sized_square").arg(c.name));
      image = form4.grab().toImage();
      const View view{10, static_cast<double>(image.width()), static_cast<double>(image.height()),
                      c.shape.xGrowsLeft, c.shape.yGrowsDown};
      const PixelPoint a = view.ToPixels(40, 40), b = view.ToPixels(60, 60);
      // Each side holds most of its length; END may cover a little of one.
      const double side = std::fabs(b.y - a.y);
      for (double y : {a.y, b.y}) QVERIFY2(Along(image, qRgb(0, 0, 255), true, y, a.x, b.x) > side * 0.8, c.name);
      for (double x : {a.x, b.x}) QVERIFY2(Along(image, qRgb(0, 0, 255), false, x, a.y, b.y) > side * 0.8, c.name);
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
