// The window tests of the three-IPE and H-section programs drive one
// program's windows through these: start a session with its file dialog in a
// temporary folder, find controls by name, type, use the file dialog.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <utility>
#include <vector>

#include "application.h"
#include "form1.h"
#include "form3.h"
#include "form4.h"
#include "picker.h"
#include "scripted_prompter.h"

namespace veltra::ipe_test {

inline QStringList Lines(const Effects& effects) {
  QStringList lines;
  for (const Effect& e : effects)
    if (e.kind == Effect::Kind::AppendLine) lines << QString::fromStdString(e.text);
  return lines;
}

inline QStringList Items(QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

class ProgramWindows {
 protected:
  std::unique_ptr<ScriptedPrompter> prompter;
  std::unique_ptr<Application> app;
  std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();

  // A new session of the program, its file dialog in the test's folder.
  void Start(const ProgramSpec& spec) {
    app.reset();
    prompter = std::make_unique<ScriptedPrompter>();
    app = std::make_unique<Application>(spec, prompter.get());
    app->Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1()));
    app->form3().setFolder(dir->path());
  }
  // Ends the session; the next test gets a folder of its own.
  void Stop() {
    app.reset();
    prompter.reset();
    dir = std::make_unique<QTemporaryDir>();
  }

  Form1& form1() { return app->form1(); }
  QLineEdit* box(int n) { return form1().findChild<QLineEdit*>(QString("Text%1").arg(n)); }
  QPushButton* button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }
  QAction* action(const char* name) { return form1().findChild<QAction*>(name); }
  QListWidget* results() { return form1().findChild<QListWidget*>("RESULTS"); }
  bool saveFlag() { return form1().findChild<QCheckBox*>("SAVE")->isChecked(); }
  QWidget* dialog() { return app->dialog(); }
  QRadioButton* option(int k) { return dialog()->findChild<QRadioButton*>(QString("Option1_%1").arg(k)); }

  void Type(const std::vector<std::pair<int, const char*>>& texts) {
    for (auto [n, t] : texts) box(n)->setText(t);
  }
  void ActivateForm1() {
    form1().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form1()));
  }
  // OK in the file dialog that the menu entry opens, with the name typed.
  void FileDialog(const char* menu, const char* name) {
    action(menu)->trigger();
    QVERIFY(app->form3().isVisible());
    app->form3().findChild<QLineEdit*>("Text1")->setText(name);
    button(&app->form3(), "OK")->click();
  }
  void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile f(dir->filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray ReadFile(const QString& name) {
    QFile f(dir->filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

}  // namespace veltra::ipe_test
