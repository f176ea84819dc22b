// What only a real X server with a window manager shows: the owner that the
// window manager is told for each dialog (WM_TRANSIENT_FOR), the stacking it
// keeps when the disabled Form1 is raised, the property view beside the
// picker and above Form1 whatever the user does with the picker and Form1,
// a click on the disabled Form1 that leaves the keyboard with the dialog,
// the menu keys in boxes whose X11 key bindings would take some of them
// (Ctrl+E is end of line there), and the focus given back after a dialog.
// Starts its own Xvfb and openbox; skipped (exit code 77) where either is
// not installed. The checks that click as a user does need xdotool and are
// skipped without it.
#include <xcb/xcb.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "angles_four_plates.h"
#include "program_window.h"
#include "prompter.h"
#include "two_ipe.h"

using namespace veltra;
using namespace veltra::window_test;

namespace {

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, strlen(name), name), nullptr);
  xcb_atom_t atom = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  free(r);
  return atom;
}

// The windows a property of `window` lists (WM_TRANSIENT_FOR holds one).
std::vector<xcb_window_t> Windows(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
  xcb_get_property_reply_t* r =
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_WINDOW, 0, 1024), nullptr);
  std::vector<xcb_window_t> windows;
  if (r && r->format == 32) {
    auto* v = static_cast<xcb_window_t*>(xcb_get_property_value(r));
    windows.assign(v, v + xcb_get_property_value_length(r) / 4);
  }
  free(r);
  return windows;
}

// Whether the window manager has started: it names its check window on the root.
bool WindowManagerUp(const QByteArray& display) {
  xcb_connection_t* c = xcb_connect(display.constData(), nullptr);
  bool up = false;
  if (!xcb_connection_has_error(c)) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    up = !Windows(c, root, Atom(c, "_NET_SUPPORTING_WM_CHECK")).empty();
  }
  xcb_disconnect(c);
  return up;
}

}  // namespace

class X11Windows : public QObject, ProgramWindow {
  Q_OBJECT

