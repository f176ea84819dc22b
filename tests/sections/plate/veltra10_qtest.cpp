// The welded I-section program on its real windows: start, run, input error,
// save and reopen, SHOW SHAPE; renders of Form1 after a run and of the shape.
#include "i_section.h"
#include "program_window.h"
#include "render.h"

using namespace veltra;

class Veltra10Windows : public QObject, window_test::ProgramWindow {
  Q_OBJECT

 private slots:
  // QVERIFY ends the slot as failed when Start reports false, so no check runs against windows
  // that never came up; cleanup then stops the program, so each slot begins from a fresh start.
  void init() { QVERIFY(Start(ISectionProgram())); }
  void cleanup() { Stop(); }

  void startsAndRuns() {
    QCOMPARE(app->form1().windowTitle(), QString("Veltra10:  I SECTION "));
    QCOMPARE(box(1)->text(), QString("SECTION1"));
    QCOMPARE(box(14)->text(), QString("2400"));
    // The result list stays hidden until the first run; a valid run shows it with 17 lines and
    // asks the prompter nothing.
    QVERIFY(!results()->isVisible());
    button(&app->form1(), "RUN")->click();
    QVERIFY(results()->isVisible());
    QCOMPARE(results()->count(), 17);
    QCOMPARE(results()->item(0)->text(), QString("SECTION1:1PL 15* 1AS TPL1+1PL 20* 0.8AS WPL1"));
    QCOMPARE(results()->item(5)->text(), QString("Ix= 3843cm^4"));
    QCOMPARE(results()->item(16)->text(), QString("J= 13.4cm^4"));
    QVERIFY(prompter->asked.empty());
    SaveRender(&app->form1(), "veltra10_form1_run");
  }

  void inputErrorWritesB2IntoB5() {
    // Focus checks hold only in an active window, so Form1 is activated and waited for before the
    // focus moves to box 1, away from the box the error should focus.
    app->form1().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app->form1()));
    box(10)->setText("250");
    box(11)->setText("6");
    box(1)->setFocus();
    button(&app->form1(), "RUN")->click();
    QCOMPARE(prompter->asked.size(), size_t(1));
    QCOMPARE(prompter->asked[0].title, QString("ERRORE BOX"));
    QVERIFY(prompter->asked[0].text.startsWith("NOT ACCEPTABLE DATA FOR B5;"));
    // Besides the message, the error rewrites box 10 from 250 to 200 and focuses it; the list is
    // shown but emptied.
    QCOMPARE(box(10)->text(), QString("200"));
    QVERIFY(box(10)->hasFocus());
    QVERIFY(results()->isVisible());
    QCOMPARE(results()->count(), 0);
    // The written-back height passes the next run.
    button(&app->form1(), "RUN")->click();
    QCOMPARE(results()->count(), 17);
  }

  void savesAndReopens() {
    box(1)->setText("I-600");
    box(8)->setText("200");
    box(9)->setText("12");
    action("MENSAVEAS")->trigger();
    QCOMPARE(app->form3().windowTitle(), QString("SAVE AS..."));
    fileName()->setText("girder");
    button(&app->form3(), "OK")->click();
    // The file holds boxes 1 to 14 in order, each ended by CR LF; the empty boxes 10 to 13 leave
    // empty lines and box 14 keeps its start text 2400.
    QCOMPARE(ReadFile("girder.VLT10"), QByteArray("I-600\r\n150\r\n10\r\n200\r\n8\r\n150\r\n10\r\n200\r\n12\r\n\r\n\r\n\r\n\r\n2400\r\n"));
    QVERIFY(app->form1().saveFlag());

    // The queued Yes answers any question MENNEW puts while the save flag is set; after it the
    // start texts are back and the flag is cleared.
    prompter->answers = {Answer::Yes};
    action("MENNEW")->trigger();
    QCOMPARE(box(1)->text(), QString("SECTION1"));
    QCOMPARE(box(8)->text(), QString());
    QVERIFY(!app->form1().saveFlag());

    action("MENOPEN")->trigger();
    QCOMPARE(app->form3().windowTitle(), QString("OPEN FILE...."));
    fileName()->setText("girder.VLT10");
    button(&app->form3(), "OK")->click();
    QVERIFY(!app->form3().isVisible());
    QCOMPARE(box(1)->text(), QString("I-600"));
    QCOMPARE(box(9)->text(), QString("12"));
    // Opening also runs the sheet: the 17 lines come back, the second reporting boxes 8 and 9 (200
    // and 12) as a 20 by 1.2 TPL2.
    QCOMPARE(results()->count(), 17);
    QCOMPARE(results()->item(1)->text(), QString("+1PL 15* 1AS BPL1+1PL 20* 1.2AS TPL2"));
    QVERIFY(app->form1().saveFlag());
  }

  void showShapeDrawsInMillimetres() {
    ExpectShowShapeDraws("veltra10_form4");
    // At the start texts the drawing spans 202 with six primitives; with every plate set it grows
    // to 222.
    QCOMPARE(app->form4().drawing().extent, 202.0);
    QCOMPARE(app->form4().drawing().items.size(), size_t(6));
    // With every plate, WPL2 against the web's left face.
    box(8)->setText("200");
    box(9)->setText("12");
    box(10)->setText("120");
    box(11)->setText("6");
    box(12)->setText("220");
    box(13)->setText("12");
    button(&app->form1(), "show")->click();
    QCOMPARE(app->form4().drawing().extent, 222.0);
    SaveRender(&app->form4(), "veltra10_form4_all_plates");
  }

  // What the windows of every program do alike.
  void dialogsStayAboveTheirOwners() { ExpectDialogsAboveTheirOwners(); }
  void menuKeysWorkInTheBoxes() { ExpectMenuKeysWorkInTheBoxes(); }
  void endLeavesADialogInCharge() { ExpectEndLeavesADialogInCharge(); }
  void focusComesBackAfterADialog() { ExpectFocusBackAfterADialog(); }
};

// QTEST_MAIN supplies main, which creates the Qt application and runs the slots; the moc include
// is needed because Q_OBJECT sits in this .cpp file.
QTEST_MAIN(Veltra10Windows)
#include "veltra10_qtest.moc"
