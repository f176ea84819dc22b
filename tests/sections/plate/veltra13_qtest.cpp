// The cruciform program on its real windows: start, run, input error with its
// beep, save and reopen, SHOW SHAPE; renders of Form1 after a run and of the
// shape.
#include "cruciform.h"
#include "program_window.h"
#include "render.h"

using namespace veltra;

// The same slots as the I-section window test, against the cruciform program started fresh for
// each slot.
class Veltra13Windows : public QObject, window_test::ProgramWindow {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(Start(CruciformProgram())); }
  void cleanup() { Stop(); }

  void startsAndRuns() {
    QCOMPARE(app->form1().windowTitle(), QString("Veltra13: CRUCIFORM SECTION"));
    QCOMPARE(box(2)->text(), QString("300"));
    QCOMPARE(box(13)->text(), QString());
    button(&app->form1(), "RUN")->click();
    QVERIFY(results()->isVisible());
    QCOMPARE(results()->count(), 14);
    QCOMPARE(results()->item(1)->text(), QString("+2PL 10* 1.2AS FPL1+2PL 10* 1.2AS FPL2"));
    QCOMPARE(results()->item(3)->text(), QString("Ix= 8296cm^4"));
    QCOMPARE(results()->item(13)->text(), QString("J= 33.3cm^4"));
    QVERIFY(prompter->asked.empty());
    SaveRender(&app->form1(), "veltra13_form1_run");
  }

  void inputErrorBeepsAndMovesTheFocus() {
    app->form1().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app->form1()));
    // Box 10 gets a size while box 11 stays empty; here the error beeps once, focuses box 11 and
    // leaves box 10 as typed instead of rewriting it.
    box(10)->setText("100");
    box(1)->setFocus();
    action("MENRUN")->trigger();
    QCOMPARE(prompter->asked.size(), size_t(1));
    QCOMPARE(prompter->asked[0].title, QString("Veltra13"));
    QCOMPARE(prompter->asked[0].text,
             QString("ERRORE!!NOT ACCEPTABLE DATA FOR t5;PLEASE MODIFY VALUE OF t5 THEN AGAIN RUN PROGRAM"));
    QCOMPARE(prompter->beeps, 1);
    QVERIFY(box(11)->hasFocus());
    QCOMPARE(box(10)->text(), QString("100"));
    QVERIFY(results()->isVisible());
    QCOMPARE(results()->count(), 0);
  }

  void savesAndReopens() {
    box(1)->setText("CROSS");
    box(10)->setText("100");
    box(11)->setText("10");
    // The file lists boxes 1 to 13, each ended by CR LF, with the empty boxes 12 and 13 as empty
    // lines.
    ExpectSavedAs("cross", "cross.VLT13", "CROSS\r\n300\r\n8\r\n150\r\n8\r\n100\r\n12\r\n100\r\n12\r\n100\r\n10\r\n\r\n\r\n");

    prompter->answers = {Answer::Yes};
    action("MENNEW")->trigger();
    QCOMPARE(box(1)->text(), QString("SECTION1"));
    QCOMPARE(box(10)->text(), QString());
    QVERIFY(!results()->isVisible());

    OpenFile("cross");
    QCOMPARE(box(1)->text(), QString("CROSS"));
    QCOMPARE(box(11)->text(), QString("10"));
    // Reopening runs the sheet: the filled boxes 10 and 11 (100 and 10) add a 10 by 1 FPL3 line,
    // so 15 lines against the start's 14.
    QCOMPARE(results()->count(), 15);
    QCOMPARE(results()->item(2)->text(), QString("+2PL 10* 1AS FPL3"));
    QVERIFY(app->form1().saveFlag());
  }

  void showShapeDrawsTheCross() {
    ExpectShowShapeDraws("veltra13_form4");
    // The extent is not a whole number, so it is compared within 1e-9 rather than exactly.
    QVERIFY(qAbs(app->form4().drawing().extent - 34.4) < 1e-9);
    QCOMPARE(app->form4().drawing().items.size(), size_t(11));
    box(10)->setText("140");
    box(11)->setText("10");
    box(12)->setText("80");
    box(13)->setText("10");
    button(&app->form1(), "show")->click();
    // With boxes 10 to 13 filled only a render is saved; the drawing is not checked by number.
    SaveRender(&app->form4(), "veltra13_form4_outer_plates");
  }

  // What the windows of every program do alike.
  void dialogsStayAboveTheirOwners() { ExpectDialogsAboveTheirOwners(); }
  void menuKeysWorkInTheBoxes() { ExpectMenuKeysWorkInTheBoxes(); }
  void endLeavesADialogInCharge() { ExpectEndLeavesADialogInCharge(); }
  void focusComesBackAfterADialog() { ExpectFocusBackAfterADialog(); }
};

// QTEST_MAIN supplies main, which creates the Qt application and runs the slots; the moc include
// serves the Q_OBJECT in this file.
QTEST_MAIN(Veltra13Windows)
#include "veltra13_qtest.moc"
