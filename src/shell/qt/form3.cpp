#include "form3.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "form1.h"
#include "layout.h"
#include "section_file.h"

namespace veltra {

namespace {
constexpr const char* kErrorTitle = "ERRORE BOX";
constexpr const char* kEmptyName = "PLEASE ENTER AN ACCEPTABLE NAME FOR FILE";

// A box's text as UTF-8 for the file. A lone surrogate (half of a character,
// which a box can hold) is kept as the three bytes of its own number, which
// no code page has, so that the save refuses the text rather than write a
// '?' in its place.
std::string TextForFile(const QString& text) {
  std::string out;
  qsizetype run = 0;  // where the text not yet converted starts
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (!c.isSurrogate()) continue;
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      ++i;
      continue;
    }
    out += U(text.mid(run, i - run));
    const char16_t u = c.unicode();
    out += {static_cast<char>(0xE0 | (u >> 12)), static_cast<char>(0x80 | ((u >> 6) & 0x3F)),
            static_cast<char>(0x80 | (u & 0x3F))};
    run = i + 1;
  }
  return out + U(text.mid(run));
}
}  // namespace

// A dialog window (the window system keeps it above the window that owns it)
// with a close box and no minimise or maximise button.
Form3::Form3(Form1& form1) : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint), form1_(form1) {
  setObjectName("Form3");
  setFixedSize(Px(5175), Px(4920));
  const ProgramSpec& spec = form1.spec();
  if (spec.form3Position) move(Px(spec.form3Position->x), Px(spec.form3Position->y));

  drive_ = new QComboBox(this);
  drive_->setObjectName("Drive1");
  Place(drive_, {120, 120, 1935, 315}, "C:/");
  dir_ = new QListWidget(this);
  dir_->setObjectName("Dir1");
  dir_->setGeometry(PxRect({120, 600, 1935, 1665}));
  file_ = new QListWidget(this);
  file_->setObjectName("File1");
  file_->setGeometry(PxRect({2280, 600, 2055, 1650}));
  auto* l0 = new QLabel("ENTER NAME OF FILE:", this);
  l0->setObjectName("Label1_0");
  Place(l0, {240, 2880, 1680, 375}, l0->text());
  name_ = new QLineEdit(this);
  name_->setObjectName("Text1");
  Place(name_, {1920, 2880, 1455, 375}, "0000000000");
  auto* l1 = new QLabel("SELECT FORMAT OF FILE:", this);
  l1->setObjectName("Label1_1");
  Place(l1, {120, 3480, 1800, 315}, l1->text());
  type_ = new QComboBox(this);
  type_->setObjectName("Combo1");
  type_->setEditable(true);
  type_->setInsertPolicy(QComboBox::NoInsert);
  Place(type_, {1920, 3480, 1455, 315}, "ALL FILES");
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OK");
  ok->setAutoDefault(false);
  Place(ok, {360, 3960, 1095, 495}, "OK");
  auto* cancel = new QPushButton("CANCEL", this);
  cancel->setObjectName("cancel");
  cancel->setAutoDefault(false);
  Place(cancel, {1560, 3960, 1095, 495}, "CANCEL");

  // Load: the type list, the current folder, its drive, the pattern.
  QString type = Q(spec.file.type);
  type_->addItem(type);
  type_->addItem("ALL FILES");
  type_->setCurrentIndex(0);
  pattern_ = "*." + type;
  for (const QFileInfo& d : QDir::drives()) drive_->addItem(QDir::toNativeSeparators(d.absoluteFilePath()));
  // The working folder, unless it was removed since the program started.
  const QString working = QDir::currentPath();
  setFolder(QFileInfo(working).isDir() ? working : QDir::homePath());

  connect(type_, &QComboBox::activated, this, [this](int) {
    pattern_ = type_->currentText() == Q(form1_.spec().file.type) ? "*." + Q(form1_.spec().file.type) : "*.*";
    RefreshFiles();
  });
  connect(drive_, &QComboBox::activated, this, [this](int) {
    QString root = QDir::fromNativeSeparators(drive_->currentText());
    // The folder list goes to the chosen drive; keep the folder when it is there.
    if (!QDir::cleanPath(folder_).startsWith(QDir::cleanPath(root))) setFolder(root);
  });
  connect(dir_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    setFolder(item->data(Qt::UserRole).toString());
  });
  connect(file_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { name_->setText(item->text()); });
  connect(ok, &QPushButton::clicked, this, &Form3::OkClicked);
  connect(cancel, &QPushButton::clicked, this, &Form3::Cancel);
}

