// The windows a program shows over Form1: each stays above it (transient for
// it, the property view too) and usable while Form1 is disabled; Form1's
// close box, while the file dialog or the picker holds it disabled, only
// brings that dialog forward, minimised or not; Form1 made active while it
// takes no input passes the activation on to the window that does. Enter
// presses the focused button in every window.
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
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
    struct Owned {
      const char* name;
      QWidget* window;
      QWindow* owner;
    };
    const Owned windows[] = {{"Form3", &app->form3(), form1Window},
                             {"Dialog", dialog(), form1Window},
                             {"Form2", form2(), form1Window},
                             {"frmAbout", app->about(), form1Window}};
    for (const Owned& o : windows) {
      QVERIFY2(o.window, o.name);
      QVERIFY2(o.window->isWindow(), o.name);
      QCOMPARE(o.window->windowType(), Qt::Dialog);
      QCOMPARE(OwnerOf(o.window), o.owner);
      // Not a child of Form1: disabling Form1 does not disable it.
      QVERIFY2(!o.window->parentWidget(), o.name);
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
    // The property view outlives the picker: still Form1's after Cancel.
    button(dialog(), "CancelButton")->click();
    QVERIFY(form2()->isVisible());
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
    struct Case {
      const char* opener;
      bool minimised;  // by the window manager
    };
    const Case cases[] = {{"picker", false}, {"MENSAVEAS", false}, {"MENOPEN", false}, {"picker", true}, {"MENOPEN", true}};
    for (const auto& [opener, minimised] : cases) {
      QWidget* open = Open(opener);
      QVERIFY(open->isVisible());
      QVERIFY(!form1().isEnabled());
      // Another window in front, then the close box of Form1.
      app->form4().ShowDrawing({});
      QVERIFY(QTest::qWaitForWindowActive(&app->form4()));
      if (minimised) {
        open->showMinimized();
        QVERIFY(open->isMinimized());
      }
      prompter->answers = {Answer::Yes};
      QVERIFY(!form1().close());
      QVERIFY2(prompter->asked.empty(), opener);
      QVERIFY(form1().isVisible());
      QVERIFY(open->isVisible());
      QVERIFY2(!open->isMinimized(), opener);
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

  // Form1 made the active window while the file dialog or the picker holds
  // it disabled (a click on it, under a window manager that activates what
  // is clicked): the activation goes on to that dialog, raised over the
  // window in front of it. Form1 taking input keeps the activation.
  void activatingTheDisabledForm1PassesItToItsDialog() {
    ActivateForm1();
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), &form1());
    for (const char* opener : {"picker", "MENSAVEAS", "MENOPEN"}) {
      QWidget* open = Open(opener);
      QVERIFY2(QTest::qWaitForWindowActive(open), opener);
      app->form4().ShowDrawing({});
      QVERIFY2(QTest::qWaitForWindowActive(&app->form4()), opener);
      QTest::qWait(20);
      Activations activations(open);
      form1().activateWindow();
      QTRY_VERIFY2(QApplication::activeWindow() == open, opener);
      QTest::qWait(50);
      QVERIFY2(QApplication::activeWindow() == open, opener);
      QCOMPARE(activations.count, 1);
      app->form4().hide();
      button(open, open == dialog() ? "CancelButton" : "cancel")->click();
      QVERIFY(form1().isEnabled());
      ActivateForm1();
      QTest::qWait(50);
      QCOMPARE(QApplication::activeWindow(), &form1());
    }
  }

  // A window manager that gives Form1 the activation straight back each
  // time is not fought over: Form1 passes it on a few times (a double or a
  // triple click), then keeps it; a click a while later is passed on again.
  void anActivationGivenBackIsNotFoughtOver() {
    QWidget* open = Open("picker");
    QVERIFY(QTest::qWaitForWindowActive(open));
    QTest::qWait(20);
    Activations activations(open);
    // Given back three times; the fourth time Form1 keeps it.
    for (int round = 0; round < 4; ++round) {
      Activations form1Activations(&form1());
      form1().activateWindow();
      QTRY_COMPARE(form1Activations.count, 1);
      QTest::qWait(30);
    }
    QTest::qWait(100);
    QCOMPARE(activations.count, 3);
    QCOMPARE(QApplication::activeWindow(), &form1());
    QTest::qWait(1100);
    open->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), open);
    form1().activateWindow();
    QTRY_COMPARE(activations.count, 5);
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), open);
    button(open, "CancelButton")->click();
  }

  // A message box that is up takes the activation Form1 is given, whether
  // Form1 is disabled under a dialog or not.
  void activatingForm1UnderAMessageBoxPassesItToTheBox() {
    for (const char* opener : {"", "picker"}) {
      ActivateForm1();
      if (*opener) QVERIFY(QTest::qWaitForWindowActive(Open(opener)));
      QTest::qWait(20);
      QWidget* box = nullptr;
      bool form1WasActive = false, passed = false;
      QTimer::singleShot(0, this, [&] {
        box = QApplication::activeModalWidget();
        if (!box || !QTest::qWaitForWindowActive(box)) return;
        QTest::qWait(20);
        Activations form1Activations(&form1()), boxActivations(box);
        form1().activateWindow();
        form1WasActive = QTest::qWaitFor([&] { return form1Activations.count > 0; }, 2000);
        passed = QTest::qWaitFor([&] { return boxActivations.count > 0; }, 2000) &&
                 QApplication::activeWindow() == box;
        static_cast<QMessageBox*>(box)->done(QMessageBox::No);
      });
      DialogPrompter real;
      real.Ask(&form1(), "ARE YOU SURE?", "QUESTION BOX", Buttons::YesNo);
      QVERIFY2(box, opener);
      QVERIFY2(form1WasActive, opener);
      QVERIFY2(passed, opener);
      if (*opener) button(dialog(), "CancelButton")->click();
      QVERIFY(form1().isEnabled());
    }
  }

  // END on the shape window leaves Form1 disabled while the file dialog or
  // the picker is up: the close box still only brings the dialog forward,
  // and nothing can end the program under it.
  void endOnTheShapeWindowLeavesTheDialogInCharge() {
    for (const char* opener : {"picker", "MENSAVEAS"}) {
      QWidget* open = Open(opener);
      app->form4().ShowDrawing({});
      button(&app->form4(), "Command1")->click();
      QVERIFY(!form1().isEnabled());
      QVERIFY(open->isVisible());
      prompter->answers = {Answer::Yes};
      QVERIFY(!form1().close());
      QVERIFY2(prompter->asked.empty(), opener);
      QVERIFY(form1().isVisible());
      QVERIFY(open->isVisible());
      button(open, open == dialog() ? "CancelButton" : "cancel")->click();
      QVERIFY(form1().isEnabled());
      prompter->answers.clear();
    }
  }

  // Enter and the keypad's Enter press the button that has the focus, in
  // Form1, the picker, the file dialog, the About box and the shape window.
  void enterPressesTheFocusedButtonInEveryWindow() {
    struct Case {
      const char* opener;  // "" for Form1 itself
      const char* button;
    };
    const Case cases[] = {
        {"", "RUN"},           {"", "NEW"},
        {"", "EXIT"},          {"", "ABOUT"},
        {"", "show"},          {"", "Command1"},
        {"picker", "OKButton"}, {"picker", "CancelButton"},
        {"picker", "Command1"}, {"MENSAVEAS", "OK"},
        {"MENOPEN", "cancel"},  {"ABOUT", "cmdOK"},
        {"show", "Command1"},
    };
    for (const Case& c : cases) {
      for (auto [key, mods] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers()}, std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
        const QByteArray name = QByteArray(c.opener) + " " + c.button;
        QWidget* window = &form1();
        if (QByteArray(c.opener) == "ABOUT") {
          button(&form1(), "ABOUT")->click();
          window = app->about();
        } else if (QByteArray(c.opener) == "show") {
          button(&form1(), "show")->click();
          window = &app->form4();
        } else if (*c.opener) {
          window = Open(c.opener);
        }
        window->activateWindow();
        QTRY_VERIFY2(QApplication::activeWindow() == window, name.constData());
        QPushButton* b = button(window, c.button);
        QVERIFY2(b, name.constData());
        b->setFocus();
        QSignalSpy clicked(b, &QPushButton::clicked);
        QTest::keyClick(b, key, mods);
        QVERIFY2(clicked.count() == 1, name.constData());
        // Back to Form1 alone (NEW and EXIT were answered No).
        if (dialog()->isVisible()) button(dialog(), "CancelButton")->click();
        if (app->form3().isVisible()) button(&app->form3(), "cancel")->click();
        if (app->about()) app->about()->close();
        app->form4().hide();
        form2()->hide();
        QVERIFY2(form1().isEnabled(), name.constData());
        ActivateForm1();
      }
    }
    // RUN pressed with Enter ran.
    QVERIFY(results()->isVisible());
  }
};

QTEST_MAIN(OwnedWindows)
#include "owned_windows_qtest.moc"
