#include "picker.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "form1.h"
#include "layout.h"
#include "sketch_view.h"
#include "stacking.h"

namespace veltra {

namespace {

// List rows as high as the type's line spacing, with nothing between them.
class TightRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(option.fontMetrics.lineSpacing());
    return size;
  }
};

}  // namespace

// A dialog window, owned by Form1 (it outlives the picker that shows it): a
// close box, no minimise or maximise button.
Form2::Form2(const ProgramSpec& spec)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
  setObjectName("Form2");
  setWindowTitle("SINGLE SECTION PROPERTY");
  const int width = 4680, height = 3810;  // the client area
  setFixedSize(Px(width), Px(height));
  // The position given is that of the client area.
  if (spec.picker) place_ = spec.picker->form2Position;
  if (place_) setGeometry(Px(place_->x), Px(place_->y), Px(width), Px(height));
  list_ = new QListWidget(this);
  list_->setObjectName("List1");
  // The list fills the window; it ends at the client area's right edge.
  list_->setGeometry(PxRect({0, 0, width, 3765}));
  // The program's type size, in rows as high as its lines.
  list_->setItemDelegate(new TightRows(list_));
  FitFont(list_, QString(), 8, false, list_->width(), list_->height());
  typeSize_ = list_->font().pixelSize();
}

void Form2::ShowLines(const std::vector<std::string>& lines, const QWidget& picker) {
  if (!isVisible()) {
    if (place_)
      setGeometry(Px(place_->x), Px(place_->y), width(), height());
    else
      PlaceBeside(this, &picker);
  }
  show();
  raise();
  list_->clear();
  for (const std::string& l : lines) list_->addItem(Q(l));
  // Every line shows without scrolling: the type is made smaller where the
  // view has more lines than the list holds at the program's size.
  QFont f = list_->font();
  const int room = list_->height() - 2 * list_->frameWidth();
  for (int px = typeSize_; px >= 7; --px) {
    f.setPixelSize(px);
    if (static_cast<int>(lines.size()) * QFontMetrics(f).lineSpacing() <= room) break;
  }
  list_->setFont(f);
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
  if (!spec_.picture.items.empty()) new SketchView(spec_.picture, this);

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

  // The group captions over the options.
  for (std::size_t k = 0; k < spec_.headings.size(); ++k) {
    const LabelSpec& h = spec_.headings[k];
    auto* label = new QLabel(Q(h.caption), this);
    label->setObjectName(QString("Label1_%1").arg(k));
    label->setAlignment(QAlign(h.align));
    Place(label, h.rect, label->text(), h.points, h.bold);
  }

  auto* group = new QButtonGroup(this);
  QWidget* previous = cancel;
  setTabOrder(ok, cancel);
  for (std::size_t k = 0; k < spec_.options.size(); ++k) {
    const PickerOption& o = spec_.options[k];
    // The caption is only shown: OK and "View Properties" take the designation.
    QString caption = Q(o.caption.empty() ? o.designation : o.caption);
    auto* r = new QRadioButton(caption, this);
    r->setObjectName(QString("Option1_%1").arg(k));
    r->setGeometry(PxRect({o.at.x, o.at.y, o.width > 0 ? o.width : spec_.optionWidth, spec_.optionHeight}));
    // The caption stands beside the button's mark, in what is left of the width.
    int mark = r->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, r) +
               r->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, r);
    FitFont(r, caption, 8, false, std::max(1, r->width() - mark - 2), r->height());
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
  form1_.HoldFor(this);
  if (!button.dialogCaption.empty()) setWindowTitle(Q(button.dialogCaption));
}

std::string PickerDialog::Checked() const {
  // The options are read in index order; the last checked one wins.
  std::string designation;
  for (std::size_t k = 0; k < options_.size(); ++k)
    if (options_[k]->isChecked()) designation = spec_.options[k].designation;
  return designation;
}

std::string PickerDialog::selected() const {
  for (QRadioButton* r : options_)
    if (r->isChecked()) return Checked();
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
  form1_.Release();
  picked_ = selected();
  hide();
  form1_.SetText(Target(), picked_);
}

void PickerDialog::Cancel() {
  form1_.Release();
  hide();
}

void PickerDialog::View() {
  // A text of this click: the designation OK last took is not touched.
  std::string designation = Checked();
  if (spec_.viewWritesTarget) form1_.SetText(Target(), designation);
  form2_.ShowLines(spec_.properties ? spec_.properties(designation) : std::vector<std::string>{designation}, *this);
}

void PickerDialog::closeEvent(QCloseEvent* e) {
  e->ignore();
  Cancel();
}

}  // namespace veltra
