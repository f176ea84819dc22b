// Number reading and writing on any text and any double.
//
// InputNumber never gives NaN and agrees with the C library on the number it
// finds; NumberText always writes plain decimal, and InputNumber reads every
// finite normal value up to 1e300 back to 15 significant digits; RoundResult keeps its
// decimals; LimitText keeps six decimals and reads back.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "numbers.h"
#include "oracle.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n", what.c_str());
  std::abort();
}

std::string Show(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", x);
  return buf;
}

// The leading number of a text by the rule (blanks and tabs, sign, digits,
// point, digits), read by strtod.
bool ReferenceNumber(std::string_view text, double* value) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.push_back(text[i++]);
  bool digits = false;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    number.push_back(text[i++]);
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    number.push_back(text[i++]);
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      number.push_back(text[i++]);
      digits = true;
    }
  }
  if (!digits) {
    *value = 0;
    return true;
  }
  *value = std::strtod(number.c_str(), nullptr);
  return true;
}

void CheckReading(std::string_view text) {
  double v = veltra::InputNumber(text);
  if (std::isnan(v)) Fail("InputNumber gives NaN");
  double ref = 0;
  ReferenceNumber(text, &ref);
  if (std::isnormal(ref) && v != ref) Fail("InputNumber gives " + Show(v) + ", the number is " + Show(ref));
  if (ref == 0 && v != 0) Fail("InputNumber gives " + Show(v) + " for a zero");
}

void CheckWriting(double x) {
  std::string text = veltra::NumberText(x);
  if (!std::isfinite(x) || x == 0) {
    std::string problem = veltra::fuzz::CheckNumberText(text);
    if (!problem.empty()) Fail(problem + " for " + Show(x));
    return;
  }
  // Subnormal values hold fewer than 15 digits; near the top of the range the
  // 15-digit text may round past the largest double.
  if (!std::isnormal(x) || std::fabs(x) > 1e300) return;
  std::string problem = veltra::fuzz::CheckNumberText(text);
  if (!problem.empty()) Fail(problem + " for " + Show(x));
  if ((text[0] == '-') != (x < 0)) Fail("wrong sign in " + text + " for " + Show(x));
  double back = veltra::InputNumber(text);
  if (std::fabs(back - x) > 5.2e-15 * std::fabs(x)) Fail(text + " reads back as " + Show(back) + ", not " + Show(x));
}

void CheckRounding(double x) {
  for (int k = 0; k <= 2; ++k) {
    if (!veltra::CanRound(x, k)) continue;
    double r = veltra::RoundResult(x, k);
    if (!std::isfinite(r)) Fail("RoundResult not finite for " + Show(x));
    double scaled = std::nearbyint(r * (k == 0 ? 1 : k == 1 ? 10 : 100));
    if (scaled < -2147483648.0 || scaled > 2147483647.0) Fail("RoundResult out of range for " + Show(x));
    std::string text = veltra::NumberText(r);
    std::size_t point = text.find('.');
    if (point != std::string::npos && text.size() - point - 1 > static_cast<std::size_t>(k))
      Fail("RoundResult(" + Show(x) + ", " + std::to_string(k) + ") is written " + text);
  }
}

void CheckLimit(double x) {
  if (!std::isfinite(x) || std::fabs(x) > 1e9) return;
  std::string text = veltra::LimitText(x);
  std::string problem = veltra::fuzz::CheckNumberText(text);
  if (!problem.empty()) Fail(problem + " from LimitText(" + Show(x) + ")");
  std::size_t point = text.find('.');
  if (point != std::string::npos && text.size() - point - 1 > 6) Fail("LimitText(" + Show(x) + ") is " + text);
  double back = veltra::InputNumber(text);
  if (std::fabs(back - x) > 5e-7 + 1e-15 * std::fabs(x)) Fail("LimitText(" + Show(x) + ") is " + text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckReading(text);
  // Any eight bytes as a double, and the text's own number.
  double values[2] = {veltra::InputNumber(text), 0};
  if (size >= 8) std::memcpy(&values[1], data, 8);
  for (double x : values) {
    CheckWriting(x);
    CheckRounding(x);
    CheckLimit(x);
    CheckReading(veltra::NumberText(x));
  }
  return 0;
}
