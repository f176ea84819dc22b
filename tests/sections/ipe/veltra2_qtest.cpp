// Veltra2 driven as a user drives it: the window at start, the picker, RUN
// with the check on D, the section file both ways, NEW, the focus ring,
// SHOW SHAPE and the renders.
#include <QMenu>
#include <QtTest>

#include "program_window.h"
#include "render.h"
#include "three_ipe.h"

using namespace veltra;
using namespace veltra::window_test;

// The three-IPE program's windows under Qt Test: each private slot is one test, and Qt Test calls
// init before and cleanup after every slot, so each test begins in a session of its own.
class Veltra2Windows : public QObject, ProgramWindow {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(Start(ThreeIpeProgram())); }
  void cleanup() { Stop(); }

  void startsWithTheDefaults() {
    QCOMPARE(form1().windowTitle(), QString("Veltra2: 3IPE-SEC+ WEBAND FLANGE PLATES"));
    QCOMPARE(box(1)->text(), QString("SECTION1"));
    QCOMPARE(box(2)->text(), QString("IPE140"));
    QCOMPARE(box(3)->text(), QString("146"));
    for (int n = 4; n <= 13; ++n) QVERIFY(box(n)->text().isEmpty());
    for (int n = 1; n <= 13; ++n) QVERIFY(!box(n)->isReadOnly());
    QVERIFY(!results()->isVisible());
    QVERIFY(!saveFlag());
    QCOMPARE(button(&form1(), "Command1")->text(), QString("CLICK TO SELECT IPE-SEC"));
    QCOMPARE(button(&form1(), "EXIT")->text(), QString("END"));
    // The program has no print entry, so the lookup by that name must find nothing.
    QVERIFY(!action("MENPRINT"));
    QStringList entries;
    for (QAction* a : form1().findChild<QMenu*>("MENFILE")->actions()) entries << a->objectName();
    // Compared as a list, so a menu entry added, dropped or moved fails the test.
    QCOMPARE(entries, QStringList({"MENNEW", "MENRUN", "MENOPEN", "MENSAVE", "MENSAVEAS", "MENEXIT"}));
    SaveRender(&form1(), "veltra2_form1_start");
  }

  // IPE160 needs D of 164 mm: the report stays, D is written back and has
  // the focus, and the next RUN passes.
  void runStopsAtDAndWritesTheSmallestBack() {
    button(&form1(), "Command1")->click();
    // While the picker is open, form1 is disabled and takes no input.
    QVERIFY(!form1().isEnabled());
    QCOMPARE(dialog()->windowTitle(), QString("SELECT IPE-SEC"));
    Choose(2);
    QCOMPARE(box(2)->text(), QString("IPE160"));
    ActivateForm1();
    // B3 = 170 mm is above IPE160's height, and B1/t1 = 500/10 = 50 is above 41. The D check (146
    // < 164) stops the first run after the height warning, so the ratio warning shows only on the
    // second run.
    Type({{8, "170"}, {4, "500"}, {5, "10"}});
    action("MENRUN")->trigger();
    QVERIFY(results()->isVisible());
    QStringList items = Items(results());
    // One description line, twelve property lines and the single height warning make 14.
    QCOMPARE(items.size(), 14);
    QCOMPARE(items[0], QString("3IPE160(D= 14.6cm)+2PL 50* 1CM AS FPL"));
    QCOMPARE(items[13], QString("WARNING!! B3>H"));
    QCOMPARE(prompter->asked.size(), size_t(2));
    QCOMPARE(prompter->asked[0].text, QString("WARNING!! B3>H"));
    QCOMPARE(prompter->asked[0].title, QString("Veltra2"));
    QCOMPARE(prompter->asked[1].text,
             QString("ERRORE!! NOT ACCEPTABLE DATA FOR D; PLEASE MODIFY VALUE OF D,THEN RERUN PROGRAM"));
    QCOMPARE(prompter->asked[1].title, QString("Veltra2"));
    // D is written back with a leading space; the second run accepts that text as it stands.
    QCOMPARE(box(3)->text(), QString(" 164"));
    QVERIFY(box(3)->hasFocus());

    // The second run now reads D as 16.4 cm and reaches the plate warnings.
    ExpectRunListsTheReport();
    items = Items(results());
    QCOMPARE(items[0], QString("3IPE160(D= 16.4cm)+2PL 50* 1CM AS FPL"));
    QCOMPARE(items.last(), QString("WARNING!!B1/t1>41"));
    SaveRender(&form1(), "veltra2_form1_run");
  }

  void viewPropertiesLeavesTheBox() {
    button(&form1(), "Command1")->click();
    // Option 8 is the IPE300 entry, going by form2's list. Viewing its properties fills that list
    // without taking the designation, so cancelling leaves IPE140 in box 2.
    option(8)->click();
    button(dialog(), "Command1")->click();
    QCOMPARE(static_cast<QWidget*>(app->form2())->findChild<QListWidget*>("List1")->item(0)->text(), QString("IPE300"));
    button(dialog(), "CancelButton")->click();
    QCOMPARE(box(2)->text(), QString("IPE140"));
  }

  // Every box goes to the file and comes back in a new session.
  void saveAndOpenKeepEveryBox() {
    Type({{1, "FRAME B"}, {4, "300"}, {5, "10"}, {6, "140"}, {7, "10"}, {8, "120"}, {9, "10"}, {10, "120"},
          {11, "10"}, {12, "120"}, {13, "8"}});
    ExpectSavedAs("F", "F.VLT02",
                  "FRAME B\r\nIPE140\r\n146\r\n300\r\n10\r\n140\r\n10\r\n120\r\n10\r\n120\r\n10\r\n120\r\n8\r\n");
    // The texts are kept before a second Start replaces the session, so the open below reads what
    // the first session saved.
    const Boxes saved = form1().Texts();

    QVERIFY(Start(ThreeIpeProgram()));
    OpenFile("F.VLT02");
    QVERIFY(form1().Texts() == saved);
    QVERIFY(results()->isVisible());
    // Opening runs the section: the listed items equal a direct run of the saved texts.
    QCOMPARE(Items(results()), Lines(ThreeIpeProgram().run(saved)));
    // Plate sizes typed in mm are listed in cm: 120*10 becomes "12* 1CM" and 120*8 becomes "12*
    // 0.8CM".
    QCOMPARE(Items(results())[1], QString("+2PL 12* 1CM AS WPL3+2PL 12* 0.8CM AS WPL4"));
    QVERIFY(saveFlag());
  }

  // A file of the ten older lines opens; t4, B5 and t5 keep their texts.
  void tenLineFileKeepsTheLastThreeBoxes() {
    // The file has ten lines and ends with B4 = 120, so the typed 50 in box 10 is replaced while
    // boxes 11 to 13 keep 10, 120 and 10.
    WriteFile("OLD.VLT02", "OLD\r\nIPE200\r\n200\r\n300\r\n10\r\n\r\n\r\n\r\n\r\n120\r\n");
    Type({{10, "50"}, {11, "10"}, {12, "120"}, {13, "10"}});
    FileDialog("MENOPEN", "OLD");
    QCOMPARE(box(1)->text(), QString("OLD"));
    QCOMPARE(box(2)->text(), QString("IPE200"));
    QCOMPARE(box(10)->text(), QString("120"));
    QCOMPARE(box(11)->text(), QString("10"));
    QCOMPARE(box(12)->text(), QString("120"));
    QCOMPARE(box(13)->text(), QString("10"));
    QCOMPARE(Items(results())[1], QString("+2PL 12* 1CM AS WPL3+2PL 12* 1CM AS WPL4"));
    QVERIFY(saveFlag());
  }

  void nineLineFileIsRefused() {
    // Nine lines is one short of the ten the file needs, so the open is refused with one message.
    // The boxes, the results and the flag are untouched, and the file dialog stays open until it
    // is cancelled.
    WriteFile("SHORT.VLT02", "S\r\nIPE200\r\n200\r\n300\r\n10\r\n\r\n\r\n\r\n\r\n");
    const Boxes before = form1().Texts();
    FileDialog("MENOPEN", "SHORT");
    QCOMPARE(prompter->asked.size(), size_t(1));
    QVERIFY(form1().Texts() == before);
    QVERIFY(!results()->isVisible());
    QVERIFY(!saveFlag());
    button(&app->form3(), "cancel")->click();
    QVERIFY(form1().isEnabled());
  }

  // NEW clears the save flag both times. Answering no keeps the boxes and the shown results;
  // answering yes restores the start texts and empties the list.
  void newClearsTheFlagWhateverTheAnswer() {
    box(4)->setText("300");
    FileDialog("MENSAVEAS", "N");
    QVERIFY(saveFlag());
    button(&form1(), "RUN")->click();
    NewAnsweredNo("ARE YOU SURE TO START WITH NEW SECTION");
    QVERIFY(!saveFlag());
    QCOMPARE(box(4)->text(), QString("300"));
    QVERIFY(results()->isVisible());
    box(2)->setText("IPE200");
    box(13)->setText("7");
    NewAnsweredYes();
    QCOMPARE(box(1)->text(), QString("SECTION1"));
    QCOMPARE(box(2)->text(), QString("IPE140"));
    QCOMPARE(box(3)->text(), QString("146"));
    for (int n = 4; n <= 13; ++n) QVERIFY(box(n)->text().isEmpty());
    QVERIFY(!results()->isVisible());
    QCOMPARE(results()->count(), 0);
  }

  void focusRingRunsThroughAllThirteenBoxes() {
    ActivateForm1();
    // Each step reads as the box that has the focus, the key pressed, and the box expected next.
    // Return on 13 wraps to 1, Up on 1 wraps to 13, and Shift+Return still moves forward.
    ExpectFocusSteps({{13, Qt::Key_Return, 1},
                      {1, Qt::Key_Up, 13},
                      {2, Qt::Key_Down, 3},
                      {1, Qt::Key_Enter, 2},
                      {7, Qt::Key_Up, 6},
                      {10, Qt::Key_Return, 11},
                      {2, Qt::Key_Return, 3, Qt::ShiftModifier}});
  }

  void showShapeDrawsWithoutRunning() {
    Type({{4, "300"}, {5, "10"}, {6, "140"}, {7, "10"}, {8, "120"}, {9, "8"}, {10, "100"}, {11, "6"}, {12, "80"},
          {13, "6"}});
    ExpectShowShapeDraws("veltra2_form4");
    QVERIFY(!results()->isVisible());
    QVERIFY(prompter->asked.empty());
    // The 19 items are three rectangles for each of the three profiles plus one for each of the
    // ten plates.
    QCOMPARE(app->form4().drawing().items.size(), size_t(19));
  }

  // What the windows of every program do alike.
  void dialogsStayAboveTheirOwners() { ExpectDialogsAboveTheirOwners(); }
  void menuKeysWorkInTheBoxes() { ExpectMenuKeysWorkInTheBoxes(); }
  void endLeavesADialogInCharge() { ExpectEndLeavesADialogInCharge(); }
  void focusComesBackAfterADialog() { ExpectFocusBackAfterADialog(); }
  void selectButtonFollowsItsBoxInTabOrder() { ExpectSelectButtonsFollowTheirBoxes(); }
};

// The class is declared in this .cpp, so its moc output is included here. QTEST_MAIN supplies the
// main function that runs the slots.
QTEST_MAIN(Veltra2Windows)
#include "veltra2_qtest.moc"
