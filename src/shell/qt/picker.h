// The profile picker Dialog and the property window Form2.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "program.h"

class QListWidget;
class QRadioButton;

namespace veltra {

class Form1;

class Form2 : public QWidget {
  Q_OBJECT
 public:
  explicit Form2(const ProgramSpec& spec);
  // Shows the lines above the other windows. Hidden until now, the window
  // first comes up at the program's place for it, or where the program
  // gives none, beside the picker `picker`; once shown it stays where the
  // user puts it.
  void ShowLines(const std::vector<std::string>& lines, const QWidget& picker);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QListWidget* list_;
  int typeSize_ = 0;  // pixels: the program's type
  std::optional<Point> place_;  // twips: the client area's top left corner
};

class PickerDialog : public QWidget {
  Q_OBJECT
 public:
  PickerDialog(Form1& form1, Form2& form2);

  // A select button's click: show the Dialog and disable Form1.
  void Open(const PickerButtonSpec& button);
  std::string selected() const;  // the designation of the selected option
  std::string picked() const { return picked_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Ok();
  void Cancel();
  void View();
  int Target() const;
  std::string Checked() const;  // the checked option's designation; "" when none is checked

  Form1& form1_;
  Form2& form2_;
  const PickerSpec& spec_;
  std::vector<QRadioButton*> options_;
  std::string picked_;
};

}  // namespace veltra
