// Veltra3 driven as a user drives it: the window at start, the two select
// buttons sharing one picker, RUN with its warnings and the misfit of the
// profiles, the section file both ways, NEW, the focus ring, SHOW SHAPE and
// the renders.
#include <QMenu>
#include <QtTest>

#include "h_section.h"
#include "program_window.h"
#include "render.h"

using namespace veltra;
using namespace veltra::window_test;

namespace {

// Two IPE140 with HPL1 500*10, HPL2 130*12, VPL1 120*10, VPL2 100*12 (mm).
const std::vector<std::pair<int, const char*>> kSecondExample = {{3, "500"}, {4, "10"}, {5, "130"}, {6, "12"},
                                                                 {7, "120"}, {8, "10"}, {9, "100"}, {10, "12"}};

}  // namespace

// Each private slot below is a test that drives the H-section program through helpers inherited
// from ProgramWindow (box, button, Type, dialog, prompter and others). Because the class keyword
// is used, ProgramWindow is a private base. QtTest calls init before every slot and cleanup after
// it, so each test starts from a freshly started window with the start texts.
class Veltra3Windows : public QObject, ProgramWindow {
  Q_OBJECT

 private slots:
  // If the start fails, QVERIFY returns from init, the test is marked failed and its body does not
  // run.
  void init() { QVERIFY(Start(HSectionProgram())); }
  void cleanup() { Stop(); }

  // Box 11 holds the section name, boxes 1 and 2 the two IPE designations, and boxes 3 to 10 the
  // eight plate sizes. At start RESULTS is hidden, the save flag is clear and PRINT is disabled.
  void startsWithTheDefaults() {
    QCOMPARE(form1().windowTitle(), QString("Veltra3   H-SECTION:3IPE-SEC+HORIZONTAL AND VERTICAL PLATES"));
    QCOMPARE(box(11)->text(), QString("SECTION1"));
    QCOMPARE(box(1)->text(), QString("IPE140"));
    QCOMPARE(box(2)->text(), QString("IPE140"));
    for (int n = 3; n <= 10; ++n) QVERIFY(box(n)->text().isEmpty());
    QVERIFY(!results()->isVisible());
    QVERIFY(!saveFlag());
    QCOMPARE(button(&form1(), "Command1")->text(), QString("CLICK TO SELECT IPE-SEC1"));
    QCOMPARE(button(&form1(), "Command2")->text(), QString("CLICK TO SELECT IPE-SEC2"));
    QCOMPARE(button(&form1(), "EXIT")->text(), QString("END"));
    QStringList entries;
    // Action object names are collected in menu order, so the comparison below checks the order of
    // the File menu entries as well as which entries are present.
    for (QAction* a : form1().findChild<QMenu*>("MENFILE")->actions()) entries << a->objectName();
    QCOMPARE(entries, QStringList({"MENNEW", "MENRUN", "MENOPEN", "MENSAVE", "MENSAVEAS", "MENPRINT", "MENEXIT"}));
    QVERIFY(!action("MENPRINT")->isEnabled());
    SaveRender(&form1(), "veltra3_form1_start");
  }

  // One Dialog for both boxes: its caption names the box OK fills, and the
  // selection stays from one opening to the next.
  void twoSelectButtonsShareOnePicker() {
    // The picker is modal over form1: while it is up, form1 is disabled, and its caption names the
    // box that OK will fill.
    button(&form1(), "Command1")->click();
    QVERIFY(dialog()->isVisible());
    QVERIFY(!form1().isEnabled());
    QCOMPARE(dialog()->windowTitle(), QString("SELECT IPE-SEC1"));
    // Choosing option 4 writes IPE200 into box 1 only; box 2 keeps IPE140.
    Choose(4);
    QCOMPARE(box(1)->text(), QString("IPE200"));
    QCOMPARE(box(2)->text(), QString("IPE140"));

    button(&form1(), "Command2")->click();
    QCOMPARE(dialog()->windowTitle(), QString("SELECT IPE-SEC2"));
    // Opening the picker from the other button still shows option 4 checked, because the shared
    // dialog keeps its last selection.
    QVERIFY(option(4)->isChecked());
    SaveRender(dialog(), "veltra3_dialog");
    option(2)->click();
    button(dialog(), "Command1")->click();  // View Properties writes no box
    QCOMPARE(box(2)->text(), QString("IPE140"));
    // OK now writes option 2's IPE160 into box 2, the box named by the caption, and leaves box 1
    // at IPE200.
    button(dialog(), "OKButton")->click();
    QCOMPARE(box(1)->text(), QString("IPE200"));
    QCOMPARE(box(2)->text(), QString("IPE160"));

    button(&form1(), "Command1")->click();
    QCOMPARE(dialog()->windowTitle(), QString("SELECT IPE-SEC1"));
    // Cancel closes the picker without touching box 1.
    button(dialog(), "CancelButton")->click();
    QCOMPARE(box(1)->text(), QString("IPE200"));
  }

