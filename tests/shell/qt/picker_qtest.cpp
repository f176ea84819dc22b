// The profile picker and its property view built from a picker description
// alone: captions shown apart from the designations OK and "View Properties"
// take, per-option widths, group headings over option columns, Form2's lines
// from the program's own line list, the tab order, and where a window comes
// up beside another.
#include <QLabel>
#include <QStyle>
#include <QtTest>

#include "layout.h"
#include "profile_picker.h"
#include "program_window.h"
#include "render.h"
#include "stacking.h"

using namespace veltra;
using namespace veltra::window_test;

namespace {

// A small table keyed by the six angle designations, with made-up values.
const ProfileRow kAngles[] = {
    {"L60*60*6", {6.91, 22.8, 5.29, 1.82, 22.8, 5.29, 1.82, 0.83, 3.6, 3.6, 9.5, 9.5, 6, 6, 0.6, 0.6}, 1.69},
    {"L70*70*7", {9.4, 42.4, 8.43, 2.12, 42.4, 8.43, 2.12, 1.5, 4.9, 4.9, 15.2, 15.2, 7, 7, 0.7, 0.7}, 1.97},
    {"L80*80*8", {12.3, 72.3, 12.6, 2.42, 72.3, 12.6, 2.42, 2.6, 6.4, 6.4, 22.7, 22.7, 8, 8, 0.8, 0.8}, 2.26},
    {"L90*90*9", {15.5, 116, 18, 2.74, 116, 18, 2.74, 4.2, 8.1, 8.1, 32.4, 32.4, 9, 9, 0.9, 0.9}, 2.54},
    {"L100*100*10", {19.2, 177, 24.7, 3.04, 177, 24.7, 3.04, 6.4, 10, 10, 44.5, 44.5, 10, 10, 1, 1}, 2.82},
    {"L120*120*12", {27.5, 368, 42.7, 3.66, 368, 42.7, 3.66, 13.2, 14.4, 14.4, 76.9, 76.9, 12, 12, 1.2, 1.2}, 3.4},
};

// The sixteen common lines and Ey.
const PropertyViewLine kAngleView[] = {
    {"H=", kH, "cm"},       {"bf=", kBf, "cm"},     {"tf=", kTf, "cm"},   {"tw=", kTw, "cm"},
    {"A=", kA, "cm^2"},     {"Ix=", kIx, "cm^4"},   {"Sx=", kSx, "cm^3"}, {"rx=", kRx, "cm"},
    {"Iy=", kIy, "cm^4"},   {"Sy=", kSy, "cm^3"},   {"ry=", kRy, "cm"},   {"J=", kJ, "cm^4"},
    {"Avx=", kAvx, "cm^2"}, {"Avy=", kAvy, "cm^2"}, {"Zx=", kZx, "cm^3"}, {"Zy=", kZy, "cm^3"},
    {"Ey=", kEy, "cm"},
};

// An angle picker: three options in each of two columns, the last one
// captioned apart from the designation it yields.
PickerSpec AnglePicker() {
  PickerSpec p;
  p.caption = "SELECT L-SEC";
  p.ok = {4440, 120, 1455, 375};
  p.cancel = {4440, 600, 1455, 375};
  p.view = {4440, 1080, 1455, 375};
  static constexpr OptionColumn kColumns[] = {{360, 3}, {1800, 3, 1455}};
  p.options = OptionsInColumns(kAngles, kColumns, 240, 480);
  p.options[5].caption = "L120*120*1.2";
  p.initial = 1;
  p.properties = PropertyView(kAngles, kAngleView);
  return p;
}

// The twin-profile picker: nine IPE and sixteen castellated options in five
// columns under two headings, the castellated ones wider.
PickerSpec TwinPicker() {
  static const char* const kDesignations[] = {
      "IPE120",      "IPE140",      "IPE160",      "IPE180",      "IPE200",      "IPE220",      "IPE240",
      "IPE270",      "IPE300",      "CIPE140-210", "CIPE140-410", "CIPE160-230", "CIPE160-430", "CIPE180-260",
      "CIPE180-460", "CIPE200-280", "CIPE200-480", "CIPE220-330", "CIPE220-530", "CIPE240-360", "CIPE240-560",
      "CIPE270-405", "CIPE270-605", "CIPE300-450", "CIPE300-650",
  };
  static const std::vector<ProfileRow> rows = [] {
    std::vector<ProfileRow> r;
    for (const char* d : kDesignations) r.push_back({d, {}});
    return r;
  }();
  PickerSpec p;
  p.caption = "SELECT IPE OR CIPE-SEC";
  p.clientWidth = 10095;
  p.clientHeight = 3150;
  p.ok = {8520, 720, 1455, 375};
  p.cancel = {8520, 1200, 1455, 375};
  p.view = {8520, 1680, 1455, 375};
  static constexpr OptionColumn kColumns[] = {
      {360, 5}, {2040, 4}, {3480, 5, 1455}, {5040, 5, 1455}, {6720, 6, 1455},
  };
  p.options = OptionsInColumns(ProfileTable(rows), kColumns, 840, 360);
  p.headings = {
      {"IPE-SECTIONS", {360, 360, 2895, 255}, 8, true, Align::Center},
      {"CIPE-SECTIONS", {3480, 360, 4695, 255}, 8, true, Align::Center},
  };
  p.initial = 1;
  p.properties = [](const std::string& d) { return std::vector<std::string>{d}; };
  return p;
}

// A window with one designation box and the select button that opens the
// picker onto it.
ProgramSpec Host(PickerSpec picker) {
  ProgramSpec s;
  s.title = "PickerHost";
  s.caption = "PICKER HOST";
  s.window = {0, 0, 9000, 3000};
  s.boxes = {{1, {600, 600, 1935, 315}, "L60*60*6", "SECTION"}};
  s.results = {600, 1200, 6000, 1500};
  s.saveFlag = {0, 0, 100, 100};
  s.file = {"VLTT", {1}};
  picker.buttons = {{"Command1", "CLICK TO SELECT", {3000, 600, 2775, 285}, "", 1}};
  picker.form2Position = Point{60, 345};
  s.picker = std::move(picker);
  return s;
}

}  // namespace

