// Veltra1 driven as a user drives it: the picker and its property view, RUN,
// the designation box, the section file, the focus ring and the renders.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QtTest>

#include "program_window.h"
#include "render.h"
#include "two_ipe.h"

using namespace veltra;
using namespace veltra::window_test;

// Each private slot runs as one Qt Test function; init starts the program before every slot and
// cleanup stops it after, so each slot begins from the start texts with the picker unopened.
class Veltra1Windows : public QObject, ProgramWindow {
  Q_OBJECT

 private slots:
  // QVERIFY in init fails the slot at once if the program cannot start.
  void init() { QVERIFY(Start(TwoIpeProgram())); }
  void cleanup() { Stop(); }

  void startsWithTheDefaults() {
    QCOMPARE(form1().windowTitle(), QString("Veltra : 2IPESECTION +WEB AND FLANGE PLATES"));
    QCOMPARE(box(1)->text(), QString("IPE140"));
    QVERIFY(box(1)->isReadOnly());
    QCOMPARE(box(2)->text(), QString("73"));
    QCOMPARE(box(11)->text(), QString("SECTION1"));
    for (int n = 3; n <= 10; ++n) QVERIFY(box(n)->text().isEmpty());
    // RESULTS stays hidden until a RUN shows it.
    QVERIFY(!results()->isVisible());
    QVERIFY(!form1().findChild<QCheckBox*>("SAVE")->isChecked());
    QVERIFY(!dialog()->isVisible());
    QVERIFY(!form2()->isVisible());
    QCOMPARE(button(&form1(), "Command1")->text(), QString("CLICK TO SELECT IPE-SECTION"));
    QCOMPARE(dialog()->windowTitle(), QString("SELECT IPE-SEC"));
    // The picker starts on option 1, which matches the IPE140 start text.
    QVERIFY(option(1)->isChecked());
  }

  void pickIpe300WithOkThenRun() {
    OpenPicker("Command1");
    SaveRender(dialog(), "veltra1_dialog");
    // Choosing option 8 and confirming writes IPE300 into box 1 without running.
    Choose(8);
    QCOMPARE(box(1)->text(), QString("IPE300"));
    QVERIFY(!results()->isVisible());  // OK does not run

    ExpectRunListsTheReport();
    const QStringList items = Items(results());
    // Fifteen lines: the fourteen report lines, then the D<bf warning's line, because D stays at
    // 73 while the profile is now IPE300.
    QCOMPARE(items.size(), 15);
    QCOMPARE(items[0], QString("SECTION1"));
    QCOMPARE(items[1], QString("2IPE300(D= 7.3cm)"));
    QCOMPARE(items[2], QString("A= 107.6CM^2"));
    QCOMPARE(items[3], QString("IX= 16720CM^4"));
    QCOMPARE(items[4], QString("IY= 2642CM^4"));
    QCOMPARE(items[9], QString("AVX= 53.5CM^2"));
    QCOMPARE(items[10], QString("AVY= 42.6CM^2"));
    QCOMPARE(items[11], QString("Zx= 1256CM^3"));
    QCOMPARE(items[12], QString("Zy= 393CM^3"));
    QCOMPARE(items[14], QString("WARNING!! D<bf"));
    // The warning also comes up once as a message box titled with the program's name.
    ExpectOneMessage("WARNING!! D<bf", "Veltra1");
    // That message offers only an OK button.
    QCOMPARE(prompter->asked[0].buttons, Buttons::Ok);
    SaveRender(&form1(), "veltra1_form1_run");
  }

  void okWithoutTouchingTheOptionsWritesIpe140() {
    // The box is set directly, so the picker below has no way to learn IPE200 from a click.
    app->form1().SetText(1, "IPE200");
    OpenPicker("Command1");
    // OK writes the picker's current option (still 1, IPE140), not what the box held.
    button(dialog(), "OKButton")->click();
    QCOMPARE(box(1)->text(), QString("IPE140"));
  }

  void cancelKeepsTheBoxAndTheSelection() {
    // Cancel leaves box 1 alone but keeps option 8 selected, so the next OK writes IPE300.
    Pick("Command1", 8, "CancelButton");
    QCOMPARE(box(1)->text(), QString("IPE140"));
    OpenPicker("Command1");
    QVERIFY(option(8)->isChecked());
    button(dialog(), "OKButton")->click();
    QCOMPARE(box(1)->text(), QString("IPE300"));
  }