  void runListsTheReportThenTheWarnings() {
    Type(kSecondExample);
    ExpectRunListsTheReport();
    const QStringList items = Items(results());
    // The 18 items are the 15 report lines of the second example followed by one list line for
    // each of the three warnings, so items[14] is the J line, the last line of the report.
    QCOMPARE(items.size(), 18);
    QCOMPARE(items[0], QString("SECTION1:2IPE 140+IPE 140+2PL 50* 1cm AS HPL1"));
    QCOMPARE(items[14], QString("J= 4366.7cm^4"));
    // The prompter records every message box the run raises, in order; each warning is titled
    // Veltra and offers only OK.
    QCOMPARE(prompter->asked.size(), size_t(3));
    QCOMPARE(prompter->asked[0].text, QString("WARNING!! B1/t1>41"));
    QCOMPARE(prompter->asked[1].text, QString("WARNING!!B2 IS GREATER THAN MAXIMUM ALLOWABLE"));
    QCOMPARE(prompter->asked[2].text, QString("WARNING!! B3 IS SMALLER FROM MINIMUM REQUIRE"));
    for (const Asked& a : prompter->asked) {
      QCOMPARE(a.title, QString("Veltra"));
      QCOMPARE(a.buttons, Buttons::Ok);
    }
    SaveRender(&form1(), "veltra3_form1_run");
  }

  void profilesThatDoNotFitEmptyAndHideTheReport() {
    ActivateForm1();
    Type({{1, "IPE300"}, {2, "IPE120"}, {3, "500"}, {4, "10"}});
    // Focus is put on box 5 before RUN, so the check on box 2 below shows that the misfit moved
    // the focus there rather than leaving it where it was.
    box(5)->setFocus();
    button(&form1(), "RUN")->click();
    ExpectOneMessage("ERRORE!! IPE-SEC1 NOT COMPATIBLE WITH IPE-SEC2;PLEASE SELECT A GREATER IPE-SECTION FOR IPE-SEC2 "
                     "OR AN SMALLER FOR IPE-SEC1",
                     "Veltra");
    // The misfit empties RESULTS and hides it, and the offending designation stays in box 2 for
    // the user to change.
    QVERIFY(!results()->isVisible());
    QCOMPARE(results()->count(), 0);
    QVERIFY(box(2)->hasFocus());
    QCOMPARE(box(2)->text(), QString("IPE120"));
  }

  // Saved, then opened in a new session: the same report, J 4366.7 and not
  // the 1188.8 of a file that lacks the six boxes.
  void saveAndOpenInANewSessionGiveTheSameReport() {
    Type(kSecondExample);
    box(11)->setText("H COLUMN");
    button(&form1(), "RUN")->click();
    const QStringList report = Items(results());
    // Saving as H gives the file H.VLT03 with CRLF lines. The order is boxes 1, 2, 3, 4 and 11
    // first, then boxes 5 to 10.
    ExpectSavedAs("H", "H.VLT03", "IPE140\r\nIPE140\r\n500\r\n10\r\nH COLUMN\r\n130\r\n12\r\n120\r\n10\r\n100\r\n12\r\n");

    // Starting again gives a new session. Opening H fills all eleven boxes, runs the report (equal
    // to the saved one, line by line) and sets the save flag.
    QVERIFY(Start(HSectionProgram()));
    OpenFile("H");
    QCOMPARE(box(11)->text(), QString("H COLUMN"));
    QCOMPARE(box(10)->text(), QString("12"));
    QCOMPARE(Items(results()), report);
    QVERIFY(saveFlag());
  }

