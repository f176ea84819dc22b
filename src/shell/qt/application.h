// A program's windows: Form1 built from the program's description, with the
// file dialog, the shape window, the About box and, in the profile programs,
// the picker and the property view.
#pragma once

#include <memory>

#include "program.h"
#include "prompter.h"

namespace veltra {

class Form1;
class Form2;
class Form3;
class Form4;
class AboutBox;
class PickerDialog;

class Application {
 public:
  // Loads every window (Form1's start-up steps); shows none. Uses prompter
  // for every message box, or real ones when it is null.
  explicit Application(const ProgramSpec& spec, Prompter* prompter = nullptr);
  ~Application();

  Form1& form1();
  Form3& form3();
  Form4& form4();
  AboutBox* about();           // null while unloaded
  PickerDialog* dialog();      // null in programs without a picker
  Form2* form2();              // null in programs without a picker
  const ProgramSpec& spec() const;

  // Shows Form1.
  void Show();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// main() of every program.
int RunProgram(int argc, char** argv, const ProgramSpec& spec);

}  // namespace veltra
