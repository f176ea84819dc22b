#include "program.h"

#include <algorithm>

namespace veltra {

int ProgramSpec::BoxCount() const {
  int n = 0;
  for (const TextBoxSpec& b : boxes) n = std::max(n, b.number);
  return n;
}

Boxes ProgramSpec::StartTexts() const {
  Boxes texts(static_cast<std::size_t>(BoxCount()) + 1);
  for (const TextBoxSpec& b : boxes) texts[static_cast<std::size_t>(b.number)] = b.start;
  return texts;
}

const TextBoxSpec* ProgramSpec::Box(int number) const {
  for (const TextBoxSpec& b : boxes)
    if (b.number == number) return &b;
  return nullptr;
}

std::vector<MenuSpec> StandardMenus() {
  return {
      {"MENFILE",
       "&FILE",
       {
           {"MENNEW", "&NEW", "Ctrl+N", true, Command::New},
           {"MENRUN", "&RUN", "F5", true, Command::Run},
           {"MENPRINT", "&PRINT", "Ctrl+P", false, Command::Print},
           {"MENOPEN", "&OPEN", "Ctrl+O", true, Command::Open},
           {"MENSAVE", "&SAVE", "Ctrl+S", true, Command::Save},
           {"MENSAVEAS", "S&AVEAS", "", true, Command::SaveAs},
           {"MENEXIT", "E&XIT", "Ctrl+E", true, Command::Exit},
       }},
      {"MENHELP", "&HELP", {{"MENABOUT", "A&BOUT", "Ctrl+B", true, Command::About}}},
  };
}

}  // namespace veltra
