#include "form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "form3.h"
#include "form4.h"
#include "hanging_rows.h"
#include "layout.h"
#include "picker.h"
#include "section_file.h"
#include "sketch_view.h"

namespace veltra {

namespace {

// Form1 passes the activation on at most this many times within this
// time: a window manager that keeps giving it back is left its way, not
// fought over. A user's double or triple click on Form1 stays within it.
constexpr int kPassesAtMost = 3;
constexpr int kPassesWithinMs = 1000;

// A window shown normally again where a window manager minimised it,
// raised and made the active window.
void BringForward(QWidget* w) {
  if (w->isMinimized()) w->showNormal();
  w->raise();
  w->activateWindow();
}

}  // namespace

Form1::Form1(const ProgramSpec& spec, Prompter& prompter) : spec_(spec), prompter_(prompter) {
  setObjectName("Form1");
  setWindowTitle(Q(spec_.caption));
  auto* client = new QWidget(this);
  client->setObjectName("client");
  client->setAutoFillBackground(true);
  QPalette pal = client->palette();
  pal.setColor(QPalette::Window, FromBgr(spec_.background));
  client->setPalette(pal);
  setCentralWidget(client);
  client->setFixedSize(Px(spec_.window.w), Px(spec_.window.h));

  if (!spec_.sketch.items.empty()) new SketchView(spec_.sketch, client);

  for (const LabelSpec& l : spec_.labels) {
    auto* label = new QLabel(Q(l.caption), client);
    label->setAlignment(QAlign(l.align));
    if (l.italic) {
      QFont f = label->font();
      f.setItalic(true);
      label->setFont(f);
    }
    if (l.background) {
      label->setAutoFillBackground(true);
      QPalette lp = label->palette();
      lp.setColor(QPalette::Window, FromBgr(*l.background));
      label->setPalette(lp);
    }
    Place(label, l.rect, Q(l.caption), l.points, l.bold);
    if (l.autoSize) label->adjustSize();
  }
  for (const TextBoxSpec& b : spec_.boxes) {
    auto* edit = new QLineEdit(Q(b.start), client);
    edit->setObjectName(QString("Text%1").arg(b.number));
    edit->setAlignment(QAlign(b.align));
    edit->setReadOnly(b.locked);
    // A box holds every line a section file can have (a line edit's own
    // limit would cut a long one short on open, and the save write it cut).
    edit->setMaxLength(static_cast<int>(kMaxSectionFileBytes));
    // A box keeps the program's type size; long texts scroll.
    Place(edit, b.rect, "0", 8);
    boxes_[b.number] = edit;
  }
  for (const ButtonSpec& b : spec_.buttons) {
    auto* button = new QPushButton(Q(b.caption), client);
    button->setObjectName(Q(b.name));
    button->setAutoDefault(false);
    Place(button, b.rect, Q(b.caption));
    Command c = b.command;
    connect(button, &QPushButton::clicked, this, [this, c] { Do(c); });
  }
  results_ = new QListWidget(client);
  results_->setObjectName("RESULTS");
  results_->setGeometry(PxRect(spec_.results));
  // The program's type size, as in the property view: the lists were sized
  // for it. A line wider than the list still shows whole, carried over at
  // its blanks onto the rows below, which stand indented under its first
  // row: a carried-over row never reads as a line of its own.
  FitFont(results_, QString(), 8, false, results_->width(), results_->height());
  results_->setWordWrap(true);
  results_->setItemDelegate(new HangingRows(results_));
  results_->hide();
  save_ = new QCheckBox("SAVE", client);
  save_->setObjectName("SAVE");
  save_->setGeometry(PxRect(spec_.saveFlag));
  save_->hide();

  // Every box: the menu keys reach the menus from it, and in the focus ring
  // Enter and Down go to the next box, Up to the previous.
  for (const auto& [n, e] : boxes_) e->installEventFilter(this);
  // Tab order follows the boxes' order on the form.
  QWidget* previous = nullptr;
  for (const TextBoxSpec& b : spec_.boxes) {
    if (previous) setTabOrder(previous, boxes_[b.number]);
    previous = boxes_[b.number];
  }

  BuildMenus();
  adjustSize();
  setFixedSize(sizeHint());
  if (spec_.window.x || spec_.window.y) move(Px(spec_.window.x), Px(spec_.window.y));
}

void Form1::BuildMenus() {
  for (const MenuSpec& m : spec_.menus) {
    QMenu* menu = menuBar()->addMenu(Q(m.caption));
    menu->setObjectName(Q(m.name));
    for (const MenuItemSpec& it : m.items) {
      QAction* a = menu->addAction(Q(it.caption));
      a->setObjectName(Q(it.name));
      // A disabled entry only shows its key: it must not take the key away
      // from the boxes (Ctrl+C in a text box still copies).
      if (!it.shortcut.empty()) {
        if (it.enabled) {
          a->setShortcut(QKeySequence(Q(it.shortcut)));
          menuKeys_.push_back(a);
        } else
          a->setText(Q(it.caption) + "\t" + QKeySequence(Q(it.shortcut)).toString(QKeySequence::NativeText));
      }
      a->setEnabled(it.enabled);
      Command c = it.command;
      connect(a, &QAction::triggered, this, [this, c] { Do(c); });
    }
  }
}

void Form1::Attach(Form3* form3, Form4* form4, std::function<void()> showAbout, PickerDialog* picker) {
  form3_ = form3;
  form4_ = form4;
  showAbout_ = std::move(showAbout);
  picker_ = picker;
  if (picker_) {
    for (const PickerButtonSpec& b : spec_.picker->buttons) {
      auto* button = new QPushButton(Q(b.caption), centralWidget());
      button->setObjectName(Q(b.name));
      button->setAutoDefault(false);
      Place(button, b.rect, Q(b.caption));
      button->show();
      PickerButtonSpec spec = b;
      connect(button, &QPushButton::clicked, this, [this, spec] { picker_->Open(spec); });
      // Tab goes from the designation box to the button that fills it.
      if (QLineEdit* target = box(b.target)) setTabOrder(target, button);
    }
  }
}

QLineEdit* Form1::box(int number) const {
  auto it = boxes_.find(number);
  return it == boxes_.end() ? nullptr : it->second;
}

Boxes Form1::Texts() const {
  Boxes texts(static_cast<std::size_t>(spec_.BoxCount()) + 1);
  for (const auto& [n, e] : boxes_) texts[static_cast<std::size_t>(n)] = U(e->text());
  return texts;
}

void Form1::SetText(int number, const std::string& text) {
  if (QLineEdit* e = box(number)) e->setText(Q(text));
}

bool Form1::saveFlag() const { return save_->isChecked(); }
void Form1::setSaveFlag(bool set) { save_->setChecked(set); }

Answer Form1::Ask(const std::string& text, const std::string& title, Buttons buttons) {
  return prompter_.Ask(this, Q(text), Q(title.empty() ? spec_.title : title), buttons);
}

void Form1::Play(const Effects& effects) {
  for (const Effect& e : effects) {
    switch (e.kind) {
      case Effect::Kind::ShowResults: results_->show(); break;
      case Effect::Kind::ClearResults: results_->clear(); break;
      case Effect::Kind::HideResults: results_->hide(); break;
      case Effect::Kind::AppendLine: results_->addItem(Q(e.text)); break;
      case Effect::Kind::Message: Ask(e.text, e.title, e.buttons); break;
      case Effect::Kind::Beep: prompter_.Beep(); break;
      case Effect::Kind::Focus:
        if (QLineEdit* b = box(e.box)) b->setFocus(Qt::OtherFocusReason);
        break;
      case Effect::Kind::SetBox: SetText(e.box, e.text); break;
    }
  }
}

void Form1::RN() {
  if (spec_.run) Play(spec_.run(Texts()));
}

void Form1::NW() {
  const NewSpec& nw = spec_.newSection;
  if (nw.clearSaveBeforeQuestion) setSaveFlag(false);
  if (Ask(nw.question, nw.title, Buttons::YesNo) != Answer::Yes) return;
  if (!nw.clearSaveBeforeQuestion) setSaveFlag(false);
  results_->hide();
  results_->clear();
  for (const auto& [n, text] : nw.values) SetText(n, text);
}

void Form1::ED() {
  if (Ask("ARE YOU SURE TO QUIT THIS PROGRAM", "WARNING!!", Buttons::YesNo) != Answer::Yes) return;
  quitting_ = true;
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  QCoreApplication::quit();
}

void Form1::saveas() {
  form3_->ShowAs(Form3::kSaveAs);
  HoldFor(form3_);
}

void Form1::OpenFile() {
  form3_->ShowAs(Form3::kOpen);
  HoldFor(form3_);
}

void Form1::HoldFor(QWidget* dialog) {
  holder_ = dialog;
  if (!isEnabled()) return;
  // Disabling the window takes the focus from its control: keep which one.
  refocus_ = focusWidget();
  setEnabled(false);
}

void Form1::Release() {
  holder_ = nullptr;
  passes_.invalidate();
  if (isEnabled()) return;
  setEnabled(true);
  if (refocus_ && refocus_->window() == this) refocus_->setFocus(Qt::OtherFocusReason);
  refocus_ = nullptr;
}

void Form1::EnableUnlessHeld() {
  if (holder_ && holder_->isVisible()) return;
  Release();
}

void Form1::SaveCommand() {
  if (saveFlag())
    form3_->SAVE1();
  else
    saveas();
}

void Form1::ShowShape() {
  if (spec_.draw) form4_->ShowDrawing(spec_.draw(Texts()));
}

void Form1::Do(Command c) {
  switch (c) {
    case Command::New: NW(); break;
    case Command::Run: RN(); break;
    case Command::Open: OpenFile(); break;
    case Command::Save: SaveCommand(); break;
    case Command::SaveAs: saveas(); break;
    case Command::Exit: ED(); break;
    case Command::About: showAbout_(); break;
    case Command::ShowShape: ShowShape(); break;
    case Command::Print:
    case Command::None: break;
  }
}

void Form1::closeEvent(QCloseEvent* e) {
  if (quitting_) {
    e->accept();
    return;
  }
  e->ignore();
  // While the file dialog or the picker holds Form1 disabled, the close box
  // only brings that dialog forward; otherwise it asks as EXIT does.
  if (!isEnabled() && BringDialogForward()) return;
  ED();
}

bool Form1::BringDialogForward() {
  bool shown = false;
  for (QWidget* w : {static_cast<QWidget*>(form3_), static_cast<QWidget*>(picker_)}) {
    if (!w || !w->isVisible()) continue;
    BringForward(w);
    shown = true;
  }
  return shown;
}

QWidget* Form1::InputWindow() const {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != this && modal->isVisible()) return modal;
  if (!isEnabled() && holder_ && holder_->isVisible()) return holder_;
  return nullptr;
}

