// Veltra12 driven as a user drives it: the angle picker with OK, Cancel,
// its close box and "View Properties", RUN, a failing check with its beep
// and correction, NEW, the focus ring, save and reopen, SHOW SHAPE, and
// renders of each window.
#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include "about.h"
#include "application.h"
#include "four_angle.h"
#include "program_window.h"
#include "render.h"

using namespace veltra;
using namespace veltra::window_test;

// Each private slot is a QtTest test function. QtTest calls init before each one and cleanup after
// it, so every test starts Veltra12 afresh with its default texts and nothing carries over. Box 1
// holds the section name, the read-only box 2 the designation, and boxes 3 to 8 the sizes.
class Veltra12Windows : public QObject, ProgramWindow {
  Q_OBJECT

 private slots:
  // A false return from Start fails the test before its body runs.
  void init() { QVERIFY(Start(FourAngleProgram())); }
  void cleanup() { Stop(); }

  void startsWithTheDefaults() {
    QCOMPARE(form1().windowTitle(), QString("Veltra12:  4L-SEC + VERTICAL&HORIZONTAL PLATES"));
    QCOMPARE(box(1)->text(), QString("SECTION1"));
    QCOMPARE(box(2)->text(), QString("L60*60*6"));
    QVERIFY(box(2)->isReadOnly());
    QCOMPARE(box(3)->text(), QString("120"));
    QCOMPARE(box(4)->text(), QString("120"));
    for (int n = 5; n <= 8; ++n) QVERIFY(box(n)->text().isEmpty());
    QVERIFY(!results()->isVisible());
    QVERIFY(!saveFlag());
    QVERIFY(!dialog()->isVisible());
    QVERIFY(!form2()->isVisible());
    QCOMPARE(button(&form1(), "SelectButton")->text(), QString("CLICK TO SELECT L-SEC"));
    QCOMPARE(dialog()->windowTitle(), QString("SELECT L-SEC"));
    QVERIFY(option(1)->isChecked());
    QCOMPARE(option(5)->text(), QString("L120*120*12"));
    QStringList entries;
    // Only actions with an object name are collected, so unnamed ones such as separators cannot
    // satisfy the checks below.
    for (QAction* a : form1().findChildren<QAction*>())
      if (!a->objectName().isEmpty()) entries << a->objectName();
    for (const char* name : {"MENNEW", "MENRUN", "MENPRINT", "MENOPEN", "MENSAVE", "MENSAVEAS", "MENEXIT", "MENABOUT"})
      QVERIFY2(entries.contains(name), name);
    // PRINT is listed but starts disabled.
    QVERIFY(!action("MENPRINT")->isEnabled());
  }

  // Option 5 is L120*120*12, as the start-up test shows. Choosing it fills box 2 but leaves
  // RESULTS hidden until RUN.
  void pickL120WithOkThenRun() {
    OpenPicker("SelectButton");
    SaveRender(dialog(), "veltra12_dialog");
    Choose(5);
    QCOMPARE(box(2)->text(), QString("L120*120*12"));
    QVERIFY(!results()->isVisible());  // OK does not run

    Type({{3, "300"}, {4, "240"}});
    ExpectRunListsTheReport();
    const QStringList items = Items(results());
    QCOMPARE(items.size(), 13);
    QCOMPARE(items[0], QString("SECTION1:4*L120*120*12"));
    QCOMPARE(items[1], QString("ATOT= 110.16cm^2"));
    QCOMPARE(items[12], QString("J= 52.5cm^4"));
    // A valid run asks nothing of the prompter, so the report alone appears.
    QVERIFY(prompter->asked.empty());
  }

  // The sizes here pass every check, but the slender plate adds a fourteenth line after the
  // thirteen-line report. The same text also comes up once in a message box, without a beep.
  void runListsTheReportAndItsWarnings() {
    Type({{3, "200"}, {4, "300"}, {5, "420"}, {6, "10"}, {7, "200"}, {8, "8"}});
    action("MENRUN")->trigger();
    QStringList items = Items(results());
    QCOMPARE(items.size(), 14);
    // Plate sizes are listed in tenths of the typed values: 420 and 10 give "42* 1", and 200 and 8
    // give "20* 0.8".
    QCOMPARE(items[0], QString("SECTION1:4*L60*60*6+2PL 42* 1AS HPL+2PL 20* 0.8AS VPL"));
    // 42 divided by 1 is 42, which is above 41, so the warning applies.
    QCOMPARE(items[13], QString("WARNING!!B1/t1>41; HPL IS SLENDER"));
    ExpectOneMessage("WARNING!!B1/t1>41; HPL IS SLENDER", "Veltra12");
    QCOMPARE(prompter->beeps, 0);
    SaveRender(&form1(), "veltra12_form1_run");
  }