  static xcb_window_t Id(QWidget* w) { return static_cast<xcb_window_t>(w->winId()); }
  static xcb_window_t OwnerOf(QWidget* w) {
    const std::vector<xcb_window_t> owner = Windows(Connection(), Id(w), XCB_ATOM_WM_TRANSIENT_FOR);
    return owner.empty() ? 0 : owner.front();
  }
  // Client windows from the bottom of the stack to the top, as the window
  // manager keeps them.
  static std::vector<xcb_window_t> Stacking() {
    xcb_connection_t* c = Connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    return Windows(c, root, Atom(c, "_NET_CLIENT_LIST_STACKING"));
  }
  static int Level(QWidget* w) {
    const std::vector<xcb_window_t> stack = Stacking();
    auto it = std::find(stack.begin(), stack.end(), Id(w));
    return it == stack.end() ? -1 : static_cast<int>(it - stack.begin());
  }
  // The window the window manager has made active.
  static xcb_window_t Active() {
    xcb_connection_t* c = Connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::vector<xcb_window_t> active = Windows(c, root, Atom(c, "_NET_ACTIVE_WINDOW"));
    return active.empty() ? 0 : active.front();
  }
  static bool CanClick() { return !QStandardPaths::findExecutable("xdotool").isEmpty(); }
  // A point of `w`'s client area, on the screen, that no other window shown
  // covers, frame included.
  static QPoint Uncovered(QWidget* w) {
    const QRect client = w->geometry();
    for (int y = client.bottom() - 8; y > client.top(); y -= 16)
      for (int x = client.left() + 8; x < client.right(); x += 16) {
        const QPoint p(x, y);
        bool covered = false;
        for (QWidget* other : QApplication::topLevelWidgets())
          covered = covered || (other != w && other->isVisible() && other->frameGeometry().contains(p));
        if (!covered) return p;
      }
    return QPoint(-1, -1);
  }
  // A user's click with the first button at a point of the screen, as the
  // window manager sees it; false when it could not be made.
  static bool Click(const QPoint& at) {
    if (at.x() < 0) return false;
    const int code =
        QProcess::execute("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    QTest::qWait(300);
    return code == 0;
  }
  // Typing as the user does, into whichever window has the keyboard.
  static bool TypeKeys(const QString& text) {
    const int code = QProcess::execute("xdotool", {"type", "--delay", "30", text});
    QTest::qWait(200);
    return code == 0;
  }
  // Qt and the window manager agree that `w` is the active window.
  static bool IsActive(QWidget* w) { return QApplication::activeWindow() == w && Active() == Id(w); }

 private slots:
  void init() { QVERIFY(Start(TwoIpeProgram())); }
  void cleanup() { Stop(); }

  // Each dialog names its owner to the window manager while it is up, and
  // stays above it when the disabled Form1 is raised: the file dialog, then
  // the picker with the property view it shows.
  void dialogsNameTheirOwnerAndStayAboveIt() {
    struct Owned {
      const char* name;
      QWidget* window;
      QWidget* owner;
    };
    struct Round {
      std::function<void()> open;
      std::vector<Owned> windows;
      std::function<void()> close;
    };
    const Round rounds[] = {
        {[this] { action("MENSAVEAS")->trigger(); },
         {{"Form3", &app->form3(), &form1()}},
         [this] { button(&app->form3(), "cancel")->click(); }},
        {[this] {
           button(&form1(), "Command1")->click();
           button(dialog(), "Command1")->click();
         },
         {{"Dialog", dialog(), &form1()}, {"Form2", form2(), &form1()}},
         [this] {
           button(dialog(), "CancelButton")->click();
           form2()->close();
         }},
    };
    for (const Round& r : rounds) {
      r.open();
      QVERIFY(!form1().isEnabled());
      for (const Owned& o : r.windows) {
        QVERIFY2(QTest::qWaitForWindowExposed(o.window), o.name);
        QTRY_COMPARE(OwnerOf(o.window), Id(o.owner));
        QTRY_VERIFY2(Level(o.window) >= 0, o.name);
      }
      form1().raise();
      QTest::qWait(300);
      for (const Owned& o : r.windows) QVERIFY2(Level(o.window) > Level(&form1()), o.name);
      r.close();
      QVERIFY(form1().isEnabled());
    }
  }

  // The property view comes up beside the picker, clear of its frame and
  // inside the screen, in a program that leaves its place to the window
  // system; it stays above Form1 after Cancel, after a click on Form1 and
  // when the picker opens again; each View Properties shows it above the
  // other windows.
  void propertyViewBesideThePickerAndAboveForm1() {
    QVERIFY(Start(AnglesFourPlatesProgram()));
    QPushButton* select = SelectButtons().front();
    select->click();
    QVERIFY(QTest::qWaitForWindowExposed(dialog()));
    button(dialog(), "Command1")->click();
    QVERIFY(QTest::qWaitForWindowExposed(form2()));
    QTRY_VERIFY(Level(form2()) > Level(dialog()));
    // The window manager's frames, once it has drawn them.
    QTRY_VERIFY(form2()->frameGeometry() != form2()->geometry());
    QVERIFY(!form2()->frameGeometry().intersects(dialog()->frameGeometry()));
    QVERIFY(dialog()->screen()->availableGeometry().contains(form2()->frameGeometry()));
    button(dialog(), "CancelButton")->click();
    QVERIFY(form1().isEnabled());
    QTRY_VERIFY(form2()->isVisible() && Level(form2()) > Level(&form1()));
    if (CanClick()) {
      QVERIFY(Click(Uncovered(&form1())));
      QTRY_VERIFY(IsActive(&form1()));
      QTest::qWait(200);
      QVERIFY(Level(form2()) > Level(&form1()));
    }
    select->click();
    QVERIFY(QTest::qWaitForWindowExposed(dialog()));
    QTest::qWait(200);
    QVERIFY(Level(form2()) > Level(&form1()));
    QVERIFY(Level(dialog()) > Level(&form1()));
    // The picker in front of the property view; View Properties brings it
    // over the picker.
    dialog()->raise();
    QTRY_VERIFY(Level(dialog()) > Level(form2()));
    button(dialog(), "Command1")->click();
    QTRY_VERIFY(Level(form2()) > Level(dialog()));
    button(dialog(), "CancelButton")->click();
  }

  // A click on the disabled Form1 leaves the file dialog, the picker or a
  // message box the active window, raised, and the keys typed next go where
  // they went before the click; it stays so, nobody taking it back.
  void clickOnTheDisabledForm1LeavesTheDialogActive() {
    if (!CanClick()) QSKIP("clicking as a user does needs xdotool");
    struct Opener {
      const char* name;
      std::function<QWidget*()> open;
      const char* cancel;
    };
    const Opener openers[] = {
        {"SAVE AS",
         [this] {
           action("MENSAVEAS")->trigger();
           return &app->form3();
         },
         "cancel"},
        {"picker",
         [this] {
           button(&form1(), "Command1")->click();
           return dialog();
         },
         "CancelButton"},
    };
    for (const Opener& o : openers) {
      QWidget* open = o.open();
      QVERIFY2(QTest::qWaitForWindowActive(open), o.name);
      QTRY_VERIFY2(IsActive(open), o.name);
      if (open == &app->form3()) {
        fileName()->setFocus();
        fileName()->setText("SECTION");
      }
      Activations activations(open);
      QVERIFY2(Click(Uncovered(&form1())), o.name);
      QTRY_VERIFY2(IsActive(open), o.name);
      QVERIFY2(Level(open) > Level(&form1()), o.name);
      // Nothing takes the activation back a while later.
      QTest::qWait(700);
      QVERIFY2(IsActive(open), o.name);
      QVERIFY2(activations.count <= 2, o.name);
      if (open == &app->form3()) {
        QVERIFY(TypeKeys("AB"));
        QCOMPARE(fileName()->text(), QString("SECTIONAB"));
      }
      button(open, o.cancel)->click();
      QVERIFY2(form1().isEnabled(), o.name);
      QTRY_VERIFY2(IsActive(&form1()), o.name);
    }
    // A message box over the picker.
    button(&form1(), "Command1")->click();
    QVERIFY(QTest::qWaitForWindowActive(dialog()));
    bool clicked = false, boxActive = false;
    QTimer::singleShot(0, this, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box || !QTest::qWaitFor([&] { return IsActive(box); }, 5000)) return;
      clicked = Click(Uncovered(&form1()));
      boxActive = QTest::qWaitFor([&] { return IsActive(box); }, 5000);
      QTest::qWait(300);
      boxActive = boxActive && IsActive(box);
      static_cast<QMessageBox*>(box)->done(QMessageBox::No);
    });
    DialogPrompter real;
    real.Ask(&form1(), "ARE YOU SURE?", "QUESTION BOX", Buttons::YesNo);
    QVERIFY(clicked);
    QVERIFY(boxActive);
    button(dialog(), "CancelButton")->click();
  }

  // Every menu key from a box and from the locked designation box.
  void menuKeysWorkInTheBoxes() { ExpectMenuKeysWorkInTheBoxes(); }

  void focusComesBackAfterADialog() { ExpectFocusBackAfterADialog(); }
};