void Form1::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() != QEvent::ActivationChange || QApplication::activeWindow() != this || passing_) return;
  if (!InputWindow()) return;
  // Passed on after the activation has run its course, never from inside it.
  passing_ = true;
  QTimer::singleShot(0, this, &Form1::PassActivationOn);
}

void Form1::PassActivationOn() {
  passing_ = false;
  // The activation may have moved on meanwhile, or Form1 taken input again.
  QWidget* to = InputWindow();
  if (!to || QApplication::activeWindow() != this) return;
  if (!passes_.isValid() || passes_.elapsed() > kPassesWithinMs) {
    passes_.start();
    passCount_ = 0;
  }
  if (passCount_ >= kPassesAtMost) return;
  ++passCount_;
  BringForward(to);
}

bool Form1::IsMenuKey(const QKeyEvent* key) const {
  const QKeySequence pressed(key->keyCombination());
  for (QAction* a : menuKeys_)
    if (a->isEnabled() && a->shortcut() == pressed) return true;
  return false;
}

bool Form1::eventFilter(QObject* watched, QEvent* e) {
  // A box would keep a menu key where its key scheme makes it an editing
  // key (Ctrl+E is end of line on some desktops): it is left to the menu.
  if (e->type() == QEvent::ShortcutOverride && IsMenuKey(static_cast<QKeyEvent*>(e))) {
    e->ignore();
    return true;
  }
  if (e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    int k = key->key();
    int step = (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down) ? 1 : (k == Qt::Key_Up ? -1 : 0);
    if (step != 0) {
      const std::vector<int>& ring = spec_.focusRing;
      for (std::size_t i = 0; i < ring.size(); ++i) {
        if (box(ring[i]) == watched) {
          std::size_t n = ring.size();
          std::size_t next = (i + n + static_cast<std::size_t>(step == 1 ? 1 : n - 1)) % n;
          box(ring[next])->setFocus(Qt::TabFocusReason);
          return true;
        }
      }
    }
  }
  return QMainWindow::eventFilter(watched, e);
}

}  // namespace veltra
