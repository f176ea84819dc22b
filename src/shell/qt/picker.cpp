#include "picker.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "form1.h"
#include "layout.h"

namespace veltra {

Form2::Form2(const ProgramSpec& spec)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                           Qt::CustomizeWindowHint) {
  setObjectName("Form2");
  setWindowTitle("SINGLE SECTION PROPERTY");
  setFixedSize(Px(4680), Px(3810));
  // The position given is that of the client area.
  if (spec.picker && spec.picker->form2Position)
    setGeometry(Px(spec.picker->form2Position->x), Px(spec.picker->form2Position->y), Px(4680), Px(3810));
  list_ = new QListWidget(this);
  list_->setObjectName("List1");
  list_->setGeometry(PxRect({0, 0, 4695, 3765}));
}

void Form2::ShowLines(const std::vector<std::string>& lines) {
  show();
  raise();
  list_->clear();
  for (const std::string& l : lines) list_->addItem(Q(l));
}

void Form2::closeEvent(QCloseEvent* e) {
  e->ignore();
  hide();
}

PickerDialog::PickerDialog(Form1& form1, Form2& form2)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      form1_(form1),
      form2_(form2),
      spec_(*form1.spec().picker) {
  setObjectName("Dialog");
  setWindowTitle(Q(spec_.caption));
  setFixedSize(Px(spec_.clientWidth), Px(spec_.clientHeight));
  if (spec_.position)
    setGeometry(Px(spec_.position->x), Px(spec_.position->y), Px(spec_.clientWidth), Px(spec_.clientHeight));

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKButton");
  Place(ok, spec_.ok, "OK");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelButton");
  Place(cancel, spec_.cancel, "Cancel");
  auto* view = new QPushButton("View Properties", this);
  view->setObjectName("Command1");
  Place(view, spec_.view, "View Properties");
  for (QPushButton* b : {ok, cancel, view}) b->setAutoDefault(false);

  auto* group = new QButtonGroup(this);
  QWidget* previous = cancel;
  setTabOrder(ok, cancel);
  for (std::size_t k = 0; k < spec_.options.size(); ++k) {
    const PickerOption& o = spec_.options[k];
    auto* r = new QRadioButton(Q(o.designation), this);
    r->setObjectName(QString("Option1_%1").arg(k));
    Place(r, {o.at.x, o.at.y, spec_.optionWidth, spec_.optionHeight}, Q(o.designation));
    group->addButton(r, static_cast<int>(k));
    options_.push_back(r);
    setTabOrder(previous, r);
    previous = r;
  }
  setTabOrder(previous, view);
  if (spec_.initial >= 0 && static_cast<std::size_t>(spec_.initial) < options_.size())
    options_[static_cast<std::size_t>(spec_.initial)]->setChecked(true);

  connect(ok, &QPushButton::clicked, this, &PickerDialog::Ok);
  connect(cancel, &QPushButton::clicked, this, &PickerDialog::Cancel);
  connect(view, &QPushButton::clicked, this, &PickerDialog::View);
}

void PickerDialog::Open(const PickerButtonSpec& button) {
  show();
  raise();
  activateWindow();
  form1_.setEnabled(false);
  if (!button.dialogCaption.empty()) setWindowTitle(Q(button.dialogCaption));
}

std::string PickerDialog::selected() const {
  for (std::size_t k = 0; k < options_.size(); ++k)
    if (options_[k]->isChecked()) return spec_.options[k].designation;
  return picked_;
}

int PickerDialog::Target() const {
  // The Dialog's caption says which box OK fills; the last button's box
  // for any other caption.
  const std::vector<PickerButtonSpec>& buttons = spec_.buttons;
  for (const PickerButtonSpec& b : buttons)
    if (!b.dialogCaption.empty() && Q(b.dialogCaption) == windowTitle()) return b.target;
  return buttons.empty() ? 0 : buttons.back().target;
}

void PickerDialog::Ok() {
  form1_.setEnabled(true);
  picked_ = selected();
  hide();
  form1_.SetText(Target(), picked_);
}

void PickerDialog::Cancel() {
  form1_.setEnabled(true);
  hide();
}

void PickerDialog::View() {
  std::string designation;
  for (std::size_t k = 0; k < options_.size(); ++k)
    if (options_[k]->isChecked()) designation = spec_.options[k].designation;
  if (spec_.viewWritesTarget) form1_.SetText(Target(), designation);
  form2_.ShowLines(spec_.properties ? spec_.properties(designation) : std::vector<std::string>{designation});
}

void PickerDialog::closeEvent(QCloseEvent* e) {
  e->ignore();
  Cancel();
}

}  // namespace veltra