// Starts Xvfb on a free display and openbox on it, runs the tests there
// through Qt's X11 platform, and ends both. Where the two cannot be started
// (or not within a minute on a busy machine) the checks are skipped.
int main(int argc, char** argv) {
  const QString xvfb = QStandardPaths::findExecutable("Xvfb");
  const QString openbox = QStandardPaths::findExecutable("openbox");
  if (xvfb.isEmpty() || openbox.isEmpty()) {
    std::puts("SKIP: these checks need Xvfb and openbox");
    return 77;
  }
  QDeadlineTimer deadline(60000);
  QProcess server;
  // -displayfd 1: the server writes the display number it took to its output.
  server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
  QByteArray number;
  while (!number.contains('\n') && server.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
    number += server.readAllStandardOutput();
  if (number.trimmed().isEmpty()) {
    std::puts("SKIP: Xvfb did not start");
    return 77;
  }
  const QByteArray display = ":" + number.trimmed();
  qputenv("DISPLAY", display);
  qputenv("QT_QPA_PLATFORM", "xcb");
  // The window manager, started again where it gave up on a server that was
  // slow to answer.
  QProcess manager;
  bool up = false;
  while (!(up = WindowManagerUp(display)) && !deadline.hasExpired()) {
    if (manager.state() == QProcess::NotRunning) {
      manager.start(openbox, {"--sm-disable"});
      manager.waitForStarted();
    }
    manager.waitForFinished(100);
  }
  int result = 77;
  if (up) {
    QApplication app(argc, argv);
    X11Windows test;
    result = QTest::qExec(&test, argc, argv);
  } else {
    std::puts("SKIP: openbox did not start");
  }
  manager.terminate();
  manager.waitForFinished(5000);
  server.terminate();
  server.waitForFinished(5000);
  return result;
}

#include "x11_windows_xtest.moc"
