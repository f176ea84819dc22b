/*
 * Reads box texts as numbers, rounds and formats results for reports and boxes, and compares
 * computed values with a relative tolerance. InputNumber rebuilds the leading number as
 * "digits.digits" and parses it with from_chars, so the locale never applies. NumberText goes the
 * other way, from 14-decimal scientific output to plain decimal text. FarthestEdge and the two
 * FarthestFibre overloads pick the distance a modulus divides by, using Greater so that near-equal
 * distances keep the divisor.
 */
#include "numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace veltra {

double InputNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t intStart = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  std::string_view intPart = text.substr(intStart, i - intStart);
  std::string_view fracPart;
  if (i < text.size() && text[i] == '.') {
    std::size_t fracStart = ++i;
    while (i < text.size() && isDigit(text[i])) ++i;
    fracPart = text.substr(fracStart, i - fracStart);
  }
  // A lone sign, a lone "." or text without digits all read as 0.
  if (intPart.empty() && fracPart.empty()) return 0.0;

  std::string number;
  number.reserve(intPart.size() + fracPart.size() + 3);
  // Both halves are padded with "0", so ".5" becomes "0.5" and "7." becomes "7.0", a form that
  // fixed-format from_chars accepts.
  number.append(intPart.empty() ? std::string_view("0") : intPart);
  number.push_back('.');
  number.append(fracPart.empty() ? std::string_view("0") : fracPart);

  double value = 0.0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                   std::chars_format::fixed);
  (void)end;
  // Any non-zero integer digit means the value overflowed, so it becomes infinity (signed below);
  // otherwise it underflowed and reads as 0.
  if (ec == std::errc::result_out_of_range) {
    bool large = std::any_of(intPart.begin(), intPart.end(), [](char c) { return c != '0'; });
    value = large ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc()) {
    value = 0.0;
  }
  return negative ? -value : value;
}

namespace {
// Only k of 0, 1 or 2 is meant; any k other than 0 or 1 scales by 100.
double Scale(int k) { return k == 0 ? 1.0 : (k == 1 ? 10.0 : 100.0); }
}  // namespace

bool CanRound(double x, int k) {
  if (!std::isfinite(x)) return false;
  double s = x * Scale(k);
  // The bounds lie half a unit past the 32-bit range, so a value that rounds into range passes:
  // 2147483647.4 passes, 2147483647.5 fails.
  return s >= -2147483648.5 && s < 2147483647.5;
}

double RoundResult(double x, int k) {
  double s = x * Scale(k);
  // In the default rounding mode, halves go to even: 0.125 scaled by 100 is 12.5, which rounds to
  // 12, giving 0.12.
  double n = std::nearbyint(s);
  return k == 0 ? n : n / Scale(k);
}

std::string NumberText(double x) {
  if (x == 0.0 || !std::isfinite(x)) return " 0";
  char buf[64];
  // 14 digits after the point give 15 significant digits: 1234.5 gives "1.23450000000000e+03", so
  // digits becomes "123450000000000" and exponent 3.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
  (void)ec;
  std::string_view sci(buf, static_cast<std::size_t>(end - buf));
  std::size_t ePos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, ePos))
    if (c != '.') digits.push_back(c);
  int exponent = 0;
  std::string_view expText = sci.substr(ePos + 1);
  if (!expText.empty() && expText[0] == '+') expText.remove_prefix(1);
  std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out(1, x < 0 ? '-' : ' ');
  // Exponent 3 puts four digits before the point, giving " 1234.5"; 1200 (digits "12") is padded
  // with zeros to " 1200".
  if (exponent >= 0) {
    std::size_t intLen = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= intLen) {
      out += digits;
      out.append(intLen - digits.size(), '0');
    } else {
      out += digits.substr(0, intLen);
      out.push_back('.');
      out += digits.substr(intLen);
    }
  } else {
    // Exponent -3 writes two zeros after "0.": 0.00125 gives " 0.00125".
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  }
  return out;
}

bool NearlyEqual(double a, double b) {
  if (a == b) return true;
  if (!std::isfinite(a) || !std::isfinite(b)) return false;
  // The tolerance is 1e-9 of the larger magnitude, so results that differ only in their last bits
  // compare equal.
  return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

bool Greater(double a, double b) { return a > b && !NearlyEqual(a, b); }

bool Less(double a, double b) { return a < b && !NearlyEqual(a, b); }

double FarthestEdge(double axis, FibreSide side, std::initializer_list<PartSpan> parts) {
  // Starting at 0 keeps the result non-negative; an edge on the other side comes out negative and
  // loses to it.
  double farthest = 0;
  for (const PartSpan& part : parts) {
    if (!part.present) continue;
    // Both ends of the span are measured from the axis; a negative size only swaps which end is
    // the larger.
    for (const double edge : {part.from - axis, part.from + part.size - axis}) {
      // Below flips the sign, so edges under the axis count as positive distances; a NaN reach
      // never wins in std::max.
      const double reach = side == FibreSide::Both    ? std::fabs(edge)
                           : side == FibreSide::Above ? edge
                                                      : -edge;
      farthest = std::max(farthest, reach);
    }
  }
  return farthest;
}

double FarthestFibre(double divisor, double farthestEdge) {
  return Greater(farthestEdge, divisor) ? farthestEdge : divisor;
}

double FarthestFibre(double divisor, std::initializer_list<FibreFace> faces) {
  // The divisor is the floor: a face replaces the current farthest only when Greater than it.
  double farthest = divisor;
  for (const FibreFace& face : faces)
    if (face.present && Greater(face.distance, farthest)) farthest = face.distance;
  return farthest;
}

std::string LimitText(double limit) {
  // A limit too large to scale by 10^6 has no decimals left to round.
  const double scaled = limit * 1e6;
  // For example, 2.5000004 scales to 2500000.4, which rounds to 2500000, giving " 2.5".
  return NumberText(std::isfinite(scaled) ? std::nearbyint(scaled) / 1e6 : limit);
}

}  // namespace veltra
