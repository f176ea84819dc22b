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

// Counts the times a window is made the active window.
struct Activations : QObject {
  explicit Activations(QWidget* w) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::WindowActivate) ++count;
    return false;
  }
  int count = 0;
};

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
  bool Start(const ProgramSpec& spec);
  // Ends the session; the next test gets a folder of its own.
  void Stop();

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
  void OpenPicker(const char* opener);

  // The `closer` of a pick that leaves the Dialog by its close box.
  static constexpr const char* kCloseBox = nullptr;

  // A pick: the picker that `opener` opens, option k chosen and the Dialog
  // left with `closer` (its OK or Cancel button, or kCloseBox); the Dialog hides and Form1 is enabled again.
  void Pick(const char* opener, int k, const char* closer = "OKButton");
  // The second half of a pick, on a Dialog already open.
  void Choose(int k, const char* closer = "OKButton");

  // "View Properties" on option k of the picker that `opener` opens: Form2
  // shows the row under its title while the Dialog stays up over a disabled
  // Form1.
  void ViewProperties(const char* opener, int k);

  // RESULTS shows and lists what the program's run gives for the boxes as
  // they stand.
  void ExpectTheReportOfTheBoxes();
  void ExpectRunListsTheReport();

  // One message box so far, with this text and title.
  void ExpectOneMessage(const QString& text, const QString& title);

  // NEW answered No: it asks once, with Yes and No, titled WARNING!!.
  void NewAnsweredNo(const char* question);
  void NewAnsweredYes();

  // SHOW SHAPE: Form4 shows the program's drawing of the boxes and Form1
  // stays enabled; the shape window is saved as the render `render`.
  void ExpectShowShapeDraws(const QString& render);

  // Keys of the focus ring: each step's key (with its modifiers) pressed in
  // box `from` leaves the focus in box `to`.
  struct FocusStep {
    int from;
    int key;
    int to;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
  };
  void ExpectFocusSteps(const std::vector<FocusStep>& steps);

  void Type(const std::vector<std::pair<int, const char*>>& texts);
  // Form1 the active window (a window it owns being active is not enough).
  void ActivateForm1();
  // OK in the file dialog that the menu entry opens, with the name typed.
  void FileDialog(const char* menu, const char* name);
  // SAVE AS named `name`: the dialog hides, `file` holds `bytes` and SAVE is
  // set.
  void ExpectSavedAs(const char* name, const QString& file, const QByteArray& bytes);
  // OPEN of a file that reads: the dialog hides and Form1 is enabled again.
  void OpenFile(const char* name);
  void WriteFile(const QString& name, const QByteArray& bytes);
  // The bytes of a file in the test's folder; empty when it cannot be read.
  QByteArray ReadFile(const QString& name);

  // ---- What every program's windows do alike ----

  // The select buttons on Form1, by name; none in the plate programs.
  std::vector<QPushButton*> SelectButtons();

  // The windows that open over another are dialog windows that the window
  // system keeps above their owner, with a close box and neither a minimise
  // nor a maximise button: the file dialog, the picker and the property view
  // over Form1 (the property view also once the picker is left). Each is
  // checked while it is up.
  void ExpectDialogsAboveTheirOwners();

  // Every menu key works with the focus in a box, also where the box could
  // take the key as an editing key of its own: from the first box that can
  // be typed into and from each locked box.
  void ExpectMenuKeysWorkInTheBoxes();

  // END on the shape window leaves Form1 disabled while the file dialog or
  // the picker is up; the dialog's own buttons enable it.
  void ExpectEndLeavesADialogInCharge();

  // After the file dialog or the picker, the focus is back in the control
  // of Form1 that had it when the dialog opened, however the dialog was left.
  void ExpectFocusBackAfterADialog();

  // Tab goes from each designation box to the select button that fills it,
  // and Shift+Tab back.
  void ExpectSelectButtonsFollowTheirBoxes();
};

}  // namespace veltra::window_test
