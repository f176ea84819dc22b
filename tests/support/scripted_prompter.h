// A Prompter that records every message box and answers from a script.
#pragma once

#include <QString>
#include <deque>
#include <vector>

#include "prompter.h"

namespace veltra {

struct Asked {
  QString text;
  QString title;
  Buttons buttons;
};

class ScriptedPrompter : public Prompter {
 public:
  // Answers queued here are used in order; when none is left, OK boxes
  // answer Ok and Yes/No boxes answer No.
  std::deque<Answer> answers;
  std::vector<Asked> asked;
  int beeps = 0;

  Answer Ask(QWidget*, const QString& text, const QString& title, Buttons buttons) override {
    asked.push_back({text, title, buttons});
    if (!answers.empty()) {
      Answer a = answers.front();
      answers.pop_front();
      return a;
    }
    return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
  }
  void Beep() override { ++beeps; }
};

}  // namespace veltra
