// A section program on its real windows, for the window tests: a session
// started with a scripted prompter and its file dialog in a temporary folder,
// controls found by name, texts typed, the file dialog used, files written
// and read in that folder, and RESULTS listed.
#pragma once

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "about.h"
#include "application.h"
#include "form1.h"
#include "form3.h"
#include "form4.h"
#include "picker.h"
#include "program.h"
#include "render.h"
#include "scripted_prompter.h"

namespace veltra::window_test {

// The lines a run appends to RESULTS, in order.
inline QStringList Lines(const Effects& effects) {
  QStringList lines;
  for (const Effect& e : effects)
    if (e.kind == Effect::Kind::AppendLine) lines << QString::fromStdString(e.text);
  return lines;
}

// The texts a list shows, top to bottom.
inline QStringList Items(QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

class ProgramWindow {
 protected:
  std::unique_ptr<ScriptedPrompter> prompter;
  std::unique_ptr<Application> app;
  std::unique_ptr<QTemporaryDir> dir;

  // A new session of the program, its file dialog in the test's folder (the
  // same folder for every session until Stop). False when Form1 never showed.
  bool Start(const ProgramSpec& spec) {
    app.reset();
    prompter = std::make_unique<ScriptedPrompter>();
    app = std::make_unique<Application>(spec, prompter.get());
    app->Show();
    if (!QTest::qWaitForWindowExposed(&form1())) return false;
    if (!dir) dir = std::make_unique<QTemporaryDir>();
    app->form3().setFolder(dir->path());
    return true;
  }
  // Ends the session; the next test gets a folder of its own.
  void Stop() {
    app.reset();
    prompter.reset();
    dir.reset();
  }

  Form1& form1() { return app->form1(); }
  QLineEdit* box(int n) { return form1().findChild<QLineEdit*>(QString("Text%1").arg(n)); }
  QPushButton* button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }
  QAction* action(const char* name) { return form1().findChild<QAction*>(name); }
  QListWidget* results() { return form1().findChild<QListWidget*>("RESULTS"); }
  bool saveFlag() { return form1().findChild<QCheckBox*>("SAVE")->isChecked(); }
  // The name box of the file dialog.
  QLineEdit* fileName() { return app->form3().findChild<QLineEdit*>("Text1"); }
  // The picker Dialog, one of its option buttons, and the property view.
  QWidget* dialog() { return app->dialog(); }
  QRadioButton* option(int k) { return dialog()->findChild<QRadioButton*>(QString("Option1_%1").arg(k)); }
  QWidget* form2() { return static_cast<QWidget*>(app->form2()); }
  QListWidget* list1() { return form2()->findChild<QListWidget*>("List1"); }

  // The click of a picker's opener on Form1: the Dialog shows and Form1 is
  // disabled.
  void OpenPicker(const char* opener) {
    button(&form1(), opener)->click();
    QVERIFY(dialog()->isVisible());
    QVERIFY(!form1().isEnabled());
  }

  // The `closer` of a pick that leaves the Dialog by its close box.
  static constexpr const char* kCloseBox = nullptr;

  // A pick: the picker that `opener` opens, option k chosen and the Dialog
  // left with `closer` (its OK or Cancel button, or kCloseBox); the Dialog hides and Form1 is enabled again.
  void Pick(const char* opener, int k, const char* closer = "OKButton") {
    OpenPicker(opener);
    Choose(k, closer);
  }
  // The second half of a pick, on a Dialog already open.
  void Choose(int k, const char* closer = "OKButton") {
    option(k)->click();
    if (closer)
      button(dialog(), closer)->click();
    else
      dialog()->close();
    QVERIFY(!dialog()->isVisible());
    QVERIFY(form1().isEnabled());
  }

  // "View Properties" on option k of the picker that `opener` opens: Form2
  // shows the row under its title while the Dialog stays up over a disabled
  // Form1.
  void ViewProperties(const char* opener, int k) {
    OpenPicker(opener);
    option(k)->click();
    button(dialog(), "Command1")->click();
    QVERIFY(form2()->isVisible());
    QCOMPARE(form2()->windowTitle(), QString("SINGLE SECTION PROPERTY"));
    QVERIFY(dialog()->isVisible());
    QVERIFY(!form1().isEnabled());
  }

  // RESULTS shows and lists what the program's run gives for the boxes as
  // they stand.
  void ExpectTheReportOfTheBoxes() {
    QVERIFY(results()->isVisible());
    QCOMPARE(Items(results()), Lines(form1().spec().run(form1().Texts())));
  }
  void ExpectRunListsTheReport() {
    button(&form1(), "RUN")->click();
    ExpectTheReportOfTheBoxes();
  }

  // One message box so far, with this text and title.
  void ExpectOneMessage(const QString& text, const QString& title) {
    QCOMPARE(prompter->asked.size(), size_t(1));
    QCOMPARE(prompter->asked[0].text, text);
    QCOMPARE(prompter->asked[0].title, title);
  }

  // NEW answered No: it asks once, with Yes and No, titled WARNING!!.
  void NewAnsweredNo(const char* question) {
    prompter->asked.clear();
    button(&form1(), "NEW")->click();  // unscripted, the prompter answers No
    ExpectOneMessage(question, "WARNING!!");
    QCOMPARE(prompter->asked[0].buttons, Buttons::YesNo);
  }
  void NewAnsweredYes() {
    prompter->answers.push_back(Answer::Yes);
    button(&form1(), "NEW")->click();
  }

  // SHOW SHAPE: Form4 shows the program's drawing of the boxes and Form1
  // stays enabled; the shape window is saved as the render `render`.
  void ExpectShowShapeDraws(const QString& render) {
    button(&form1(), "show")->click();
    QVERIFY(app->form4().isVisible());
    QVERIFY(form1().isEnabled());
    const Drawing expected = form1().spec().draw(form1().Texts());
    QCOMPARE(app->form4().drawing().extent, expected.extent);
    QVERIFY(app->form4().drawing().items == expected.items);
    QVERIFY(QTest::qWaitForWindowExposed(&app->form4()));
    SaveRender(&app->form4(), render);
  }

  // Keys of the focus ring: each step's key (with its modifiers) pressed in
  // box `from` leaves the focus in box `to`.
  struct FocusStep {
    int from;
    int key;
    int to;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
  };
  void ExpectFocusSteps(const std::vector<FocusStep>& steps) {
    for (const FocusStep& s : steps) {
      box(s.from)->setFocus();
      QTest::keyClick(box(s.from), static_cast<Qt::Key>(s.key), s.mods);
      QVERIFY2(box(s.to)->hasFocus(), qPrintable(QString("from Text%1 key %2").arg(s.from).arg(s.key)));
    }
  }

  void Type(const std::vector<std::pair<int, const char*>>& texts) {
    for (auto [n, t] : texts) box(n)->setText(t);
  }
  // Form1 the active window (a window it owns being active is not enough).
  void ActivateForm1() {
    form1().activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == &form1());
  }
  // OK in the file dialog that the menu entry opens, with the name typed.
  void FileDialog(const char* menu, const char* name) {
    action(menu)->trigger();
    QVERIFY(app->form3().isVisible());
    fileName()->setText(name);
    button(&app->form3(), "OK")->click();
  }
  // SAVE AS named `name`: the dialog hides, `file` holds `bytes` and SAVE is
  // set.
  void ExpectSavedAs(const char* name, const QString& file, const QByteArray& bytes) {
    FileDialog("MENSAVEAS", name);
    QVERIFY(!app->form3().isVisible());
    QCOMPARE(ReadFile(file), bytes);
    QVERIFY(saveFlag());
  }
  // OPEN of a file that reads: the dialog hides and Form1 is enabled again.
  void OpenFile(const char* name) {
    FileDialog("MENOPEN", name);
    QVERIFY(!app->form3().isVisible());
    QVERIFY(form1().isEnabled());
  }
  void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile f(dir->filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // The bytes of a file in the test's folder; empty when it cannot be read.
  QByteArray ReadFile(const QString& name) {
    QFile f(dir->filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // ---- What every program's windows do alike ----

  // The select buttons on Form1, by name; none in the plate programs.
  std::vector<QPushButton*> SelectButtons() {
    std::vector<QPushButton*> buttons;
    if (form1().spec().picker)
      for (const PickerButtonSpec& b : form1().spec().picker->buttons) buttons.push_back(button(&form1(), b.name.c_str()));
    return buttons;
  }

  // The windows that open over another are dialog windows that the window
  // system keeps above their owner, with a close box and neither a minimise
  // nor a maximise button: the file dialog and the picker over Form1, the
  // property view over the picker. Each is checked while it is up.
  void ExpectDialogsAboveTheirOwners() {
    auto expectOwned = [](QWidget* w, QWidget* owner) {
      QVERIFY(w->isVisible());
      const QByteArray name = w->objectName().toUtf8();
      QVERIFY2(w->windowType() == Qt::Dialog, name.constData());
      QVERIFY2(w->windowHandle() && w->windowHandle()->transientParent() == owner->windowHandle(), name.constData());
      const Qt::WindowFlags flags = w->windowFlags();
      QVERIFY2(flags & Qt::WindowCloseButtonHint, name.constData());
      QVERIFY2(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)), name.constData());
    };
    for (const char* menu : {"MENSAVEAS", "MENOPEN"}) {
      action(menu)->trigger();
      expectOwned(&app->form3(), &form1());
      button(&app->form3(), "cancel")->click();
    }
    for (QPushButton* opener : SelectButtons()) {
      opener->click();
      expectOwned(dialog(), &form1());
      button(dialog(), "Command1")->click();
      expectOwned(form2(), dialog());
      button(dialog(), "CancelButton")->click();
      form2()->close();
    }
  }

  // Every menu key works with the focus in a box, also where the box could
  // take the key as an editing key of its own: from the first box that can
  // be typed into and from each locked box.
  void ExpectMenuKeysWorkInTheBoxes() {
    std::vector<int> boxes;
    for (const TextBoxSpec& b : form1().spec().boxes)
      if (b.locked || boxes.empty()) boxes.push_back(b.number);
    for (QAction* a : form1().findChildren<QAction*>()) {
      if (a->shortcut().isEmpty() || !a->isEnabled()) continue;
      for (int n : boxes) {
        ActivateForm1();
        box(n)->setFocus();
        QSignalSpy triggered(a, &QAction::triggered);
        QTest::keySequence(box(n), a->shortcut());
        QVERIFY2(triggered.count() == 1,
                 qPrintable(QString("%1 in Text%2").arg(a->shortcut().toString()).arg(n)));
        // Leave what the command opened (NEW and EXIT are answered No).
        if (app->form3().isVisible()) button(&app->form3(), "cancel")->click();
        if (app->about()) app->about()->close();
        QVERIFY(form1().isEnabled());
      }
    }
  }

  // END on the shape window leaves Form1 disabled while the file dialog or
  // the picker is up; the dialog's own buttons enable it.
  void ExpectEndLeavesADialogInCharge() {
    struct Opener {
      QString name;
      std::function<void()> open;
      QWidget* window;
      const char* cancel;
    };
    std::vector<Opener> openers = {
        {"OPEN", [this] { action("MENOPEN")->trigger(); }, &app->form3(), "cancel"},
        {"SAVE AS", [this] { action("MENSAVEAS")->trigger(); }, &app->form3(), "cancel"},
    };
    for (QPushButton* b : SelectButtons()) openers.push_back({b->objectName(), [b] { b->click(); }, dialog(), "CancelButton"});
    for (const Opener& o : openers) {
      const QByteArray name = o.name.toUtf8();
      button(&form1(), "show")->click();
      QVERIFY(app->form4().isVisible());
      o.open();
      QVERIFY2(!form1().isEnabled(), name.constData());
      button(&app->form4(), "Command1")->click();
      QVERIFY2(!app->form4().isVisible(), name.constData());
      QVERIFY2(!form1().isEnabled(), name.constData());
      QVERIFY2(o.window->isVisible(), name.constData());
      button(o.window, o.cancel)->click();
      QVERIFY2(form1().isEnabled(), name.constData());
    }
  }

  // After the file dialog or the picker, the focus is back in the control
  // of Form1 that had it when the dialog opened, however the dialog was left.
  void ExpectFocusBackAfterADialog() {
    struct Way {
      QString name;
      std::function<void()> open;
      std::function<void()> leave;
    };
    Form3& form3 = app->form3();
    std::vector<Way> ways = {
        {"SAVE AS, OK", [this] { action("MENSAVEAS")->trigger(); },
         [this, &form3] {
           fileName()->setText("FOCUS");
           button(&form3, "OK")->click();
         }},
        {"OPEN, CANCEL", [this] { action("MENOPEN")->trigger(); }, [this, &form3] { button(&form3, "cancel")->click(); }},
        {"SAVE AS, close box", [this] { action("MENSAVEAS")->trigger(); }, [&form3] { form3.close(); }},
    };
    for (QPushButton* b : SelectButtons()) {
      for (const char* closer : {"OKButton", "CancelButton"})
        ways.push_back({b->objectName() + ", " + closer, [b] { b->click(); }, [this, closer] { button(dialog(), closer)->click(); }});
      ways.push_back({b->objectName() + ", close box", [b] { b->click(); }, [this] { dialog()->close(); }});
    }
    // A box that is not the first one: the window's first control is where
    // the focus would go if it were not given back.
    QLineEdit* had = box(form1().spec().boxes.back().number);
    for (const Way& w : ways) {
      const QByteArray name = w.name.toUtf8();
      ActivateForm1();
      had->setFocus();
      QVERIFY2(had->hasFocus(), name.constData());
      w.open();
      QVERIFY2(!form1().isEnabled(), name.constData());
      w.leave();
      QVERIFY2(form1().isEnabled(), name.constData());
      QCOMPARE(form1().focusWidget(), static_cast<QWidget*>(had));
      // The window system makes Form1 the active window again.
      ActivateForm1();
      QVERIFY2(had->hasFocus(), name.constData());
    }
  }

  // Tab goes from each designation box to the select button that fills it,
  // and Shift+Tab back.
  void ExpectSelectButtonsFollowTheirBoxes() {
    ActivateForm1();
    for (const PickerButtonSpec& b : form1().spec().picker->buttons) {
      QPushButton* select = button(&form1(), b.name.c_str());
      box(b.target)->setFocus();
      QTest::keyClick(box(b.target), Qt::Key_Tab);
      QVERIFY2(select->hasFocus(), b.name.c_str());
      QTest::keyClick(select, Qt::Key_Backtab, Qt::ShiftModifier);
      QVERIFY2(box(b.target)->hasFocus(), b.name.c_str());
    }
  }
};

}  // namespace veltra::window_test
