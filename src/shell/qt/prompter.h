// Every message box and beep of a program goes through a Prompter, so that
// tests can answer them from a script.
#pragma once

#include <QString>

#include "effects.h"

class QWidget;

namespace veltra {

class Prompter {
 public:
  virtual ~Prompter() = default;
  // A modal message box; title is already the program's title where the
  // message has none of its own.
  virtual Answer Ask(QWidget* parent, const QString& text, const QString& title, Buttons buttons) = 0;
  virtual void Beep() = 0;
};

// Real message boxes: no icon, OK or Yes and No, the text as plain text,
// fitted so that the box stays within the screen whatever the message.
class DialogPrompter : public Prompter {
 public:
  Answer Ask(QWidget* parent, const QString& text, const QString& title, Buttons buttons) override;
  void Beep() override;
};

}  // namespace veltra
