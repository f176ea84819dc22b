#include "prompter.h"

#include <QApplication>
#include <QMessageBox>

#include "stacking.h"

namespace veltra {

Answer DialogPrompter::Ask(QWidget* parent, const QString& text, const QString& title, Buttons buttons) {
  QMessageBox box(QMessageBox::NoIcon, title, text,
                  buttons == Buttons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok);
  // Above the window the user is in (the file dialog when its OK speaks,
  // Form1 when one of its commands does), or else the caller's.
  QWidget* owner = QApplication::activeWindow();
  if (!owner || !owner->isVisible()) owner = parent ? parent->window() : nullptr;
  KeepAbove(&box, owner);
  int r = box.exec();
  if (buttons == Buttons::Ok) return Answer::Ok;
  return r == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void DialogPrompter::Beep() { QApplication::beep(); }

}  // namespace veltra
