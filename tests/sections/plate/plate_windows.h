// A plate program on its real windows, for the window tests: started with a
// scripted prompter and the file dialog in a temporary folder.
#pragma once

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "application.h"
#include "form1.h"
#include "form3.h"
#include "form4.h"
#include "scripted_prompter.h"

namespace veltra::plate_test {

struct PlateWindows {
  std::unique_ptr<ScriptedPrompter> prompter;
  std::unique_ptr<Application> app;
  std::unique_ptr<QTemporaryDir> dir;

  // Returns false when Form1 never showed.
  bool Start(const ProgramSpec& spec) {
    prompter = std::make_unique<ScriptedPrompter>();
    app = std::make_unique<Application>(spec, prompter.get());
    app->Show();
    if (!QTest::qWaitForWindowExposed(&app->form1())) return false;
    dir = std::make_unique<QTemporaryDir>();
    app->form3().setFolder(dir->path());
    return true;
  }
  void Stop() {
    app.reset();
    prompter.reset();
    dir.reset();
  }

  QLineEdit* box(int n) { return app->form1().findChild<QLineEdit*>(QString("Text%1").arg(n)); }
  QPushButton* button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }
  QAction* action(const char* name) { return app->form1().findChild<QAction*>(name); }
  QListWidget* results() { return app->form1().findChild<QListWidget*>("RESULTS"); }
  QLineEdit* fileName() { return app->form3().findChild<QLineEdit*>("Text1"); }
  QByteArray ReadFile(const QString& name) {
    QFile f(dir->filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

}  // namespace veltra::plate_test