  // Option 1 starts checked, so OK alone writes its designation, L70*70*7.
  void okWithoutTouchingTheOptionsWritesL70() {
    OpenPicker("SelectButton");
    button(dialog(), "OKButton")->click();
    QCOMPARE(box(2)->text(), QString("L70*70*7"));
  }

  // Cancel and the close box both leave box 2 alone but keep the option that was clicked. A later
  // OK then writes option 3, L90*90*9.
  void cancelAndTheCloseBoxKeepTheBoxAndTheSelection() {
    Pick("SelectButton", 4, "CancelButton");
    QCOMPARE(box(2)->text(), QString("L60*60*6"));
    OpenPicker("SelectButton");
    QVERIFY(option(4)->isChecked());
    Choose(3, kCloseBox);
    QCOMPARE(box(2)->text(), QString("L60*60*6"));
    OpenPicker("SelectButton");
    QVERIFY(option(3)->isChecked());
    button(dialog(), "OKButton")->click();
    QCOMPARE(box(2)->text(), QString("L90*90*9"));
  }

  // While the picker is open Form1 stays disabled. The property view lists option 5 without
  // writing box 2.
  void viewPropertiesListsEighteenLinesAndLeavesTheBox() {
    ViewProperties("SelectButton", 5);
    QStringList lines = Items(list1());
    QCOMPARE(lines.size(), 18);
    QCOMPARE(lines[0], QString("L120*120*12"));
    QCOMPARE(lines[1], QString("H= 12cm"));
    QCOMPARE(lines[5], QString("A= 27.54cm^2"));
    QCOMPARE(lines[15], QString("Zx= 78.58cm^3"));
    QCOMPARE(lines[17], QString("Ey= 3.4cm"));
    SaveRender(form2(), "veltra12_form2");
    QCOMPARE(box(2)->text(), QString("L60*60*6"));
    QVERIFY(dialog()->isVisible());
    QVERIFY(!form1().isEnabled());
    // Refilled on each click.
    option(0)->click();
    button(dialog(), "Command1")->click();
    QCOMPARE(list1()->count(), 18);
    QCOMPARE(list1()->item(0)->text(), QString("L60*60*6"));
    // Cancelling the picker does not close Form2; it has to be closed on its own.
    button(dialog(), "CancelButton")->click();
    QVERIFY(form2()->isVisible());
    form2()->close();
    QVERIFY(!form2()->isVisible());
  }

  // Box 1 has focus before RUN, so the later focus check shows the failure moved it to box 5.
  void failingCheckWritesTheLeastWidthAndBeeps() {
    ActivateForm1();
    Type({{3, "200"}, {5, "50"}, {6, "10"}});
    box(1)->setFocus();
    button(&form1(), "RUN")->click();
    ExpectOneMessage("ERRORE!!NOT ACCEPTABLE DATA FOR B1;", "Veltra12");
    QCOMPARE(prompter->beeps, 1);
    // The least width is written back with a leading space.
    QCOMPARE(box(5)->text(), QString(" 80"));
    QVERIFY(box(5)->hasFocus());
    QVERIFY(results()->isVisible());
    QCOMPARE(results()->count(), 0);
    // The corrected width passes.
    button(&form1(), "RUN")->click();
    QCOMPARE(results()->count(), 13);
    // The passing run adds no message, so the count stays at the failure's one.
    QCOMPARE(prompter->asked.size(), size_t(1));
  }

  // Box 6 (t1) is still empty from its start text, so the t1 check fails. Unlike the B1 check, it
  // neither beeps nor rewrites box 5.
  void plateCheckWithoutBeepOrFocus() {
    box(5)->setText("100");
    button(&form1(), "RUN")->click();
    QCOMPARE(prompter->asked.size(), size_t(1));
    QCOMPARE(prompter->asked[0].text, QString("ERRORE!!t1 MUST BE GREATER THAN 0"));
    QCOMPARE(prompter->beeps, 0);
    QCOMPARE(box(5)->text(), QString("100"));
  }

