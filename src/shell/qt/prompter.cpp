#include "prompter.h"

#include <QApplication>
#include <QMessageBox>

#include "stacking.h"

namespace veltra {

Answer DialogPrompter::Ask(QWidget* parent, const QString& text, const QString& title, Buttons buttons) {
  QMessageBox box(QMessageBox::NoIcon, title, text,
                  buttons == Buttons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok);
  // Not a child of the caller's window, which may be disabled (a child of a
  // disabled window is disabled too, and could not be answered), but kept
  // above the window the user is in, or else above the caller's.
  QWidget* owner = QApplication::activeWindow();
  if (!owner || !owner->isVisible()) owner = parent ? parent->window() : nullptr;
  KeepAbove(&box, owner);
  int r = box.exec();
  if (buttons == Buttons::Ok) return Answer::Ok;
  return r == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void DialogPrompter::Beep() { QApplication::beep(); }

}  // namespace veltra
