// Veltra4, Veltra5 and Veltra6 driven as a user drives them, each test once
// per program: the picker with OK, Cancel, its close box and "View
// Properties", RUN with its checks, the section file saved and opened again,
// NEW, the focus ring, SHOW SHAPE and the close box of Form1; with renders of
// every window.
#include <QtTest>

#include "layout.h"
#include "one_profile.h"
#include "program_window.h"
#include "render.h"
#include "twin_base_plate.h"
#include "twin_inner_plate.h"

using namespace veltra;
using namespace veltra::window_test;

namespace {

// 4 and 5 pick their own programs; any other number gives Veltra6.
ProgramSpec Program(int n) {
  switch (n) {
    case 4: return TwinInnerPlateProgram();
    case 5: return TwinBasePlateProgram();
    default: return OneProfileProgram();
  }
}

}  // namespace

// Every private slot runs once per row of initTestCase_data, with init and cleanup around each
// run.
class TwinWindows : public QObject, ProgramWindow {
  Q_OBJECT

  int program() {
    // Reads the current global data row's program number.
    QFETCH_GLOBAL(int, number);
    return number;
  }
  QString name() { return QString("veltra%1").arg(program()); }
  // Only Veltra6 lacks box 12, so its presence tells the programs with a D box apart.
  bool hasD() { return box(12) != nullptr; }

  void OpenPicker() { ProgramWindow::OpenPicker("Command2"); }
  // The section the file tests save: a castellated profile and every plate.
  void TypeSection() {
    // Boxes 9 and 10 exist only in Veltra4, so only it gets a second web plate.
    box(1)->setText("CIPE300-450");
    if (hasD()) box(12)->setText("200");
    for (auto [n, t] : std::vector<std::pair<int, const char*>>{{3, "300"}, {4, "12"}, {5, "150"}, {6, "10"}, {7, "50"}, {8, "10"}}) {
      box(n)->setText(t);
    }
    if (box(9)) {
      box(9)->setText("100");
      box(10)->setText("10");
    }
    box(11)->setText("GIRDER 1");
  }
  // The bytes TypeSection must save, in file order with CRLF after each line. Veltra5 drops the
  // 100 and 10 of boxes 9 and 10; Veltra6 also drops D's 200.
  QByteArray SectionBytes() {
    switch (program()) {
      case 4: return "CIPE300-450\r\n200\r\n300\r\n12\r\n150\r\n10\r\n50\r\n10\r\n100\r\n10\r\nGIRDER 1\r\n";
      case 5: return "CIPE300-450\r\n200\r\n300\r\n12\r\n150\r\n10\r\n50\r\n10\r\nGIRDER 1\r\n";
      default: return "CIPE300-450\r\n300\r\n12\r\n150\r\n10\r\n50\r\n10\r\nGIRDER 1\r\n";
    }
  }
  void ExpectReportOfTheBoxes() {
    ExpectTheReportOfTheBoxes();
    // More than 14 report lines means the run got through its checks.
    QVERIFY(results()->count() > 14);
  }

