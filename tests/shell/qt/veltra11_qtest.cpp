// The shell's windows, driven as a user drives them, on the box program.
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "about.h"
#include "box.h"
#include "program_window.h"
#include "render.h"

using namespace veltra;
using namespace veltra::window_test;

// Each private slot below is a test; QtTest runs init before every one and cleanup after it, so
// each test starts on a freshly started box program whose windows, message prompter and scratch
// folder come from the inherited ProgramWindow helpers.
class Veltra11Windows : public QObject, ProgramWindow {
  Q_OBJECT

  // Shortcuts are delivered to the active window.
  void Shortcut(const QKeySequence& seq) {
    // A key sequence is delivered to the active window, so Form1 is activated and the test waits
    // for the window system to confirm it; a QVERIFY failing here returns only from Shortcut, with
    // the test already marked failed.
    app->form1().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app->form1()));
    QTest::keySequence(&app->form1(), seq);
  }

 private slots:
  // A start that fails fails the test at once, so no slot runs without a program.
  void init() { QVERIFY(Start(BoxProgram())); }
  void cleanup() { Stop(); }

  // Box 1 holds the section name and box 15 the last start value; the report, the file dialog
  // (form3) and the shape window (form4) are all hidden at start.
  void startsWithTheDefaultsAndSaveCleared() {
    QCOMPARE(app->form1().windowTitle(), QString("Veltra11:  BOX  SECTION "));
    QCOMPARE(box(1)->text(), QString("SECTION1"));
    QCOMPARE(box(15)->text(), QString("150"));
    QVERIFY(!app->form1().findChild<QCheckBox*>("SAVE")->isChecked());
    QVERIFY(!app->form1().findChild<QListWidget*>("RESULTS")->isVisible());
    QVERIFY(!app->form3().isVisible());
    QVERIFY(!app->form4().isVisible());
  }

  void focusRingMovesWithEnterDownAndUp() {
    app->form1().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app->form1()));
    // Each step gives the box that has focus, the key pressed, the box expected to have focus next
    // and an optional modifier: the ring wraps both ways between 15 and 1, Shift and the keypad
    // Enter still move, and a letter key stays in its box.
    ExpectFocusSteps({
        {1, Qt::Key_Return, 2},
        {2, Qt::Key_Down, 3},
        {3, Qt::Key_Up, 2},
        {15, Qt::Key_Return, 1},
        {15, Qt::Key_Down, 1},
        {1, Qt::Key_Up, 15},
        {5, Qt::Key_Return, 6, Qt::ShiftModifier},
        {5, Qt::Key_Up, 4, Qt::ShiftModifier},
        {5, Qt::Key_Down, 6, Qt::ShiftModifier},
        {7, Qt::Key_Enter, 8, Qt::KeypadModifier},
        {5, Qt::Key_A, 5},
    });
  }

  // RUN, F5 and the MENRUN action must each produce the same 17-line report, and none of them may
  // raise a message box.
  void runListsTheReportAndF5AndTheMenuDoTheSame() {
    auto* results = app->form1().findChild<QListWidget*>("RESULTS");
    button(&app->form1(), "RUN")->click();
    QVERIFY(results->isVisible());
    QCOMPARE(results->count(), 17);
    QCOMPARE(results->item(0)->text(), QString("SECTION1:1PL 15* 1AS TPL1+2PL 20* 0.8AS WPL1"));
    QCOMPARE(results->item(4)->text(), QString("ATOT= 62cm^2"));
    QCOMPARE(results->item(16)->text(), QString("J= 5124.7cm^4"));
    SaveRender(&app->form1(), "veltra11_form1_run");
    // The list is emptied before each other trigger so that a count of 17 proves that trigger
    // filled it again rather than leaving the earlier report in place.
    results->clear();
    Shortcut(QKeySequence(Qt::Key_F5));
    QCOMPARE(results->count(), 17);
    results->clear();
    action("MENRUN")->trigger();
    QCOMPARE(results->count(), 17);
    QVERIFY(prompter->asked.empty());
  }

  // A T1 of 3 raises the D/T1 warning both as a message titled with the program name and as the
  // report's last line; 200.1 in box 10 is then an input error that resets the box to 200 and
  // leaves the report shown but empty.
  void warningsAndInputErrorsGoThroughMessageBoxes() {
    box(3)->setText("3");
    button(&app->form1(), "RUN")->click();
    QCOMPARE(prompter->asked.size(), size_t(1));
    QCOMPARE(prompter->asked[0].text, QString("WARNING!! D/T1>1995/FY^0.5 "));
    QCOMPARE(prompter->asked[0].title, QString("Veltra11"));
    auto* results = app->form1().findChild<QListWidget*>("RESULTS");
    QCOMPARE(results->item(results->count() - 1)->text(), QString("WARNING!! D/T1>1995/FY^0.5 "));
    box(3)->setText("10");
    box(10)->setText("200.1");
    button(&app->form1(), "RUN")->click();
    QCOMPARE(prompter->asked.back().title, QString("ERRORE BOX"));
    QCOMPARE(box(10)->text(), QString("200"));
    // hasFocus is true only inside the active window, so the check also passes when the test runs
    // with Form1 not active.
    QVERIFY(box(10)->hasFocus() || !app->form1().isActiveWindow());
    QCOMPARE(results->count(), 0);
    QVERIFY(results->isVisible());
  }

  // A menu key that a box also has as an editing key of its own (as Ctrl+E
  // is end of line on some desktops) goes to the menu, from a box and from
  // a locked box: here RUN on End and EXIT on Ctrl+A. A key that no menu
  // entry has stays the box's.
  void menuKeysGoToTheMenuBeforeTheBox() {
    // The program's menu keys are remapped before the start: RUN takes End and EXIT takes Ctrl+A,
    // both keys a line edit uses for itself.
    ProgramSpec spec = BoxProgram();
    for (MenuSpec& m : spec.menus)
      for (MenuItemSpec& it : m.items) {
        if (it.name == "MENRUN") it.shortcut = "End";
        if (it.name == "MENEXIT") it.shortcut = "Ctrl+A";
      }
    // boxes is indexed from 0, so entry 1 locks box 2, which the next check confirms by its
    // read-only state.
    spec.boxes[1].locked = true;
    QVERIFY(Start(spec));
    QVERIFY(box(2)->isReadOnly());
    for (int n : {1, 2}) {
      ActivateForm1();
      box(n)->setFocus();
      // The cursor is put at 0 so that an End taken by the box would move it; position 0
      // afterwards shows the menu had the key.
      box(n)->setCursorPosition(0);
      results()->hide();
      QTest::keyClick(box(n), Qt::Key_End);
      QVERIFY(results()->isVisible());
      QCOMPARE(box(n)->cursorPosition(), 0);
      // The question list is cleared so ExpectOneMessage sees only the quit question from Ctrl+A,
      // which the queued-answer-less prompter answers without quitting.
      prompter->asked.clear();
      QTest::keySequence(box(n), QKeySequence("Ctrl+A"));
      ExpectOneMessage("ARE YOU SURE TO QUIT THIS PROGRAM", "WARNING!!");
      QVERIFY(!box(n)->hasSelectedText());
      // Home has no menu entry, so from position 2 it must still move the cursor to 0 in both the
      // plain and the locked box.
      box(n)->setCursorPosition(2);
      QTest::keyClick(box(n), Qt::Key_Home);
      QCOMPARE(box(n)->cursorPosition(), 0);
    }
  }

  // MENPRINT is disabled, so Ctrl+P must show no message, no file dialog and no report.
  void ctrlPIsInertAndPrintIsDisabled() {
    QAction* print = action("MENPRINT");
    QVERIFY(!print->isEnabled());
    Shortcut(QKeySequence("Ctrl+P"));
    QVERIFY(prompter->asked.empty());
    QVERIFY(!app->form3().isVisible());
    QVERIFY(!app->form1().findChild<QListWidget*>("RESULTS")->isVisible());
  }

  // The save flag is set by hand and a report shown so that NEW's effects on both are visible.
  void newAsksClearsSaveAndResetsAllButD() {
    app->form1().setSaveFlag(true);
    box(2)->setText("999");
    box(15)->setText("120");
    button(&app->form1(), "RUN")->click();
    // Each question takes the next queued answer: No leaves the boxes as they were yet the save
    // flag is already cleared.
    prompter->answers = {Answer::No};
    Shortcut(QKeySequence("Ctrl+N"));
    QCOMPARE(prompter->asked.back().text, QString("ARE YOU SURE TO START WITH NEW SECTION"));
    QCOMPARE(prompter->asked.back().title, QString("WARNING!!"));
    QVERIFY(!app->form1().saveFlag());
    QCOMPARE(box(2)->text(), QString("999"));
    // Yes resets box 2 to its start value 150 while box 15 keeps the 120 typed above, and the
    // report is hidden and emptied.
    prompter->answers = {Answer::Yes};
    button(&app->form1(), "NEW")->click();
    QCOMPARE(box(2)->text(), QString("150"));
    QCOMPARE(box(15)->text(), QString("120"));
    auto* results = app->form1().findChild<QListWidget*>("RESULTS");
    QVERIFY(!results->isVisible());
    QCOMPARE(results->count(), 0);
  }

  // Without the save flag Ctrl+S opens the dialog as SAVE AS and disables Form1 until it closes.
  void saveFlagDecidesBetweenSaveAsAndRewrite() {
    // At start SAVE opens SAVE AS with Form1 disabled.
    Shortcut(QKeySequence("Ctrl+S"));
    QVERIFY(app->form3().isVisible());
    QCOMPARE(app->form3().windowTitle(), QString("SAVE AS..."));
    QVERIFY(!app->form1().isEnabled());
    SaveRender(&app->form3(), "veltra11_form3");
    // Empty name: the message, the dialog stays.
    button(&app->form3(), "OK")->click();
    QCOMPARE(prompter->asked.back().text, QString("PLEASE ENTER AN ACCEPTABLE NAME FOR FILE"));
    QCOMPARE(prompter->asked.back().title, QString("Veltra11"));
    QVERIFY(app->form3().isVisible());
    fileName()->setText("A");
    button(&app->form3(), "OK")->click();
    // One CRLF-ended line per box, 15 in all: the name, six values, six empty lines for boxes 8 to
    // 13, then 2400 and 150.
    QCOMPARE(ReadFile("A.VLT11"), QByteArray("SECTION1\r\n150\r\n10\r\n200\r\n8\r\n150\r\n10\r\n\r\n\r\n\r\n\r\n\r\n\r\n2400\r\n150\r\n"));
    QVERIFY(!app->form3().isVisible());
    QVERIFY(app->form1().isEnabled());
    QVERIFY(app->form1().saveFlag());
    // The file list is read again after the save, so the new file shows exactly once.
    QVERIFY(app->form3().findChild<QListWidget*>("File1")->findItems("A.VLT11", Qt::MatchExactly).size() == 1);
    // With SAVE set, Ctrl+S rewrites the file without a dialog or a question.
    size_t asked = prompter->asked.size();
    box(2)->setText("160");
    Shortcut(QKeySequence("Ctrl+S"));
    QVERIFY(!app->form3().isVisible());
    QCOMPARE(prompter->asked.size(), asked);
    QVERIFY(ReadFile("A.VLT11").startsWith("SECTION1\r\n160\r\n"));
    // NEW clears the flag: SAVE opens the dialog again.
    prompter->answers = {Answer::Yes};
    action("MENNEW")->trigger();
    Shortcut(QKeySequence("Ctrl+S"));
    QVERIFY(app->form3().isVisible());
    QCOMPARE(app->form3().windowTitle(), QString("SAVE AS..."));
  }

  // SAVE rewrites the file the inputs came from or went to last, whatever
  // the dialog shows since: a name of another existing file typed in SAVE AS
  // and cancelled, or a folder chosen, leaves that file alone.
  void saveRewritesTheFileTheInputsBelongTo() {
    struct Case {
      const char* menu;  // how A became the inputs' file
      bool moveFolder;   // a folder chosen before the CANCEL as well
    };
    // The inputs' file is made A by SAVE AS or by OPEN, and in the third case the folder is also
    // changed to sub before the cancel.
    const Case cases[] = {{"MENSAVEAS", false}, {"MENOPEN", false}, {"MENOPEN", true}};
    for (const Case& c : cases) {
      // A and both copies of B are written again on each round so the checks at its end depend on
      // that round alone.
      WriteFile("A.VLT11", "A1\r\n150\r\n10\r\n200\r\n8\r\n150\r\n10\r\n\r\n\r\n\r\n\r\n\r\n\r\n2400\r\n150\r\n");
      WriteFile("B.VLT11", "B IS ANOTHER SECTION\r\n");
      QVERIFY(QDir(dir->path()).mkpath("sub"));
      WriteFile("sub/B.VLT11", "B IS ANOTHER SECTION\r\n");
      app->form3().setFolder(dir->path());
      // A exists already, so SAVE AS asks to replace it and the queued Yes lets it write.
      if (QByteArray(c.menu) == "MENSAVEAS") prompter->answers = {Answer::Yes};  // over the A written above
      FileDialog(c.menu, "A");
      QVERIFY(app->form1().saveFlag());
      action("MENSAVEAS")->trigger();
      fileName()->setText("B");
      if (c.moveFolder) app->form3().setFolder(dir->filePath("sub"));
      // The cancelled dialog still shows B, and in the third case the sub folder, yet neither may
      // become the file Ctrl+S writes.
      button(&app->form3(), "cancel")->click();
      size_t asked = prompter->asked.size();
      box(1)->setText("REWRITTEN");
      Shortcut(QKeySequence("Ctrl+S"));
      QCOMPARE(prompter->asked.size(), asked);
      QVERIFY(!app->form3().isVisible());
      QCOMPARE(ReadFile("B.VLT11"), QByteArray("B IS ANOTHER SECTION\r\n"));
      QCOMPARE(ReadFile("sub/B.VLT11"), QByteArray("B IS ANOTHER SECTION\r\n"));
      QVERIFY(ReadFile("A.VLT11").startsWith("REWRITTEN\r\n150\r\n"));
      // Changing the folder must not redirect the rewrite into sub either.
      QVERIFY(!QFile::exists(dir->filePath("sub/A.VLT11")));
    }
    // A SAVE AS that fails leaves SAVE on the file the inputs belong to.
    action("MENSAVEAS")->trigger();
    // nofolder does not exist, so this SAVE AS fails with an error box and must not move SAVE away
    // from A.
    fileName()->setText("nofolder/C");
    button(&app->form3(), "OK")->click();
    QCOMPARE(prompter->asked.back().title, QString("ERRORE BOX"));
    button(&app->form3(), "cancel")->click();
    box(1)->setText("AGAIN");
    Shortcut(QKeySequence("Ctrl+S"));
    QVERIFY(ReadFile("A.VLT11").startsWith("AGAIN\r\n"));
  }

  void saveOverAnExistingFileAsksFirst() {
    WriteFile("A.VLT11", "old\r\n");
    action("MENSAVEAS")->trigger();
    // A name typed with its extension already names A.VLT11 itself, as the later read of that file
    // shows.
    fileName()->setText("A.VLT11");
    prompter->answers = {Answer::No};
    button(&app->form3(), "OK")->click();
    QCOMPARE(prompter->asked.back().text, QString("THIS FILE EXISTS ; ARE YOU WANT TO OVERWRITE IT?"));
    QCOMPARE(prompter->asked.back().title, QString("QUESTION BOX"));
    QCOMPARE(ReadFile("A.VLT11"), QByteArray("old\r\n"));
    QVERIFY(app->form3().isVisible());
    // Answering No to the overwrite keeps the old bytes, the dialog open and the save flag clear.
    QVERIFY(!app->form1().saveFlag());
    prompter->answers = {Answer::Yes};
    button(&app->form3(), "OK")->click();
    QVERIFY(ReadFile("A.VLT11").startsWith("SECTION1\r\n"));
    QVERIFY(app->form1().saveFlag());
  }

  void openReadsTheBoxesRunsAndSetsSave() {
    // LF-only line ends are read, and the 16th line beyond the 15 boxes is ignored.
    WriteFile("S.VLT11", "BOX2\n150\n10\n200\n8\n150\n10\n200\n12\n160\n6\n220\n12\n2400\n150\nextra line\n");
    app->form3().setFolder(dir->path());
    action("MENOPEN")->trigger();
    QCOMPARE(app->form3().windowTitle(), QString("OPEN FILE...."));
    QVERIFY(!app->form1().isEnabled());
    auto* files = app->form3().findChild<QListWidget*>("File1");
    QList<QListWidgetItem*> items = files->findItems("S.VLT11", Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    // A click on the listed file puts its name into the dialog's name box, as the next check
    // shows.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(items[0]).center());
    QCOMPARE(fileName()->text(), QString("S.VLT11"));
    button(&app->form3(), "OK")->click();
    QCOMPARE(box(1)->text(), QString("BOX2"));
    // Box 13 takes the file's 13th line, 12; the open also runs, so the report holds 17 lines.
    QCOMPARE(box(13)->text(), QString("12"));
    auto* results = app->form1().findChild<QListWidget*>("RESULTS");
    QCOMPARE(results->count(), 17);
    QCOMPARE(results->item(2)->text(), QString("H= 24.4cm"));
    QVERIFY(app->form1().saveFlag());
    QVERIFY(app->form1().isEnabled());
    QVERIFY(!app->form3().isVisible());
  }

  void openRefusesMissingShortAndBadFiles() {
    WriteFile("short.VLT11", "SECTION1\r\n150\r\n");
    // The NUL file is 5 bytes repeated 20 times, 100 bytes with a NUL on every line.
    WriteFile("nul.VLT11", QByteArray("a\0b\r\n", 5).repeated(20));
    // 777 is a marker: any open that loaded a file would replace it.
    box(2)->setText("777");
    struct Case {
      QString name;
      QString text;
      QString title;
    };
    const Case cases[] = {
        {"missing", "THIS FILE NOT EXISTS ; ARE YOU WANT TO OVERWRITE IT?", "QUESTION BOX"},
        {"short", "ERRORE!! THE FILE " + dir->filePath("short.VLT11") + " HAS TOO FEW LINES FOR THIS PROGRAM", "ERRORE BOX"},
        {"nul", "ERRORE!! THE FILE " + dir->filePath("nul.VLT11") + " IS NOT A TEXT FILE", "ERRORE BOX"},
    };
    for (const Case& c : cases) {
      // Each case is tried with both answers; whatever the answer, nothing is loaded, the report
      // stays hidden, SAVE stays clear and the dialog keeps Form1 disabled.
      for (Answer answer : {Answer::Yes, Answer::No}) {
        action("MENOPEN")->trigger();
        fileName()->setText(c.name);
        prompter->answers = {answer};
        button(&app->form3(), "OK")->click();
        QCOMPARE(prompter->asked.back().text, c.text);
        QCOMPARE(prompter->asked.back().title, c.title);
        QCOMPARE(box(2)->text(), QString("777"));
        QVERIFY(!app->form1().findChild<QListWidget*>("RESULTS")->isVisible());
        QVERIFY(!app->form1().saveFlag());
        QVERIFY(app->form3().isVisible());
        QVERIFY(!app->form1().isEnabled());
        button(&app->form3(), "cancel")->click();
      }
    }
  }

  void aFailedSaveKeepsEverythingAsItWas() {
    action("MENSAVEAS")->trigger();
    app->form3().setFolder(dir->path());
    fileName()->setText("nofolder/A");
    button(&app->form3(), "OK")->click();
    // The message names the full path with the extension added to the typed name.
    QVERIFY(prompter->asked.back().text.startsWith("ERRORE!! CAN NOT SAVE THE FILE " + dir->filePath("nofolder/A.VLT11")));
    QCOMPARE(prompter->asked.back().title, QString("ERRORE BOX"));
    QVERIFY(app->form3().isVisible());
    QVERIFY(!app->form1().isEnabled());
    QVERIFY(!app->form1().saveFlag());
    // A text the file cannot hold names its box's label.
    box(2)->setText(QString::fromUtf8("150\xE4\xB8\xAD"));
    fileName()->setText("A");
    button(&app->form3(), "OK")->click();
    QCOMPARE(prompter->asked.back().text, QString("ERRORE!! THE TEXT OF ((WIDT OF TPL1 B1=)) CAN NOT BE SAVED IN THE FILE"));
    QVERIFY(!QFile::exists(dir->filePath("A.VLT11")));
    QVERIFY(app->form3().isVisible());
    // A NUL in a box (pasted) would make a file that never opens again: it
    // is refused by its label as well, and SAVE1 reports the same way with
    // the file saved before left as it was.
    box(2)->setText(QString("150"));
    // With box 2 plain again the same OK saves and sets the flag, giving a file to compare
    // against.
    button(&app->form3(), "OK")->click();
    QVERIFY(app->form1().saveFlag());
    const QByteArray saved = ReadFile("A.VLT11");
    // A NUL inside the text makes Ctrl+S raise exactly one error naming box 2's label and leave
    // the saved bytes unchanged.
    box(2)->setText(QString("15") + QChar(0) + "0");
    size_t asked = prompter->asked.size();
    Shortcut(QKeySequence("Ctrl+S"));
    QCOMPARE(prompter->asked.size(), asked + 1);
    QCOMPARE(prompter->asked.back().text, QString("ERRORE!! THE TEXT OF ((WIDT OF TPL1 B1=)) CAN NOT BE SAVED IN THE FILE"));
    QCOMPARE(prompter->asked.back().title, QString("ERRORE BOX"));
    QCOMPARE(ReadFile("A.VLT11"), saved);
    // SAVE AS to a new name refuses the same text and creates no N file.
    action("MENSAVEAS")->trigger();
    fileName()->setText("N");
    button(&app->form3(), "OK")->click();
    QCOMPARE(prompter->asked.back().text, QString("ERRORE!! THE TEXT OF ((WIDT OF TPL1 B1=)) CAN NOT BE SAVED IN THE FILE"));
    QVERIFY(!QFile::exists(dir->filePath("N.VLT11")));
    QVERIFY(app->form3().isVisible());
  }

  void typeBoxSwitchesThePattern() {
    // Two empty files, one per pattern, let the file count tell which pattern is in use.
    QFile(dir->filePath("x.txt")).open(QIODevice::WriteOnly);
    QFile(dir->filePath("y.VLT11")).open(QIODevice::WriteOnly);
    app->form3().setFolder(dir->path());
    auto* files = app->form3().findChild<QListWidget*>("File1");
    auto* type = app->form3().findChild<QComboBox*>("Combo1");
    QCOMPARE(type->currentText(), QString("VLT11"));
    QCOMPARE(files->count(), 1);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // signal is emitted by hand to make the dialog re-list.
    type->setCurrentIndex(1);
    emit type->activated(1);
    QCOMPARE(files->count(), 2);
    type->setCurrentIndex(0);
    emit type->activated(0);
    QCOMPARE(files->count(), 1);
  }

  void folderListEntersAFolderOnADoubleClick() {
    QDir(dir->path()).mkdir("SUB");
    WriteFile("SUB/in.VLT11", "x\r\n");
    app->form3().setFolder(dir->path());
    auto* folders = app->form3().findChild<QListWidget*>("Dir1");
    auto* files = app->form3().findChild<QListWidget*>("File1");
    QCOMPARE(files->count(), 0);
    // The folder item is found by the end of its text, since only the folder's name is known here.
    QList<QListWidgetItem*> sub = folders->findItems("SUB", Qt::MatchEndsWith);
    QCOMPARE(sub.size(), 1);
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, folders->visualItemRect(sub[0]).center());
    // A single click only selects; the double-click enters SUB, whose one file then fills the file
    // list.
    QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, folders->visualItemRect(sub[0]).center());
    QCOMPARE(app->form3().folder(), QDir::toNativeSeparators(dir->filePath("SUB")));
    QCOMPARE(files->count(), 1);
    QCOMPARE(files->item(0)->text(), QString("in.VLT11"));
    // The path from the root down to the folder stands above its subfolders;
    // a double-click on the parent goes back up.
    QList<QListWidgetItem*> up = folders->findItems(QFileInfo(dir->path()).fileName(), Qt::MatchEndsWith);
    QCOMPARE(up.size(), 1);
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, folders->visualItemRect(up[0]).center());
    QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, folders->visualItemRect(up[0]).center());
    QCOMPARE(app->form3().folder(), QDir::toNativeSeparators(dir->path()));
    // The drive list holds the file-system roots.
    auto* drives = app->form3().findChild<QComboBox*>("Drive1");
    QVERIFY(drives->count() >= 1);
    QCOMPARE(drives->itemText(0), QDir::toNativeSeparators(QDir::rootPath()));
  }

  void showShapeDrawsAndEndHides() {
    button(&app->form1(), "show")->click();
    QVERIFY(app->form4().isVisible());
    // The default box section draws 8 items over an extent of 22, and Form1 stays enabled while
    // the shape window is up.
    QCOMPARE(app->form4().drawing().extent, 22.0);
    QCOMPARE(app->form4().drawing().items.size(), size_t(8));
    QVERIFY(app->form1().isEnabled());
    SaveRender(&app->form4(), "veltra11_form4");
    // END hides the window; while the file dialog is up, Form1 stays
    // disabled until the dialog lets it go.
    action("MENOPEN")->trigger();
    QVERIFY(!app->form1().isEnabled());
    // END on the shape window hides it but must not re-enable Form1 while the file dialog still
    // holds it.
    button(&app->form4(), "Command1")->click();
    QVERIFY(!app->form4().isVisible());
    QVERIFY(!app->form1().isEnabled());
    button(&app->form3(), "cancel")->click();
    QVERIFY(app->form1().isEnabled());
    // The close box hides the shape window; SHOW SHAPE brings it back.
    app->form4().show();
    app->form4().close();
    QVERIFY(!app->form4().isVisible());
    button(&app->form1(), "show")->click();
    QVERIFY(app->form4().isVisible());
  }

  void oneAboutBoxAtATimeClosedByEnterOrEsc() {
    button(&app->form1(), "ABOUT")->click();
    AboutBox* about = app->about();
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->windowTitle(), QString("About Veltra11"));
    QCOMPARE(about->findChild<QLabel*>("lblVersion")->text(), QString("Version 1.0.0"));
    QCOMPARE(about->findChild<QLabel*>("lblTitle")->text(), QString("Veltra11"));
    SaveRender(about, "veltra11_about");
    // Ctrl+B while an about box is up must not make a second one: the same box remains, and none
    // is a child of Form1.
    Shortcut(QKeySequence("Ctrl+B"));
    QCOMPARE(app->about(), about);
    QCOMPARE(app->form1().findChildren<AboutBox*>().size() + 0, 0);
    QVERIFY(app->form1().isEnabled());
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
      button(&app->form1(), "ABOUT")->click();
      QVERIFY(app->about()->isVisible());
      // QPointer turns null once the box is deleted, so QTRY_VERIFY waits until Return or Esc has
      // both closed and destroyed it.
      QPointer<AboutBox> shown = app->about();
      shown->activateWindow();
      QTest::keyClick(shown, static_cast<Qt::Key>(key));
      QTRY_VERIFY(shown.isNull());
    }
  }

  void exitAndTheCloseBoxAsk() {
    // The close box asks the quit question; No keeps Form1 shown.
    prompter->answers = {Answer::No};
    app->form1().close();
    QCOMPARE(prompter->asked.back().text, QString("ARE YOU SURE TO QUIT THIS PROGRAM"));
    QCOMPARE(prompter->asked.back().title, QString("WARNING!!"));
    QVERIFY(app->form1().isVisible());
    prompter->answers = {Answer::No};
    // Ctrl+E is the EXIT key; No again keeps Form1.
    Shortcut(QKeySequence("Ctrl+E"));
    QVERIFY(app->form1().isVisible());
    // The shape window is shown first so the Yes to EXIT can be seen to hide it along with Form1.
    button(&app->form1(), "show")->click();
    prompter->answers = {Answer::Yes};
    button(&app->form1(), "EXIT")->click();
    QVERIFY(!app->form1().isVisible());
    QVERIFY(!app->form4().isVisible());
  }

  void closingTheFileDialogCancels() {
    // Closing the dialog through its close box acts as cancel: it hides, Form1 is enabled, and the
    // typed name C is still there when it reopens.
    action("MENSAVEAS")->trigger();
    fileName()->setText("C");
    app->form3().close();
    QVERIFY(!app->form3().isVisible());
    QVERIFY(app->form1().isEnabled());
    action("MENSAVEAS")->trigger();
    QCOMPARE(fileName()->text(), QString("C"));
  }

  // What the windows of every program do alike.
  void dialogsStayAboveTheirOwners() { ExpectDialogsAboveTheirOwners(); }
  // These shared checks come from the inherited helpers and run here on the box program.
  void menuKeysWorkInTheBoxes() { ExpectMenuKeysWorkInTheBoxes(); }
  void endLeavesADialogInCharge() { ExpectEndLeavesADialogInCharge(); }
  void focusComesBackAfterADialog() { ExpectFocusBackAfterADialog(); }
};

// QTEST_MAIN creates the application and runs every slot; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(Veltra11Windows)
#include "veltra11_qtest.moc"
