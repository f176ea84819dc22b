// The welded I-section program on its real windows: start, run, input error,
// save and reopen, SHOW SHAPE; renders of Form1 after a run and of the shape.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "application.h"
#include "form1.h"
#include "form3.h"
#include "form4.h"
#include "i_section.h"
#include "render.h"
#include "scripted_prompter.h"

using namespace veltra;

class Veltra10Windows : public QObject {
  Q_OBJECT

  std::unique_ptr<ScriptedPrompter> prompter;
  std::unique_ptr<Application> app;
  std::unique_ptr<QTemporaryDir> dir;

  QLineEdit* box(int n) { return app->form1().findChild<QLineEdit*>(QString("Text%1").arg(n)); }
  QPushButton* button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }
  QAction* action(const char* name) { return app->form1().findChild<QAction*>(name); }
  QListWidget* results() { return app->form1().findChild<QListWidget*>("RESULTS"); }
  QLineEdit* fileName() { return app->form3().findChild<QLineEdit*>("Text1"); }

 private slots:
  void init() {
    prompter = std::make_unique<ScriptedPrompter>();
    app = std::make_unique<Application>(ISectionProgram(), prompter.get());
    app->Show();
    QVERIFY(QTest::qWaitForWindowExposed(&app->form1()));
    dir = std::make_unique<QTemporaryDir>();
    app->form3().setFolder(dir->path());
  }
  void cleanup() {
    app.reset();
    prompter.reset();
  }

  void startsAndRuns() {
    QCOMPARE(app->form1().windowTitle(), QString("Veltra10:  I SECTION "));
    QCOMPARE(box(1)->text(), QString("SECTION1"));
    QCOMPARE(box(14)->text(), QString("2400"));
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
    app->form1().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app->form1()));
    box(10)->setText("250");
    box(11)->setText("6");
    box(1)->setFocus();
    button(&app->form1(), "RUN")->click();
    QCOMPARE(prompter->asked.size(), size_t(1));
    QCOMPARE(prompter->asked[0].title, QString("ERRORE BOX"));
    QVERIFY(prompter->asked[0].text.startsWith("NOT ACCEPTABLE DATA FOR B5;"));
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
    QFile f(dir->filePath("girder.VLT10"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("I-600\r\n150\r\n10\r\n200\r\n8\r\n150\r\n10\r\n200\r\n12\r\n\r\n\r\n\r\n\r\n2400\r\n"));
    QVERIFY(app->form1().saveFlag());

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
    QCOMPARE(results()->count(), 17);
    QCOMPARE(results()->item(1)->text(), QString("+1PL 15* 1AS BPL1+1PL 20* 1.2AS TPL2"));
    QVERIFY(app->form1().saveFlag());
  }

  void showShapeDrawsInMillimetres() {
    button(&app->form1(), "show")->click();
    QVERIFY(app->form4().isVisible());
    QCOMPARE(app->form4().drawing().extent, 202.0);
    QCOMPARE(app->form4().drawing().items.size(), size_t(6));
    SaveRender(&app->form4(), "veltra10_form4");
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
};

QTEST_MAIN(Veltra10Windows)
#include "veltra10_qtest.moc"