void Form3::setFolder(const QString& folder) {
  // An empty folder (what a removed working folder reads as) is the home
  // folder: made absolute, it would be the root folder.
  folder_ = QDir::toNativeSeparators(QDir(folder.isEmpty() ? QDir::homePath() : folder).absolutePath());
  for (int i = 0; i < drive_->count(); ++i) {
    QString root = drive_->itemText(i);
    if (folder_.startsWith(root)) drive_->setCurrentIndex(i);
  }
  RefreshFolders();
  RefreshFiles();
}

void Form3::RefreshFolders() {
  // The path from the drive's root down to the folder, then its subfolders.
  dir_->clear();
  QDir d(folder_);
  QStringList chain;
  QDir walk(d);
  chain.prepend(walk.absolutePath());
  while (walk.cdUp()) chain.prepend(walk.absolutePath());
  int depth = 0;
  for (const QString& p : chain) {
    QString name = QFileInfo(p).fileName();
    if (name.isEmpty()) name = QDir::toNativeSeparators(p);
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + name, dir_);
    item->setData(Qt::UserRole, p);
    ++depth;
  }
  dir_->setCurrentRow(dir_->count() - 1);
  for (const QFileInfo& sub : d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + sub.fileName(), dir_);
    item->setData(Qt::UserRole, sub.absoluteFilePath());
  }
}

void Form3::RefreshFiles() {
  file_->clear();
  QDir d(folder_);
  for (const QFileInfo& f : d.entryInfoList({pattern_}, QDir::Files, QDir::Name | QDir::IgnoreCase))
    file_->addItem(f.fileName());
}

QString Form3::path() const {
  return Q(SectionPath(U(folder_), U(name_->text()), form1_.spec().file.type));
}

void Form3::ShowAs(const QString& caption) {
  show();
  raise();
  activateWindow();
  setWindowTitle(caption);
}

void Form3::Cancel() {
  form1_.Release();
  hide();
}

void Form3::closeEvent(QCloseEvent* e) {
  e->ignore();
  Cancel();
}

void Form3::OkClicked() {
  if (windowTitle() == kSaveAs)
    Save();
  else if (windowTitle() == kOpen)
    Open();
}

bool Form3::WriteBoxes(const std::string& path) {
  const ProgramSpec& spec = form1_.spec();
  std::vector<std::string> lines, labels;
  for (int n : spec.file.lines) {
    QLineEdit* box = form1_.box(n);
    lines.push_back(box ? TextForFile(box->text()) : std::string());
    const TextBoxSpec* b = spec.Box(n);
    labels.push_back(b ? b->label : std::string());
  }
  std::string bytes;
  FileOutcome encoded = EncodeSectionFile(lines, labels, &bytes);
  if (!encoded.ok()) {
    form1_.Ask(encoded.error, kErrorTitle, Buttons::Ok);
    return false;
  }
  FileOutcome written = WriteSectionFile(path, bytes);
  if (!written.ok()) {
    form1_.Ask(written.error, kErrorTitle, Buttons::Ok);
    return false;
  }
  return true;
}

void Form3::Save() {
  std::string p = U(path());
  if (name_->text().isEmpty()) {
    form1_.Ask(kEmptyName, "", Buttons::Ok);
    return;
  }
  if (SectionFileExists(p) &&
      form1_.Ask("THIS FILE EXISTS ; ARE YOU WANT TO OVERWRITE IT?", "QUESTION BOX", Buttons::YesNo) != Answer::Yes)
    return;
  if (!WriteBoxes(p)) return;
  current_ = p;
  RefreshFiles();
  form1_.Release();
  hide();
  form1_.setSaveFlag(true);
}

void Form3::Open() {
  std::string p = U(path());
  if (name_->text().isEmpty()) {
    form1_.Ask(kEmptyName, "", Buttons::Ok);
    return;
  }
  if (NothingAt(p)) {
    // Nothing to read, whatever the answer. A folder, a pipe or a device
    // there is refused as what it is by the read below.
    form1_.Ask("THIS FILE NOT EXISTS ; ARE YOU WANT TO OVERWRITE IT?", "QUESTION BOX", Buttons::YesNo);
    return;
  }
  const ProgramSpec& spec = form1_.spec();
  std::size_t minLines = spec.file.minLines ? spec.file.minLines : spec.file.lines.size();
  FileOutcome read = ReadSectionFile(p, minLines, spec.file.lines.size());
  if (!read.ok()) {
    form1_.Ask(read.error, kErrorTitle, Buttons::Ok);
    return;
  }
  current_ = p;
  RefreshFiles();
  form1_.Release();
  hide();
  for (std::size_t i = 0; i < spec.file.lines.size() && i < read.lines.size(); ++i)
    form1_.SetText(spec.file.lines[i], read.lines[i]);
  form1_.RN();
  hide();
  form1_.Release();
  form1_.setSaveFlag(true);
}

void Form3::SAVE1() {
  if (current_.empty())
    form1_.saveas();
  else
    WriteBoxes(current_);
}

}  // namespace veltra