  void closeBoxDoesWhatCancelDoes() {
    // The close box, like Cancel, leaves the box alone and keeps option 4 selected.
    Pick("Command1", 4, kCloseBox);
    QCOMPARE(box(1)->text(), QString("IPE140"));
    button(&form1(), "RUN")->click();
    // RUN reads box 1, so the report still names IPE140 rather than option 4's row.
    QCOMPARE(Items(results())[1], QString("2IPE140(D= 7.3cm)"));
    OpenPicker("Command1");
    QVERIFY(option(4)->isChecked());
  }

  void viewPropertiesListsTheRowAndFillsTheBox() {
    // View Properties on option 8 fills Form2's list and writes box 1 straight away.
    ViewProperties("Command1", 8);
    QStringList lines = Items(list1());
    QCOMPARE(lines.size(), 17);
    QCOMPARE(lines[0], QString("IPE300"));
    QCOMPARE(lines[1], QString("H= 30cm"));
    QCOMPARE(lines[6], QString("Ix= 8360cm^4"));
    QCOMPARE(lines[15], QString("Zx= 628cm^3"));
    QCOMPARE(lines[16], QString("Zy= 125cm^3"));
    SaveRender(form2(), "veltra1_form2");
    // The box changes at once, the picker stays up and Form1 disabled.
    QCOMPARE(box(1)->text(), QString("IPE300"));
    QVERIFY(dialog()->isVisible());
    // While the picker is up, Form1 takes no input.
    QVERIFY(!form1().isEnabled());
    button(dialog(), "Command1")->click();
    // A second View Properties replaces the list, so the count stays 17 rather than doubling.
    QCOMPARE(list1()->count(), 17);
    // Cancel keeps what "View Properties" wrote.
    button(dialog(), "CancelButton")->click();
    QCOMPARE(box(1)->text(), QString("IPE300"));
    QVERIFY(form1().isEnabled());
    // Form2's close box hides it; the next "View Properties" shows it again.
    form2()->close();
    QVERIFY(!form2()->isVisible());
    OpenPicker("Command1");
    // Option 0 is clicked so the next view shows a different row, proving Form2 refreshes as it
    // reappears.
    option(0)->click();
    button(dialog(), "Command1")->click();
    QVERIFY(form2()->isVisible());
    QCOMPARE(list1()->item(0)->text(), QString("IPE120"));
    QCOMPARE(box(1)->text(), QString("IPE120"));
    button(dialog(), "OKButton")->click();
  }

  void designationNotInTheTableStopsTheRun() {
    // Eleven CRLF lines in box order: a lower-case designation, D of 73, eight empty plate lines
    // and the section name.
    WriteFile("A.VLT01", "ipe140\r\n73\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nBEAM\r\n");
    OpenFile("A");
    // The file's text goes into box 1 as written, lower case included.
    QCOMPARE(box(1)->text(), QString("ipe140"));
    QCOMPARE(box(11)->text(), QString("BEAM"));
    // Opening leads to a run that stops at the not-in-table message, with RESULTS shown but empty.
    ExpectOneMessage("ERRORE!! THE SECTION ((ipe140)) IS NOT IN THE TABLE; PLEASE SELECT A SECTION", "Veltra1");
    QVERIFY(results()->isVisible());
    QCOMPARE(results()->count(), 0);
    QVERIFY(saveFlag());
    ActivateForm1();
    button(&form1(), "RUN")->click();
    // The second RUN stops with a second message and puts focus on box 1.
    QCOMPARE(prompter->asked.size(), size_t(2));
    QVERIFY(box(1)->hasFocus());
    // The drawing still draws the profiles as points.
    button(&form1(), "show")->click();
    QVERIFY(app->form4().isVisible());
    // Fourteen items: six profile pieces drawn as points plus the eight plate boxes.
    QCOMPARE(app->form4().drawing().items.size(), size_t(14));
    // The picker mends it.
    OpenPicker("Command1");
    // OK writes option 1's IPE140 in upper case, a table row, so the next RUN lists the
    // fourteen-line report under BEAM.
    button(dialog(), "OKButton")->click();
    button(&form1(), "RUN")->click();
    QCOMPARE(Items(results()).size(), 14);
    QCOMPARE(results()->item(0)->text(), QString("BEAM"));
  }

  void saveWritesElevenLines() {
    box(3)->setText("300");
    box(4)->setText("20");
    box(11)->setText("GIRDER 1");
    // Save As opens Form3 with the VLT01 file type already chosen.
    action("MENSAVEAS")->trigger();
    QCOMPARE(app->form3().windowTitle(), QString("SAVE AS..."));
    QCOMPARE(app->form3().findChild<QComboBox*>("Combo1")->currentText(), QString("VLT01"));
    // Only the bare name is typed; the saved file is read back as G.VLT01.
    fileName()->setText("G");
    button(&app->form3(), "OK")->click();
    // Eleven CRLF lines in box order, empty boxes as empty lines, the section name last.
    QCOMPARE(ReadFile("G.VLT01"), QByteArray("IPE140\r\n73\r\n300\r\n20\r\n\r\n\r\n\r\n\r\n\r\n\r\nGIRDER 1\r\n"));
    // The save flag is set after writing.
    QVERIFY(saveFlag());
  }

