// Every message box and beep of a program goes through a Prompter, so that
// tests can answer them from a script.
#pragma once

#include <QString>

#include "effects.h"

class QFont;
class QRect;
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

// The text a message box shows so that it fits the screen whatever the
// message: a run of characters too wide for a line gets a point where the
// box may break it (a zero-width space), and a text that would fill more
// than half the screen's height is cut after the lines that fit, with
// "..." as a quoted text is cut. A message that fits is shown unchanged.
QString FitToScreen(const QString& text, const QFont& font, const QRect& screen);

// Real message boxes: no icon, OK or Yes and No, the text as plain text
// fitted to the screen.
class DialogPrompter : public Prompter {
 public:
  Answer Ask(QWidget* parent, const QString& text, const QString& title, Buttons buttons) override;
  void Beep() override;
};

}  // namespace veltra
