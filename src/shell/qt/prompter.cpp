#include "prompter.h"

#include <QApplication>
#include <QMessageBox>

namespace veltra {

Answer DialogPrompter::Ask(QWidget* parent, const QString& text, const QString& title, Buttons buttons) {
  QMessageBox box(QMessageBox::NoIcon, title, text,
                  buttons == Buttons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, parent);
  int r = box.exec();
  if (buttons == Buttons::Ok) return Answer::Ok;
  return r == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void DialogPrompter::Beep() { QApplication::beep(); }

}  // namespace veltra
