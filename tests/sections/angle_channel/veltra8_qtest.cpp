// Veltra8 driven as a user drives it: the picker and its property view, RUN,
// the B1 error, the section file and its extension, SHOW SHAPE and the
// renders.
#include <QtTest>

#include "angles_on_plate.h"
#include "two_angle_windows.h"

using namespace veltra;
using namespace veltra::window_test;

class Veltra8Windows : public QObject, TwoAngleWindows {
  Q_OBJECT

  Expected Program() const override { return {"veltra8", "VLT8", 18}; }

 private slots:
  void init() { QVERIFY(Start(AnglesOnPlateProgram())); }
  void cleanup() { Stop(); }

  void startsWithTheDefaults() {
    QCOMPARE(form1().windowTitle(), QString("Veltra8  2L  SECTION + HORIZONTAL PLATE"));
    StartsWithTheDefaults();
  }

  void pickL100ViewAndRun() {
    PickViewAndRun(4, "L100*100*10", {{2, "40"}, {3, "160"}, {4, "12"}, {11, "CHORD"}},
                   {"CHORD:2L 10+1PL 16* 1.2cm AS PL1", "Y= 2.88cm", "ATOT= 57.5cm^2", "Ix= 505cm^4", "Iy= 1653cm^4",
                    "Sxtop= 61cm^3", "Sxbot= 176cm^3", "Sy= 138cm^3", "rx= 2.96cm", "ry= 5.36cm", "Avx= 36cm^2",
                    "Avy= 20cm^2", "Zx= 87cm^3", "Zy= 261cm^3", "J= 21.9cm^4"});
    QVERIFY(prompter->asked.empty());
  }

  void b1ErrorCopiesE() { B1ErrorCopiesE(); }
  void saveAndReopen() { SaveAndReopen(); }
  void unknownDesignationFromAFile() { UnknownDesignationFromAFile(); }

  // A Veltra9 file named with its extension gets this program's appended.
  void otherProgramsFileNameGetsThisExtension() {
    FileDialog("MENSAVEAS", "BEAM.VLT9");
    QVERIFY(!ReadFile("BEAM.VLT9.VLT8").isEmpty());
    QVERIFY(ReadFile("BEAM.VLT9").isEmpty());
  }

  void showShapeDrawsTheStandingAnglesOnThePlate() {
    QVERIFY(app->spec().shape.xGrowsLeft);
    ShowShape({{2, "20"}, {3, "200"}, {4, "10"}});
  }

  // What the windows of every program do alike.
  void dialogsStayAboveTheirOwners() { ExpectDialogsAboveTheirOwners(); }
  void menuKeysWorkInTheBoxes() { ExpectMenuKeysWorkInTheBoxes(); }
  void endLeavesADialogInCharge() { ExpectEndLeavesADialogInCharge(); }
  void focusComesBackAfterADialog() { ExpectFocusBackAfterADialog(); }
  void selectButtonFollowsItsBoxInTabOrder() { ExpectSelectButtonsFollowTheirBoxes(); }
};

QTEST_MAIN(Veltra8Windows)
#include "veltra8_qtest.moc"