  void focusRingIncludesTheLockedBox() {
    ActivateForm1();
    // Each triple is the box with focus, the key pressed and the box expected next; Up from 11
    // wraps to 10, Return or Down from 10 wraps to 11, and the locked box 1 is a stop in both
    // directions.
    ExpectFocusSteps({
        {11, Qt::Key_Up, 10}, {10, Qt::Key_Return, 11}, {10, Qt::Key_Down, 11},
        {11, Qt::Key_Return, 1}, {1, Qt::Key_Return, 2}, {2, Qt::Key_Up, 1}, {1, Qt::Key_Up, 11},
    });
    // The locked box takes no typing.
    box(1)->setFocus();
    // Box 1 is read-only, so typing leaves IPE140 unchanged.
    QTest::keyClicks(box(1), "X");
    QCOMPARE(box(1)->text(), QString("IPE140"));
  }

  void disabledEditEntriesLeaveCopyPasteAndUndoToTheBoxes() {
    for (const char* name : {"MENCOPY", "MENPASTE", "MENDELETE", "MENUNDO", "MENFONT", "MENCOLOR", "MENPRINT"}) {
      QVERIFY2(action(name), name);
      // Every entry must exist and be disabled, and the steps below still need copy, paste and
      // undo to work.
      QVERIFY2(!action(name)->isEnabled(), name);
    }
    // With the menu entries disabled, the standard key sequences reach the line edits' own copy,
    // paste and undo.
    ActivateForm1();
    box(3)->setFocus();
    QTest::keyClicks(box(3), "250");
    box(3)->selectAll();
    QTest::keySequence(box(3), QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("250"));
    box(5)->setFocus();
    QTest::keySequence(box(5), QKeySequence::Paste);
    QCOMPARE(box(5)->text(), QString("250"));
    QTest::keySequence(box(5), QKeySequence::Undo);
    // Undo takes back the paste, leaving box 5 empty again.
    QCOMPARE(box(5)->text(), QString(""));
  }

  void newAsksThenRestoresTheDefaults() {
    Pick("Command1", 8);
    box(3)->setText("300");
    button(&form1(), "RUN")->click();
    // Answering No keeps the typed boxes and the shown results.
    NewAnsweredNo("ARE YOU SURE TO START WITH NEW SECTION");
    QCOMPARE(box(1)->text(), QString("IPE300"));
    QVERIFY(results()->isVisible());
    // Answering Yes writes the defaults and hides and clears RESULTS.
    NewAnsweredYes();
    QCOMPARE(box(1)->text(), QString("IPE140"));
    QCOMPARE(box(2)->text(), QString("73"));
    QVERIFY(box(3)->text().isEmpty());
    QCOMPARE(box(11)->text(), QString("SECTION1"));
    QVERIFY(!results()->isVisible());
    QCOMPARE(results()->count(), 0);
    // The picker keeps its own selection.
    OpenPicker("Command1");
    // NEW leaves the picker's option 8 selected even though box 1 went back to IPE140.
    QVERIFY(option(8)->isChecked());
    button(dialog(), "CancelButton")->click();
  }

  void showShapeDrawsTheSection() {
    // Box 2 is typed last, after all plate sizes.
    Type({{3, "200"}, {4, "12"}, {5, "160"}, {6, "10"}, {7, "100"}, {8, "8"}, {9, "100"}, {10, "8"}, {2, "120"}});
    ExpectShowShapeDraws("veltra1_form4");
  }

  // What the windows of every program do alike.
  void dialogsStayAboveTheirOwners() { ExpectDialogsAboveTheirOwners(); }
  // These shared checks run against the Veltra1 windows, the same as for the other programs.
  void menuKeysWorkInTheBoxes() { ExpectMenuKeysWorkInTheBoxes(); }
  void endLeavesADialogInCharge() { ExpectEndLeavesADialogInCharge(); }
  void focusComesBackAfterADialog() { ExpectFocusBackAfterADialog(); }
  void selectButtonFollowsItsBoxInTabOrder() { ExpectSelectButtonsFollowTheirBoxes(); }
};

// QTEST_MAIN builds the application and runs every private slot, each wrapped by init and cleanup.
QTEST_MAIN(Veltra1Windows)
#include "veltra1_qtest.moc"
