// Veltra8 driven as a user drives it: the picker with its background
// picture and its property view, RUN, the B1 error, the section file and its
// extension, SHOW SHAPE and the renders.
#include <QImage>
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

  // The picker's picture lies behind the controls and clear of them, takes
  // no clicks and shows its lines; an option is still picked by a click.
  void pickerShowsItsPictureBehindTheOptions() {
    OpenPicker("SelectButton");
    QVERIFY(QTest::qWaitForWindowExposed(dialog()));
    auto* picture = dialog()->findChild<QWidget*>("sketch");
    QVERIFY(picture);
    QVERIFY(picture->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(dialog()->children().indexOf(picture), 0);  // first in the stacking order: behind the rest
    QVERIFY(dialog()->rect().contains(picture->geometry()));
    for (QWidget* control : dialog()->findChildren<QWidget*>()) {
      if (control == picture) continue;
      QVERIFY2(!control->geometry().intersects(picture->geometry()), qPrintable(control->objectName()));
    }
    const QImage image = dialog()->grab().toImage();
    int ink = 0;
    for (int y = picture->y(); y < picture->y() + picture->height(); ++y)
      for (int x = picture->x(); x < picture->x() + picture->width(); ++x)
        ink += qGray(image.pixel(x, y)) < 64;
    QVERIFY(ink > 100);
    SaveRender(dialog(), "veltra8_dialog_picture");
    QTest::mouseClick(option(4), Qt::LeftButton);
    QVERIFY(option(4)->isChecked());
    button(dialog(), "OKButton")->click();
    QCOMPARE(box(1)->text(), QString("L100*100*10"));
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