  void newClearsSaveEvenOnNoAndRestoresTheDefaultsOnYes() {
    Pick("SelectButton", 5);
    Type({{1, "B7"}, {3, "300"}, {5, "100"}, {6, "8"}});
    button(&form1(), "RUN")->click();
    // The flag is forced on so the check below shows that answering No still clears it.
    form1().setSaveFlag(true);
    NewAnsweredNo("ARE YOU SURE TO START WITH NEW SECTION");
    QVERIFY(!saveFlag());
    QCOMPARE(box(2)->text(), QString("L120*120*12"));
    QVERIFY(results()->isVisible());
    // A save now asks for a name.
    action("MENSAVE")->trigger();
    QVERIFY(app->form3().isVisible());
    QCOMPARE(app->form3().windowTitle(), QString("SAVE AS..."));
    button(&app->form3(), "cancel")->click();

    prompter->answers.push_back(Answer::Yes);
    action("MENNEW")->trigger();
    // Texts is indexed by box number, so entry 0 is an unused empty slot and entries 1 to 8 match
    // box(1) to box(8).
    QCOMPARE(form1().Texts(), (Boxes{"", "SECTION1", "L60*60*6", "120", "120", "", "", "", ""}));
    QVERIFY(!results()->isVisible());
    QCOMPARE(results()->count(), 0);
    // The picker keeps its own selection.
    OpenPicker("SelectButton");
    QVERIFY(option(5)->isChecked());
    button(dialog(), "CancelButton")->click();
  }

  void focusRingIncludesTheLockedBox() {
    ActivateForm1();
    // Each entry gives the box holding focus, the key pressed, and the box that should get focus.
    // Up from box 1 wraps to box 8, and Return or Down from box 8 wraps to box 1. The read-only
    // box 2 stays in the ring, and Return and Enter both move forward.
    ExpectFocusSteps({
        {1, Qt::Key_Up, 8},     {8, Qt::Key_Return, 1}, {8, Qt::Key_Down, 1}, {1, Qt::Key_Return, 2},
        {2, Qt::Key_Return, 3}, {2, Qt::Key_Up, 1},     {3, Qt::Key_Up, 2},   {4, Qt::Key_Down, 5},
        {6, Qt::Key_Enter, 7},  {7, Qt::Key_Up, 6},
    });
    box(2)->setFocus();
    // Typing into the locked box leaves its text unchanged.
    QTest::keyClicks(box(2), "X");
    QCOMPARE(box(2)->text(), QString("L60*60*6"));
  }

  void saveAndReopenNameFirst() {
    Pick("SelectButton", 2);
    Type({{1, "BOX"}, {3, "200"}, {4, "300"}, {5, "100"}, {6, "10"}, {7, "200"}, {8, "8"}});
    action("MENSAVEAS")->trigger();
    QCOMPARE(app->form3().findChild<QComboBox*>("Combo1")->currentText(), QString("VLT12"));
    fileName()->setText("BOX");
    button(&app->form3(), "OK")->click();
    // The file has one line per box, name first, then the designation (option 2 is L80*80*8) and
    // boxes 3 to 8, each ending in CRLF.
    QCOMPARE(ReadFile("BOX.VLT12"), QByteArray("BOX\r\nL80*80*8\r\n200\r\n300\r\n100\r\n10\r\n200\r\n8\r\n"));
    QVERIFY(saveFlag());

    NewAnsweredYes();
    QCOMPARE(box(1)->text(), QString("SECTION1"));
    // The name with its extension opens the same file, and RN runs.
    OpenFile("BOX.VLT12");
    QCOMPARE(form1().Texts(), (Boxes{"", "BOX", "L80*80*8", "200", "300", "100", "10", "200", "8"}));
    QCOMPARE(results()->count(), 13);
    QCOMPARE(results()->item(0)->text(), QString("BOX:4*L80*80*8+2PL 10* 1AS HPL+2PL 20* 0.8AS VPL"));
    QVERIFY(saveFlag());
    // The picker's selection is not taken from the file.
    OpenPicker("SelectButton");
    QVERIFY(option(2)->isChecked());
    button(dialog(), "CancelButton")->click();
  }