class PickerWindows : public QObject, ProgramWindow {
  Q_OBJECT

  void OpenPicker() {
    button(&form1(), "Command1")->click();
    QVERIFY(dialog()->isVisible());
    QVERIFY(!form1().isEnabled());
  }
  QLabel* heading(int k) { return dialog()->findChild<QLabel*>(QString("Label1_%1").arg(k)); }
  // The caption fits beside the button's mark.
  static bool CaptionFits(QRadioButton* b) {
    int mark = b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
               b->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
    return mark + b->fontMetrics().horizontalAdvance(b->text()) <= b->width();
  }

 private slots:
  void cleanup() { Stop(); }

  void captionIsShownAndTheDesignationIsTaken() {
    QVERIFY(Start(Host(AnglePicker())));
    struct Case {
      int option;
      const char* caption;
      const char* designation;
    };
    const Case cases[] = {
        {0, "L60*60*6", "L60*60*6"},
        {4, "L100*100*10", "L100*100*10"},
        {5, "L120*120*1.2", "L120*120*12"},
    };
    for (const Case& c : cases) {
      const QString designation = c.designation;
      const QString before = box(1)->text();
      OpenPicker();
      QCOMPARE(option(c.option)->text(), QString(c.caption));
      QVERIFY(CaptionFits(option(c.option)));
      option(c.option)->click();
      // "View Properties" lists the designation and its row; the box is not written.
      button(dialog(), "Command1")->click();
      QStringList lines = Items(list1());
      QCOMPARE(lines.size(), 18);
      QCOMPARE(lines[0], designation);
      QCOMPARE(box(1)->text(), before);
      // OK writes the designation, never the caption.
      button(dialog(), "OKButton")->click();
      QCOMPARE(box(1)->text(), designation);
      QVERIFY(form1().isEnabled());
    }
    // The lines come from the program's list: L120*120*12's row, Ey last.
    QStringList lines = Items(list1());
    QCOMPARE(lines[1], QString("H= 12cm"));
    QCOMPARE(lines[5], QString("A= 27.5cm^2"));
    QCOMPARE(lines[16], QString("Zy= 76.9cm^3"));
    QCOMPARE(lines[17], QString("Ey= 3.4cm"));
    OpenPicker();
    option(5)->click();
    SaveRender(dialog(), "picker_angles_dialog");
    button(dialog(), "Command1")->click();
    SaveRender(form2(), "picker_angles_form2");
    button(dialog(), "CancelButton")->click();
  }

