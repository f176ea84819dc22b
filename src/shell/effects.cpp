#include "effects.h"

#include "numbers.h"

namespace veltra {

const std::string& BoxText(const Boxes& boxes, int n) {
  static const std::string kNone;
  return n >= 0 && static_cast<std::size_t>(n) < boxes.size() ? boxes[static_cast<std::size_t>(n)] : kNone;
}

double BoxNumber(const Boxes& boxes, int n) { return InputNumber(BoxText(boxes, n)); }

double BoxCm(const Boxes& boxes, int n) { return BoxNumber(boxes, n) / 10; }

void Run::InputError(const ErrorStyle& style, std::string text) {
  Message(std::move(text), style.title);
  if (style.beep) Beep();
  if (style.clearAndHideResults) {
    ClearResults();
    HideResults();
  }
}

bool Run::Computable(const ErrorStyle& style, const std::vector<Property>& properties) {
  for (const Property& p : properties) {
    // An unrounded value is held to the widest range a rounded one may have.
    if (!CanRound(p.value, p.decimals < 0 ? 0 : p.decimals)) {
      InputError(style, kCannotCompute);
      return false;
    }
  }
  return true;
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
  return thickness == 0 ? std::string() : PlatePart(prefix, width, thickness, label);
}

void Run::Properties(const std::vector<Property>& properties) {
  for (const Property& p : properties) Line(PropertyLine(p));
}

}  // namespace veltra
