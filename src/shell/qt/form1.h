// The program's main window, built from its description.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

#include "program.h"
#include "prompter.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QAction;
class QKeyEvent;

namespace veltra {

class Form3;
class Form4;
class AboutBox;
class PickerDialog;
class Form2;

class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  Form1(const ProgramSpec& spec, Prompter& prompter);

  // The other windows, wired in by the application after they are loaded.
  void Attach(Form3* form3, Form4* form4, std::function<void()> showAbout, PickerDialog* picker);

  const ProgramSpec& spec() const { return spec_; }
  Prompter& prompter() { return prompter_; }

  QLineEdit* box(int number) const;
  Boxes Texts() const;
  void SetText(int number, const std::string& text);
  QListWidget* results() const { return results_; }
  bool saveFlag() const;
  void setSaveFlag(bool set);

  // A message box with the program's title where the message has none.
  Answer Ask(const std::string& text, const std::string& title, Buttons buttons);

  // The operations the frame and the dialogs call.
  void RN();
  void NW();
  void ED();
  void saveas();
  void OpenFile();
  void SaveCommand();
  void ShowShape();
  void Play(const Effects& effects);

  // The file dialog and the picker hold Form1 disabled while they are up.
  // HoldFor disables it and keeps the control that had the focus; Release
  // enables it and gives that control the focus back.
  void HoldFor(QWidget* dialog);
  void Release();
  // What the shape window's END and load do: enable Form1, unless a window
  // that holds it is up.
  void EnableUnlessHeld();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Do(Command c);
  void BuildMenus();
  bool BringDialogForward();  // raises the file dialog and the picker where up; false when neither is
  bool IsMenuKey(const QKeyEvent* key) const;
  // The window that takes the input while Form1 takes none: a message box
  // that is up, else the dialog that holds Form1 disabled; null when
  // neither is up.
  QWidget* InputWindow() const;
  // Form1 made the active window while it takes no input (a click on it,
  // the window manager's choice): the activation goes on to InputWindow.
  void PassActivationOn();

  ProgramSpec spec_;
  Prompter& prompter_;
  std::map<int, QLineEdit*> boxes_;
  QListWidget* results_ = nullptr;
  QCheckBox* save_ = nullptr;
  Form3* form3_ = nullptr;
  Form4* form4_ = nullptr;
  PickerDialog* picker_ = nullptr;
  std::function<void()> showAbout_;
  std::vector<QAction*> menuKeys_;  // the enabled menu entries with a key
  QPointer<QWidget> holder_;        // the dialog that holds Form1 disabled
  QPointer<QWidget> refocus_;       // the control that had the focus before
  bool quitting_ = false;
  bool passing_ = false;            // an activation waits to be passed on
  QElapsedTimer passes_;            // since the first of the latest passes on
  int passCount_ = 0;               // passes on since then
};

}  // namespace veltra
