/*
 * Answers questions about a program's box list: the highest box number, the start texts indexed by
 * box number, and the lookup of one box.
 */
#include "program.h"

#include <algorithm>

namespace veltra {

int ProgramSpec::BoxCount() const {
  int n = 0;
  for (const TextBoxSpec& b : boxes) n = std::max(n, b.number);
  return n;
}

Boxes ProgramSpec::StartTexts() const {
  // Sized so each number indexes directly; numbers without a box keep empty text.
  Boxes texts(static_cast<std::size_t>(BoxCount()) + 1);
  for (const TextBoxSpec& b : boxes) texts[static_cast<std::size_t>(b.number)] = b.start;
  return texts;
}

const TextBoxSpec* ProgramSpec::Box(int number) const {
  for (const TextBoxSpec& b : boxes)
    if (b.number == number) return &b;
  return nullptr;
}

}  // namespace veltra