  void optionsTakeTheirOwnWidthOrThePickers() {
    QVERIFY(Start(Host(TwinPicker())));
    const PickerSpec& spec = *form1().spec().picker;
    QCOMPARE(static_cast<int>(spec.options.size()), 25);
    struct Case {
      int option;
      const char* caption;
      Rect rect;
    };
    const Case cases[] = {
        {0, "IPE120", {360, 840, 1215, 255}},        {4, "IPE200", {360, 2280, 1215, 255}},
        {5, "IPE220", {2040, 840, 1215, 255}},       {8, "IPE300", {2040, 1920, 1215, 255}},
        {9, "CIPE140-210", {3480, 840, 1455, 255}},  {13, "CIPE180-260", {3480, 2280, 1455, 255}},
        {14, "CIPE180-460", {5040, 840, 1455, 255}}, {19, "CIPE240-360", {6720, 840, 1455, 255}},
        {24, "CIPE300-650", {6720, 2640, 1455, 255}},
    };
    for (const Case& c : cases) {
      QRadioButton* r = option(c.option);
      QVERIFY2(r, c.caption);
      QCOMPARE(r->text(), QString(c.caption));
      QCOMPARE(r->geometry(), PxRect(c.rect));
    }
    // Every option shows its whole caption and lies inside the client area.
    const QRect client(QPoint(0, 0), QSize(Px(10095), Px(3150)));
    QCOMPARE(dialog()->size(), client.size());
    for (int k = 0; k < 25; ++k) {
      QVERIFY2(CaptionFits(option(k)), qPrintable(option(k)->text()));
      QVERIFY2(client.contains(option(k)->geometry()), qPrintable(option(k)->text()));
    }
  }

  void headingsStandOverTheirOptionGroups() {
    QVERIFY(Start(Host(TwinPicker())));
    OpenPicker();
    const PickerSpec& spec = *form1().spec().picker;
    struct Case {
      int heading;
      const char* caption;
      int firstOption, lastOption;
    };
    const Case cases[] = {{0, "IPE-SECTIONS", 0, 8}, {1, "CIPE-SECTIONS", 9, 24}};
    for (const Case& c : cases) {
      QLabel* label = heading(c.heading);
      QVERIFY2(label, c.caption);
      QVERIFY(label->isVisible());
      QCOMPARE(label->text(), QString(c.caption));
      QCOMPARE(label->geometry(), PxRect(spec.headings[static_cast<std::size_t>(c.heading)].rect));
      QCOMPARE(label->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
      QVERIFY(label->font().bold());
      QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
      // Above its group, spanning it, and over no option of the other group.
      for (int k = 0; k < 25; ++k) {
        QRect o = option(k)->geometry();
        bool mine = k >= c.firstOption && k <= c.lastOption;
        QVERIFY(!label->geometry().intersects(o));
        if (mine) {
          QVERIFY(label->geometry().bottom() < o.top());
          QVERIFY(label->geometry().left() <= o.left() && o.right() <= label->geometry().right());
        } else {
          QVERIFY(o.right() < label->geometry().left() || o.left() > label->geometry().right());
        }
      }
    }
    option(24)->click();
    SaveRender(dialog(), "picker_twin_dialog");
    button(dialog(), "OKButton")->click();
    QCOMPARE(box(1)->text(), QString("CIPE300-650"));
  }

  // A window beside another: to its right, else its left, else below, else
  // above; moved along that side into the screen; the right-hand place,
  // moved into the screen, where no side has room.
  void besideTakesTheFirstSideWithRoom() {
    const QSize size(320, 280);
    const QRect screen(0, 0, 1280, 1024);
    struct Case {
      const char* name;
      QRect beside, screen;
      QPoint at;
    };
    const Case cases[] = {
        {"right, tops aligned", {100, 100, 400, 150}, screen, {508, 100}},
        {"left", {870, 100, 400, 150}, screen, {542, 100}},
        {"below, lefts aligned", {300, 100, 700, 150}, screen, {300, 258}},
        {"above", {300, 800, 700, 150}, screen, {300, 512}},
        {"right, moved up into the screen", {100, 900, 400, 100}, screen, {508, 744}},
        {"no side has room", screen, screen, {960, 0}},
        {"a screen that does not start at 0", {1400, 100, 400, 150}, {1280, 30, 1024, 738}, {1808, 100}},
    };
    for (const Case& c : cases) {
      const QRect at = BesideFrame(c.beside, size, c.screen);
      QCOMPARE(at.size(), size);
      QVERIFY2(at.topLeft() == c.at, c.name);
      QVERIFY2(c.screen.contains(at), c.name);
    }
  }

  void tabOrderRunsOkCancelOptionsThenView() {
    QVERIFY(Start(Host(TwinPicker())));
    QList<QWidget*> expected = {button(dialog(), "OKButton"), button(dialog(), "CancelButton")};
    for (int k = 0; k < 25; ++k) expected << option(k);
    expected << button(dialog(), "Command1");
    QList<QWidget*> chain;
    QWidget* w = expected.front();
    do {
      if (w->focusPolicy() & Qt::TabFocus) chain << w;
      w = w->nextInFocusChain();
    } while (w != expected.front());
    QCOMPARE(chain, expected);
  }
};

QTEST_MAIN(PickerWindows)
#include "picker_qtest.moc"