  // A file of the five older lines opens; B2 to t4 keep their texts.
  void fiveLineFileKeepsTheOtherBoxes() {
    WriteFile("OLD.VLT03", "IPE140\r\nIPE140\r\n500\r\n10\r\nSECTION1\r\n");
    FileDialog("MENOPEN", "OLD");
    for (int n = 5; n <= 10; ++n) QVERIFY(box(n)->text().isEmpty());
    QStringList items = Items(results());
    QVERIFY(items.contains("J= 1188.8cm^4"));
    QVERIFY(saveFlag());

    Type({{5, "130"}, {6, "12"}});
    // Typing the name with its .VLT03 extension opens the same file as the bare name. The second
    // report line shows HPL2 13*1.2 cm, taken from the typed boxes 5 and 6.
    FileDialog("MENOPEN", "OLD.VLT03");
    QCOMPARE(box(5)->text(), QString("130"));
    QCOMPARE(box(6)->text(), QString("12"));
    QCOMPARE(Items(results())[1], QString("+2PL 13* 1.2cm AS HPL2"));
  }

  void fourLineFileIsRefused() {
    WriteFile("SHORT.VLT03", "IPE200\r\nIPE200\r\n500\r\n10\r\n");
    const Boxes before = form1().Texts();
    // The four-line file raises exactly one message and changes no box text. It leaves RESULTS
    // hidden and the flag clear.
    FileDialog("MENOPEN", "SHORT");
    QCOMPARE(prompter->asked.size(), size_t(1));
    QVERIFY(form1().Texts() == before);
    QVERIFY(!results()->isVisible());
    QVERIFY(!saveFlag());
    // After the refusal the test closes form3 with its cancel button.
    button(&app->form3(), "cancel")->click();
  }

  // NEW asks first; only Yes clears the flag.
  void newClearsTheFlagOnlyOnYes() {
    box(3)->setText("300");
    // Saving as N sets the save flag and RUN shows RESULTS, so answering No can be seen to keep
    // both of them.
    FileDialog("MENSAVEAS", "N");
    button(&form1(), "RUN")->click();
    NewAnsweredNo("ARE YOU SURE TO START WITH NEW SECTION");
    QVERIFY(saveFlag());
    QVERIFY(results()->isVisible());
    QCOMPARE(box(3)->text(), QString("300"));
    Type({{1, "IPE200"}, {2, "IPE160"}, {11, "X"}});
    // Answering Yes restores every box to its start text and empties and hides RESULTS.
    NewAnsweredYes();
    QVERIFY(!saveFlag());
    QVERIFY(!results()->isVisible());
    QCOMPARE(results()->count(), 0);
    QCOMPARE(box(11)->text(), QString("SECTION1"));
    QCOMPARE(box(1)->text(), QString("IPE140"));
    QCOMPARE(box(2)->text(), QString("IPE140"));
    for (int n = 3; n <= 10; ++n) QVERIFY(box(n)->text().isEmpty());
  }

  void focusRingStartsAtTheName() {
    ActivateForm1();
    // Each triple is a starting box, a key and the box that should get focus. Return and Down move
    // forward and Up moves back. The ring runs 11, 1, 2 and so on to 10, then wraps from 10 back
    // to 11.
    ExpectFocusSteps({{10, Qt::Key_Return, 11}, {11, Qt::Key_Up, 10}, {1, Qt::Key_Up, 11},
                          {2, Qt::Key_Down, 3},     {11, Qt::Key_Down, 1}});
  }

  void showShapeDrawsTheH() {
    Type({{3, "300"}, {4, "10"}, {5, "100"}, {6, "8"}, {7, "120"}, {8, "10"}, {9, "100"}, {10, "6"}});
    // These are the sizes of the shape test's every-plate case.
    ExpectShowShapeDraws("veltra3_form4");
    QVERIFY(!results()->isVisible());
    // 17 items are the three rectangles of each of the three profiles plus one item for each of
    // the eight plates. SHOW SHAPE leaves RESULTS hidden.
    QCOMPARE(app->form4().drawing().items.size(), size_t(17));
  }

  // What the windows of every program do alike.
  void dialogsStayAboveTheirOwners() { ExpectDialogsAboveTheirOwners(); }
  void menuKeysWorkInTheBoxes() { ExpectMenuKeysWorkInTheBoxes(); }
  void endLeavesADialogInCharge() { ExpectEndLeavesADialogInCharge(); }
  void focusComesBackAfterADialog() { ExpectFocusBackAfterADialog(); }
  void selectButtonFollowsItsBoxInTabOrder() { ExpectSelectButtonsFollowTheirBoxes(); }
};

// QTEST_MAIN supplies main and runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(Veltra3Windows)
#include "veltra3_qtest.moc"
