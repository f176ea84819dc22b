// The windows a program shows over Form1: each stays above it (transient for
// it) and usable while Form1 is disabled; Form1's close box, while the file
// dialog or the picker holds it disabled, only brings that dialog forward.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "about.h"
#include "program_window.h"
#include "prompter.h"
#include "two_ipe.h"

using namespace veltra;
using namespace veltra::window_test;

class OwnedWindows : public QObject, ProgramWindow {
  Q_OBJECT

  // Opens the file dialog or the picker as the user does.
  QWidget* Open(const QString& opener) {
    if (opener == "picker") {
      button(&form1(), "Command1")->click();
      return dialog();
    }
    action(qPrintable(opener))->trigger();
    return &app->form3();
  }
  static QWindow* OwnerOf(QWidget* w) { return w->windowHandle() ? w->windowHandle()->transientParent() : nullptr; }

 private slots:
  void init() { QVERIFY(Start(TwoIpeProgram())); }
  void cleanup() { Stop(); }

  void everyWindowOverForm1StaysAboveIt() {
    QWindow* form1Window = form1().windowHandle();
    QVERIFY(form1Window);
    button(&form1(), "ABOUT")->click();
    const QList<QPair<const char*, QWidget*>> windows = {
        {"Form3", &app->form3()}, {"Dialog", dialog()}, {"Form2", form2()}, {"frmAbout", app->about()}};
    for (const auto& [name, w] : windows) {
      QVERIFY2(w, name);
      QVERIFY2(w->isWindow(), name);
      QCOMPARE(OwnerOf(w), form1Window);
      // Not a child of Form1: disabling Form1 does not disable it.
      QVERIFY2(!w->parentWidget(), name);
    }
    // The About box is loaded again by its next show, and again above Form1.
    app->about()->close();
    QTRY_VERIFY(!app->about());
    button(&form1(), "ABOUT")->click();
    QVERIFY(app->about() && app->about()->isVisible());
    QCOMPARE(OwnerOf(app->about()), form1Window);
    // While the picker holds Form1 disabled, the picker and the property
    // view stay usable.
    button(&form1(), "Command1")->click();
    QVERIFY(!form1().isEnabled());
    button(dialog(), "Command1")->click();
    QVERIFY(dialog()->isEnabled());
    QVERIFY(form2()->isVisible() && form2()->isEnabled());
    QCOMPARE(OwnerOf(dialog()), form1Window);
    QCOMPARE(OwnerOf(form2()), form1Window);
  }

  // A real message box over a disabled Form1 can be answered, and stands
  // above the window the user acted in.
  void messageBoxesStayAboveAndCanBeAnswered() {
    struct Case {
      const char* opener;  // "" leaves Form1 enabled and active
      const char* owner;
    };
    const Case cases[] = {{"", "Form1"}, {"MENSAVEAS", "Form3"}, {"picker", "Dialog"}};
    for (const Case& c : cases) {
      QWidget* front = &form1();
      if (*c.opener) {
        front = Open(c.opener);
        QVERIFY(!form1().isEnabled());
      }
      front->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(front));
      bool enabled = false;
      QWindow* owner = nullptr;
      QPoint centre;
      QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        enabled = box->isEnabled();
        owner = OwnerOf(box);
        centre = box->geometry().center();
        box->button(QMessageBox::Yes)->click();
        if (box->isVisible()) box->done(QMessageBox::No);
      });
      DialogPrompter real;
      Answer a = real.Ask(&form1(), "ARE YOU SURE?", "QUESTION BOX", Buttons::YesNo);
      QVERIFY2(enabled, c.owner);
      QCOMPARE(a, Answer::Yes);
      QCOMPARE(owner, front->windowHandle());
      // Centred over that window.
      QVERIFY2((centre - front->geometry().center()).manhattanLength() <= 4, c.owner);
      QCOMPARE(front->objectName(), QString(c.owner));
      if (*c.opener) button(front, c.opener == QString("picker") ? "CancelButton" : "cancel")->click();
      QVERIFY(form1().isEnabled());
    }
  }

  void closeBoxOfADisabledForm1OnlyBringsItsDialogForward() {
    for (const char* opener : {"picker", "MENSAVEAS", "MENOPEN"}) {
      QWidget* open = Open(opener);
      QVERIFY(open->isVisible());
      QVERIFY(!form1().isEnabled());
      // Another window in front, then the close box of Form1.
      app->form4().ShowDrawing({});
      QVERIFY(QTest::qWaitForWindowActive(&app->form4()));
      prompter->answers = {Answer::Yes};
      QVERIFY(!form1().close());
      QVERIFY2(prompter->asked.empty(), opener);
      QVERIFY(form1().isVisible());
      QVERIFY(open->isVisible());
      QVERIFY(!form1().isEnabled());
      QTRY_COMPARE(QApplication::activeWindow(), open);
      // Once the dialog lets Form1 go, the close box asks again.
      button(open, open == dialog() ? "CancelButton" : "cancel")->click();
      QVERIFY(form1().isEnabled());
      prompter->answers = {Answer::No};
      QVERIFY(!form1().close());
      QCOMPARE(prompter->asked.size(), size_t(1));
      QCOMPARE(prompter->asked[0].text, QString("ARE YOU SURE TO QUIT THIS PROGRAM"));
      QVERIFY(form1().isVisible());
      prompter->asked.clear();
      app->form4().hide();
    }
  }

  // END on the shape window enables Form1 while the file dialog is up: the
  // close box then asks as EXIT does, and Yes ends the program.
  void closeBoxOfAnEnabledForm1AsksWhileADialogIsUp() {
    Open("MENSAVEAS");
    app->form4().ShowDrawing({});
    button(&app->form4(), "Command1")->click();
    QVERIFY(form1().isEnabled());
    QVERIFY(app->form3().isVisible());
    prompter->answers = {Answer::Yes};
    form1().close();
    QCOMPARE(prompter->asked.size(), size_t(1));
    QCOMPARE(prompter->asked[0].text, QString("ARE YOU SURE TO QUIT THIS PROGRAM"));
    QVERIFY(!form1().isVisible());
    QVERIFY(!app->form3().isVisible());
  }
};

QTEST_MAIN(OwnedWindows)
#include "owned_windows_qtest.moc"
