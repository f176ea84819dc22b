// Veltra9 driven as a user drives it: the picker and its property view, RUN,
// the B1 error, the section file, the focus ring, SHOW SHAPE and the renders.
#include <QtTest>

#include "angles_four_plates.h"
#include "two_angle_windows.h"

using namespace veltra;
using namespace veltra::window_test;

// Veltra9Windows runs Qt Test slots as a QObject while taking its window helpers from
// TwoAngleWindows, which checks the running program against what Program() returns.
class Veltra9Windows : public QObject, TwoAngleWindows {
  Q_OBJECT

  Expected Program() const override { return {"veltra9", "VLT9", 23}; }

 private slots:
  // Qt Test calls init before every slot and cleanup after it, so each test begins from a freshly
  // started program with its default texts.
  void init() { QVERIFY(Start(AnglesFourPlatesProgram())); }
  void cleanup() { Stop(); }

  void startsWithTheDefaults() {
    QCOMPARE(form1().windowTitle(), QString("Veltra8  2L  SECTION +4PLATES"));
    StartsWithTheDefaults();
  }

  void pickL120ViewAndRun() {
    // Option 5 of the picker is L120*120*12, and boxes 3 and 4 are set to 120 and 12. The expected
    // report is the same as the L120 case worked in the gtest runs.
    PickViewAndRun(5, "L120*120*12", {{3, "120"}, {4, "12"}},
                   {"SECTION1:2L 12+4PL 12* 1.2cm AS PL1", "ATOT= 112.68cm^2", "Ix= 2516cm^4", "Iy= 2382cm^4",
                    "Sx= 285cm^3", "Sy= 270cm^3", "rx= 4.73cm", "ry= 4.6cm", "Avx= 68.73cm^2", "Avy= 68.73cm^2",
                    "Zx= 472cm^3", "Zy= 472cm^3", "J= 53.9cm^4"});
    QCOMPARE(option(5)->text(), QString("L120*120*12"));
    // The run must finish without the prompter asking anything.
    QVERIFY(prompter->asked.empty());
  }

  void warningsAfterTheReport() {
    // A B1 of 70 is wider than the 60 mm leg of the default L60*60*6. The warning is shown in a
    // box titled Veltra and then added as a fourteenth line after the thirteen report lines.
    Type({{3, "70"}, {4, "10"}});
    button(&form1(), "RUN")->click();
    const QString text = "WARNING!! NOT ACCEPTABLE DATA FOR B1;B1 MUST BE LESS OR EQUALL TO WIDTH OF ANGLE";
    ExpectOneMessage(text, "Veltra");
    QCOMPARE(results()->count(), 14);
    QCOMPARE(results()->item(13)->text(), text);
  }

  void b1ErrorCopiesE() { B1ErrorCopiesE(); }
  void saveAndReopen() { SaveAndReopen(); }
  void unknownDesignationFromAFile() { UnknownDesignationFromAFile(); }

  void focusRingLeavesOutTheLockedBox() {
    ActivateForm1();
    // Each step gives a start box, a key and the box that gets focus. Box 1 never appears, and
    // Return from 4, Down from 4 and Up from 2 all wrap round to 11.
    ExpectFocusSteps({
        {11, Qt::Key_Return, 2}, {2, Qt::Key_Down, 3}, {3, Qt::Key_Return, 4}, {4, Qt::Key_Return, 11},
        {4, Qt::Key_Down, 11},   {11, Qt::Key_Up, 4},  {2, Qt::Key_Up, 11},    {3, Qt::Key_Up, 2},
    });
    // Even with focus on it, box 1 ignores typed keys and keeps the default designation.
    box(1)->setFocus();
    QTest::keyClicks(box(1), "X");
    QCOMPARE(box(1)->text(), QString("L60*60*6"));
  }

  void pickerCloseBoxCancels() {
    // Closing the picker with its close box after picking option 3 leaves the designation
    // unchanged.
    Pick("SelectButton", 3, kCloseBox);
    QCOMPARE(box(1)->text(), QString("L60*60*6"));
  }

  // These are the same edits the gtest shape test traces line by line.
  void showShapeDrawsTheTurnedAnglesAndPlates() { ShowShape({{2, "20"}, {3, "60"}, {4, "10"}}); }

  // What the windows of every program do alike.
  void dialogsStayAboveTheirOwners() { ExpectDialogsAboveTheirOwners(); }
  void menuKeysWorkInTheBoxes() { ExpectMenuKeysWorkInTheBoxes(); }
  void endLeavesADialogInCharge() { ExpectEndLeavesADialogInCharge(); }
  void focusComesBackAfterADialog() { ExpectFocusBackAfterADialog(); }
  void selectButtonFollowsItsBoxInTabOrder() { ExpectSelectButtonsFollowTheirBoxes(); }
};

QTEST_MAIN(Veltra9Windows)
#include "veltra9_qtest.moc"
