// What only a real X server with a window manager shows: the owner that the
// window manager is told for each dialog (WM_TRANSIENT_FOR), the stacking it
// keeps when the disabled Form1 is raised, the menu keys in boxes whose X11
// key bindings would take some of them (Ctrl+E is end of line there), and
// the focus given back after a dialog. Starts its own Xvfb and openbox;
// skipped (exit code 77) where either is not installed.
#include <xcb/xcb.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "program_window.h"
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
         {{"Dialog", dialog(), &form1()}, {"Form2", form2(), dialog()}},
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
