#include "application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

#include "about.h"
#include "form1.h"
#include "form3.h"
#include "form4.h"
#include "layout.h"
#include "picker.h"
#include "stacking.h"

namespace veltra {

namespace {

// Enter, on the main keyboard or the keypad, presses the button that has the
// focus, as Space does, in every window of the program.
class EnterPressesButtons : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || !button->hasFocus() || !button->isEnabled()) return false;
    button->click();
    return true;
  }
};

}  // namespace

struct Application::Impl {
  EnterPressesButtons enterKeys;
  ProgramSpec spec;
  DialogPrompter dialogs;
  Prompter* prompter;
  std::unique_ptr<Form1> form1;
  std::unique_ptr<Form3> form3;
  std::unique_ptr<Form4> form4;
  std::unique_ptr<Form2> form2;
  std::unique_ptr<PickerDialog> picker;
  QPointer<AboutBox> about;

  void LoadAbout() {
    about = new AboutBox(Q(spec.title), spec.about);
    KeepAbove(about, form1.get());
  }
  void ShowAbout() {
    if (!about) LoadAbout();
    about->show();
    about->raise();
    about->activateWindow();
  }
};

Application::Application(const ProgramSpec& spec, Prompter* prompter) : impl_(new Impl) {
  Impl& d = *impl_;
  d.spec = spec;
  d.prompter = prompter ? prompter : &d.dialogs;
  QApplication::instance()->installEventFilter(&d.enterKeys);
  // Form1's Load: SAVE cleared, the start texts (the section name first),
  // then the other windows loaded hidden.
  d.form1 = std::make_unique<Form1>(d.spec, *d.prompter);
  d.form1->setSaveFlag(false);
  if (d.spec.picker) d.form2 = std::make_unique<Form2>(d.spec);
  d.form3 = std::make_unique<Form3>(*d.form1);
  d.LoadAbout();
  d.form4 = std::make_unique<Form4>(*d.form1);
  if (d.spec.picker) d.picker = std::make_unique<PickerDialog>(*d.form1, *d.form2);
  // Every window shown over Form1 stays above it, even while Form1 is
  // disabled and clicked. The property view is Form1's too: it stays up
  // after the picker that shows it is left. The shape window is left free:
  // Form1 stays in use beside it.
  KeepAbove(d.form2.get(), d.form1.get());
  KeepAbove(d.form3.get(), d.form1.get());
  KeepAbove(d.picker.get(), d.form1.get());
  d.form1->Attach(d.form3.get(), d.form4.get(), [&d] { d.ShowAbout(); }, d.picker.get());
}

Application::~Application() {
  if (impl_->about) delete impl_->about.data();
}

Form1& Application::form1() { return *impl_->form1; }
Form3& Application::form3() { return *impl_->form3; }
Form4& Application::form4() { return *impl_->form4; }
AboutBox* Application::about() { return impl_->about.data(); }
PickerDialog* Application::dialog() { return impl_->picker.get(); }
Form2* Application::form2() { return impl_->form2.get(); }
const ProgramSpec& Application::spec() const { return impl_->spec; }

void Application::Show() { impl_->form1->show(); }

int RunProgram(int argc, char** argv, const ProgramSpec& spec) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(Q(spec.title));
  QApplication::setQuitOnLastWindowClosed(false);
  Application program(spec);
  program.Show();
  return QApplication::exec();
}

}  // namespace veltra
