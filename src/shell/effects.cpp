/*
 * Turns box texts into numbers and appends a run's input errors and property lines to its effect
 * list in call order. It also formats the property and plate texts, and QuotedText shortens the
 * box texts that messages quote.
 */
#include "effects.h"

#include "numbers.h"

namespace veltra {

const std::string& BoxText(const Boxes& boxes, int n) {
  // The static empty string lets a reference be returned for a negative or out-of-range n.
  static const std::string kNone;
  return n >= 0 && static_cast<std::size_t>(n) < boxes.size() ? boxes[static_cast<std::size_t>(n)] : kNone;
}

double BoxNumber(const Boxes& boxes, int n) { return InputNumber(BoxText(boxes, n)); }

// Example: "125" typed in mm reads as 12.5 cm.
double BoxCm(const Boxes& boxes, int n) { return BoxNumber(boxes, n) / 10; }

void Run::InputError(const ErrorStyle& style, std::string text) {
  // The message comes first, then the beep, then the clearing and hiding, in that order among the
  // effects.
  Message(std::move(text), style.title);
  if (style.beep) Beep();
  if (style.clearAndHideResults) {
    ClearResults();
    HideResults();
  }
}

bool Run::Computable(const ErrorStyle& style, const std::vector<Property>& properties) {
  // Only the first value that cannot be rounded is reported; the rest are not looked at.
  for (const Property& p : properties) {
    // An unrounded value is held to the widest range a rounded one may have.
    if (!CanRound(p.value, p.decimals < 0 ? 0 : p.decimals)) {
      InputError(style, kCannotCompute);
      return false;
    }
  }
  return true;
}

std::string QuotedText(std::string_view text, std::size_t limit) {
  auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  std::size_t end = 0;  // the end of the characters kept so far
  for (std::size_t kept = 0; kept < limit && end < text.size(); ++kept) {
    // A first byte, then the bytes that it says continue it and that do.
    const unsigned char first = byte(end++);
    // The count is how many continuation bytes the lead byte announces. A byte of 0xF8 or above,
    // or a stray continuation byte, counts alone; a sequence cut short counts only the
    // continuations actually present.
    const int more = first >= 0xF8 ? 0 : first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
    for (int k = 0; k < more && end < text.size() && (byte(end) & 0xC0) == 0x80; ++k) ++end;
  }
  if (end == text.size()) return std::string(text);
  // Example: "abc" with a limit of 2 gives "ab...".
  return std::string(text.substr(0, end)) + "...";
}

std::string PropertyLine(const Property& p) {
  double v = p.decimals < 0 ? p.value : RoundResult(p.value, p.decimals);
  return p.label + NumberText(v) + p.unit;
}

std::string PlatePart(std::string_view prefix, double width, double thickness, std::string_view label) {
  std::string s(prefix);
  s += NumberText(width);
  s += "*";
  s += NumberText(thickness);
  s += label;
  return s;
}

std::string PresentPlatePart(std::string_view prefix, double width, double thickness, std::string_view label) {
  // An empty part is skipped by the description, so a plate without a thickness leaves no line.
  return thickness == 0 ? std::string() : PlatePart(prefix, width, thickness, label);
}

void Run::Properties(const std::vector<Property>& properties) {
  for (const Property& p : properties) Line(PropertyLine(p));
}

}  // namespace veltra