 private slots:
  // The three programs, as the global data every slot reads.
  void initTestCase_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("Veltra4") << 4;
    QTest::newRow("Veltra5") << 5;
    QTest::newRow("Veltra6") << 6;
  }
  // Each slot starts its program afresh, so no box text, file or flag carries over.
  void init() { QVERIFY(Start(Program(program()))); }
  void cleanup() { Stop(); }

  void startsWithTheDefaults() {
    QCOMPARE(form1().windowTitle(), QString("Veltra3  2IPE OR CIPE SECTION + TOP&BOTTOM&WEB PLATES"));
    QCOMPARE(form1().centralWidget()->size(), QSize(Px(11505), Px(8715)));
    QCOMPARE(box(11)->text(), QString("SECTION1"));
    QCOMPARE(box(1)->text(), QString("IPE140"));
    QVERIFY(!box(1)->isReadOnly());
    QCOMPARE(hasD(), program() != 6);
    if (hasD()) QCOMPARE(box(12)->text(), QString("73"));
    for (int n = 3; n <= 10; ++n)
      if (box(n)) QVERIFY(box(n)->text().isEmpty());
    QCOMPARE(box(9) != nullptr, program() == 4);
    QVERIFY(!results()->isVisible());
    QVERIFY(!saveFlag());
    QCOMPARE(button(&form1(), "Command2")->text(), QString("CLICK TO SELECT IPE OR CPE-SEC"));
    QCOMPARE(button(&form1(), "EXIT")->text(), QString("END"));
    QVERIFY(!dialog()->isVisible());
    QVERIFY(!form2()->isVisible());
    QCOMPARE(dialog()->windowTitle(), QString("SELECT IPE OR CIPE-SEC"));
    // The picker starts on the option matching the designation box's start text.
    QVERIFY(option(1)->isChecked());
    QCOMPARE(option(1)->text(), QString("IPE140"));
    QCOMPARE(option(24)->text(), QString("CIPE300-650"));
  }

  void pickWithOkThenRun() {
    OpenPicker();
    SaveRender(dialog(), name() + "_dialog");
    // Option 23 is CIPE300-450.
    Choose(23);
    QCOMPARE(box(1)->text(), QString("CIPE300-450"));
    QVERIFY(!results()->isVisible());  // OK does not run
    if (hasD()) box(12)->setText("200");
    box(3)->setText("300");
    box(4)->setText("12");
    button(&form1(), "RUN")->click();
    ExpectReportOfTheBoxes();
    // The profile count is 1 in Veltra6 and 2 in the twin programs. TPL's 300 by 12 mm appears in
    // centimetres as 30* 1.2.
    QCOMPARE(results()->item(0)->text(), QString("SECTION1:%1CIPE300-450+1PL 30* 1.2cm AS TPL").arg(program() == 6 ? 1 : 2));
    // No message was asked during the run.
    QVERIFY(prompter->asked.empty());
    SaveRender(&form1(), name() + "_form1_run");
  }

  void cancelKeepsTheBoxAndTheSelection() {
    // Cancel after choosing option 9 leaves the box at its start text.
    Pick("Command2", 9, "CancelButton");
    QCOMPARE(box(1)->text(), QString("IPE140"));
    // The picker shows the option last chosen, not the box.
    box(1)->setText("IPE200");
    OpenPicker();
    // Option 9 stays checked after the cancel, so the picker keeps its own selection apart from
    // the box.
    QVERIFY(option(9)->isChecked());
    button(dialog(), "OKButton")->click();
    QCOMPARE(box(1)->text(), QString("CIPE140-210"));
  }

  void closeBoxDoesWhatCancelDoes() {
    // kCloseBox closes the picker from its title bar.
    Pick("Command2", 4, kCloseBox);
    QCOMPARE(box(1)->text(), QString("IPE140"));
  }

  void viewPropertiesListsTheRowOnly() {
    // Option 24 is CIPE300-650.
    ViewProperties("Command2", 24);
    QStringList lines = Items(list1());
    QCOMPARE(lines.size(), 17);
    QCOMPARE(lines[0], QString("CIPE300-650"));
    QCOMPARE(lines[1], QString("H= 65cm"));
    QCOMPARE(lines[15], QString("Zx= 1283.69cm^3"));
    QCOMPARE(lines[16], QString("Zy= 121.98cm^3"));
    QVERIFY(QTest::qWaitForWindowExposed(form2()));
    SaveRender(form2(), name() + "_form2");
    // The box and Form1 as they were; the picker stays up.
    QCOMPARE(box(1)->text(), QString("IPE140"));
    QVERIFY(dialog()->isVisible());
    // Form1 stays disabled while the picker is up.
    QVERIFY(!form1().isEnabled());
    // Pressing the view button again replaces the list rather than adding to it.
    button(dialog(), "Command1")->click();
    QCOMPARE(list1()->count(), 17);
    form2()->close();
    QVERIFY(!form2()->isVisible());
    button(dialog(), "CancelButton")->click();
    QCOMPARE(box(1)->text(), QString("IPE140"));
  }

  void typedDesignationNotInTheTable() {
    ActivateForm1();
    box(1)->setText("ipe140");
    box(3)->setText("-50");  // a check that would hold is not reached
    button(&form1(), "RUN")->click();
    ExpectOneMessage("ERRORE!! THE SECTION ((ipe140)) IS NOT IN THE TABLE; PLEASE SELECT A SECTION",
                     QString("Veltra%1").arg(program()));
    QVERIFY(results()->isVisible());
    QCOMPARE(results()->count(), 0);
    QVERIFY(box(1)->hasFocus());
  }

  void webPlateHigherThanTheWebIsCorrected() {
    ActivateForm1();
    // The web plate's width box is 9 in Veltra4 and 7 elsewhere; its thickness is the next box.
    const int wpl = program() == 4 ? 9 : 7;
    box(wpl)->setText("130");
    box(wpl + 1)->setText("10");
    button(&form1(), "RUN")->click();
    QCOMPARE(prompter->asked.size(), size_t(1));
    QCOMPARE(prompter->asked[0].text, QString("ERRORE!! B4<H-2tf ,PLEASE MODIFY VALUE OF B4 BEFORE RUN PROGRAM"));
    // The check writes H - 2tf into the box: for IPE140 that is 140 - 2 × 6.9 = 126.2, shown with
    // a leading space.
    QCOMPARE(box(wpl)->text(), QString(" 126.2"));
    QVERIFY(box(wpl)->hasFocus());
    QVERIFY(results()->isVisible());
    // A failed check still shows RESULTS, but it stays empty.
    QCOMPARE(results()->count(), 0);
    // The corrected value passes.
    button(&form1(), "RUN")->click();
    // The second run raises no new message.
    QCOMPARE(prompter->asked.size(), size_t(1));
    QVERIFY(results()->count() > 14);
  }

  void warningsTitledVeltra() {
    box(3)->setText("500");
    box(4)->setText("10");
    if (hasD()) box(12)->setText("200");
    button(&form1(), "RUN")->click();
    // Warnings carry the title "Veltra", not the program's own title, and the warning is also
    // appended as the last report line.
    ExpectOneMessage("WARNING!! B1/t1>41", "Veltra");
    QCOMPARE(results()->item(results()->count() - 1)->text(), QString("WARNING!! B1/t1>41"));
  }

  void saveAndReopen() {
    TypeSection();
    // The name BEAM, typed without an extension, is saved as BEAM.VLT0n.
    ExpectSavedAs("BEAM", QString("BEAM.VLT0%1").arg(program()), SectionBytes());
    const QStringList typed = [&] {
      QStringList t;
      for (const std::string& s : form1().Texts()) t << QString::fromStdString(s);
      return t;
    }();

    // NEW is answered Yes, which resets the boxes and clears the save flag before the file is
    // opened.
    NewAnsweredYes();
    QCOMPARE(box(1)->text(), QString("IPE140"));
    QVERIFY(box(3)->text().isEmpty());
    QVERIFY(!saveFlag());

    OpenFile("BEAM");
    QStringList opened;
    for (const std::string& s : form1().Texts()) opened << QString::fromStdString(s);
    QCOMPARE(opened, typed);
    // Opening a file also runs, so the report must match the boxes again.
    ExpectReportOfTheBoxes();  // the open runs
    QVERIFY(saveFlag());

    // SAVE rewrites the same file without the dialog.
    box(11)->setText("GIRDER 2");
    action("MENSAVE")->trigger();
    // form3 is the save dialog; it must not appear for SAVE.
    QVERIFY(!app->form3().isVisible());
    QByteArray bytes = SectionBytes();
    bytes.replace("GIRDER 1", "GIRDER 2");
    QCOMPARE(ReadFile(QString("BEAM.VLT0%1").arg(program())), bytes);

    // The open leaves the picker as it was: OK writes the option last chosen.
    OpenPicker();
    QVERIFY(option(1)->isChecked());
    button(dialog(), "OKButton")->click();
    QCOMPARE(box(1)->text(), QString("IPE140"));
  }

  void openSetsSaveEvenWhenACheckFails() {
    QByteArray bytes = SectionBytes();
    // Raising this plate width to 500 makes the web-plate check fail on open.
    bytes.replace("\r\n50\r\n10\r\n", "\r\n500\r\n10\r\n");  // the web plate in Veltra5 and 6, BPL2 in Veltra4
    // In Veltra4 the web plate is box 9; its 100 becomes 900 so the same check fails there too.
    if (program() == 4) bytes.replace("\r\n100\r\n10\r\nGIRDER", "\r\n900\r\n10\r\nGIRDER");
    WriteFile(QString("HIGH.VLT0%1").arg(program()), bytes);
    FileDialog("MENOPEN", "HIGH");
    QCOMPARE(prompter->asked.size(), size_t(1));
    QCOMPARE(prompter->asked[0].text, QString("ERRORE!! B4<H-2tf ,PLEASE MODIFY VALUE OF B4 BEFORE RUN PROGRAM"));
    QCOMPARE(results()->count(), 0);
    // The save flag is set even though the run stopped at the check.
    QVERIFY(saveFlag());
  }

  void shortFileIsRefused() {
    // Three lines where the file needs one per box.
    WriteFile(QString("SHORT.VLT0%1").arg(program()), "IPE200\r\n200\r\n300\r\n");
    FileDialog("MENOPEN", "SHORT");
    QCOMPARE(prompter->asked.size(), size_t(1));
    // A refused file writes nothing into the boxes and leaves the save flag clear.
    QCOMPARE(box(1)->text(), QString("IPE140"));
    QVERIFY(box(3)->text().isEmpty());
    QVERIFY(!saveFlag());
  }

  void newAsksFirst() {
    box(3)->setText("300");
    box(4)->setText("10");
    button(&form1(), "RUN")->click();
    // SAVE AS sets the save flag.
    FileDialog("MENSAVEAS", "N");
    QVERIFY(saveFlag());
    // Answering No keeps the boxes, RESULTS and the save flag as they were.
    NewAnsweredNo("ARE YOU SURE TO START WITH NEW SECTION");
    QCOMPARE(box(3)->text(), QString("300"));
    QVERIFY(results()->isVisible());
    QVERIFY(saveFlag());
    // The answer is queued before NEW is triggered, since the question is asked during the
    // trigger.
    prompter->answers.push_back(Answer::Yes);
    action("MENNEW")->trigger();
    QVERIFY(box(3)->text().isEmpty());
    QVERIFY(!results()->isVisible());
    QVERIFY(!saveFlag());
  }

  void focusRingWalksEveryBox() {
    ActivateForm1();
    const std::vector<int>& ring = form1().spec().focusRing;
    QCOMPARE(ring.front(), 11);
    QCOMPARE(ring[1], 1);  // the designation box is in the ring
    // Enter or Down to the next box, Up back, all round the ring.
    std::vector<FocusStep> steps;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      // The modulo wraps the last box back to the front of the ring.
      const int from = ring[i], next = ring[(i + 1) % ring.size()];
      // Return and Down alternate, so both keys are checked for moving forward.
      steps.push_back({from, i % 2 ? Qt::Key_Down : Qt::Key_Return, next});
      steps.push_back({next, Qt::Key_Up, from});
    }
    ExpectFocusSteps(steps);
    // Enter moves on and does not run.
    QVERIFY(!results()->isVisible());
    // The designation can be typed.
    box(1)->setFocus();
    box(1)->selectAll();
    QTest::keyClicks(box(1), "IPE200");
    QCOMPARE(box(1)->text(), QString("IPE200"));
  }

  void showShapeDrawsTheSection() {
    TypeSection();
    ExpectShowShapeDraws(name() + "_form4");
    // Closing the shape window hides it and leaves the program running.
    app->form4().close();
    QVERIFY(!app->form4().isVisible());
  }

  void closeBoxAsksAsExit() {
    // Form1 stays visible after the close box, and the question is asked exactly once.
    form1().close();
    QCOMPARE(prompter->asked.size(), size_t(1));
    QCOMPARE(prompter->asked[0].text, QString("ARE YOU SURE TO QUIT THIS PROGRAM"));
    QCOMPARE(prompter->asked[0].title, QString("WARNING!!"));
    QVERIFY(form1().isVisible());
  }

  // What the windows of every program do alike.
  void dialogsStayAboveTheirOwners() { ExpectDialogsAboveTheirOwners(); }
  // Helpers that every program's window must satisfy in the same way.
  void menuKeysWorkInTheBoxes() { ExpectMenuKeysWorkInTheBoxes(); }
  void endLeavesADialogInCharge() { ExpectEndLeavesADialogInCharge(); }
  void focusComesBackAfterADialog() { ExpectFocusBackAfterADialog(); }
  void selectButtonFollowsItsBoxInTabOrder() { ExpectSelectButtonsFollowTheirBoxes(); }
};

// Creates the application and runs every slot of TwinWindows for each data row.
QTEST_MAIN(TwinWindows)
#include "twin_qtest.moc"