  void reopenedDesignationNotInTheTable() {
    WriteFile("OLD.VLT12", "OLD\r\nL120*120*1.2\r\n200\r\n120\r\n50\r\n10\r\n\r\n\r\n");
    // The name without its extension still opens OLD.VLT12.
    OpenFile("OLD");
    QCOMPARE(box(2)->text(), QString("L120*120*1.2"));
    ExpectOneMessage("ERRORE!! THE SECTION ((L120*120*1.2)) IS NOT IN THE TABLE; PLEASE SELECT A SECTION", "Veltra12");
    QCOMPARE(prompter->beeps, 1);
    QVERIFY(results()->isVisible());
    QCOMPARE(results()->count(), 0);
    // The designation has no table entry, so there are no leg sizes to derive a least B1 from, and
    // the typed 50 stays.
    QCOMPARE(box(5)->text(), QString("50"));  // no correction from legs of no size
    QVERIFY(saveFlag());
    // The drawing draws the plates and the angles as points.
    button(&form1(), "show")->click();
    QCOMPARE(app->form4().drawing().items.size(), size_t(12));
    // The picker mends it.
    OpenPicker("SelectButton");
    button(dialog(), "OKButton")->click();
    // init reset the picker, so OK writes option 1's L70 again.
    QCOMPARE(box(2)->text(), QString("L70*70*7"));
    button(&form1(), "RUN")->click();
    QCOMPARE(prompter->asked.size(), size_t(2));
    // Now the plate is held against the legs of the L70s.
    QCOMPARE(prompter->asked[1].text, QString("ERRORE!!NOT ACCEPTABLE DATA FOR B1;"));
    QCOMPARE(box(5)->text(), QString(" 60"));
  }

  // This program's About box sets its two labels higher and further left
  // than the other programs', each 3885 twips wide.
  void aboutBoxLabelsStandTopLeft() {
    button(&form1(), "ABOUT")->click();
    AboutBox* about = app->about();
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->windowTitle(), QString("About Veltra12"));
    auto* title = about->findChild<QLabel*>("lblTitle");
    auto* version = about->findChild<QLabel*>("lblVersion");
    QVERIFY(title && version);
    QCOMPARE(title->text(), QString("Veltra12"));
    QCOMPARE(version->text(), QString("Version 1.0.0"));
    // Positions in twips are divided by 15 to give pixels, using integer division: 1080 and 240
    // give (72, 16), 1050 and 780 give (70, 52), and 3885 gives 259.
    QCOMPARE(title->pos(), QPoint(1080 / 15, 240 / 15));
    QCOMPARE(version->pos(), QPoint(1050 / 15, 780 / 15));
    QCOMPARE(title->width(), 3885 / 15);
    QCOMPARE(version->width(), 3885 / 15);
    SaveRender(about, "veltra12_about");
    about->close();
  }

  void showShapeDrawsTheSection() {
    Type({{3, "200"}, {4, "300"}, {5, "100"}, {6, "10"}, {7, "200"}, {8, "8"}});
    ExpectShowShapeDraws("veltra12_form4");
    // The extent follows the typed sizes. Restoring the start texts, with no plates, shrinks it
    // from 32 to 14.
    QCOMPARE(app->form4().drawing().extent, 32.0);
    QCOMPARE(app->form4().drawing().items.size(), size_t(12));
    Type({{3, "120"}, {4, "120"}, {5, ""}, {6, ""}, {7, ""}, {8, ""}});
    button(&form1(), "show")->click();
    QCOMPARE(app->form4().drawing().extent, 14.0);
    SaveRender(&app->form4(), "veltra12_form4_start");
  }

  // What the windows of every program do alike.
  void dialogsStayAboveTheirOwners() { ExpectDialogsAboveTheirOwners(); }
  void menuKeysWorkInTheBoxes() { ExpectMenuKeysWorkInTheBoxes(); }
  void endLeavesADialogInCharge() { ExpectEndLeavesADialogInCharge(); }
  void focusComesBackAfterADialog() { ExpectFocusBackAfterADialog(); }
  void selectButtonFollowsItsBoxInTabOrder() { ExpectSelectButtonsFollowTheirBoxes(); }
};

// QTEST_MAIN supplies main, which creates the application and runs every private slot. The moc
// include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(Veltra12Windows)
#include "veltra12_qtest.moc"
