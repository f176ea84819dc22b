// Number reading, rounding and report text shared by every section program.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace veltra {

// The value of the longest leading decimal number of a box's text (blanks and
// tabs skipped first; optional sign, digits, optional "." and digits). Text
// without a leading number reads as 0. Independent of the locale.
double InputNumber(std::string_view text);

// True when RoundResult(x, k) can be formed: x is finite and x * 10^k lies in
// the signed 32-bit range after rounding.
bool CanRound(double x, int k);

// x rounded to k (0, 1 or 2) decimals, halves to even. Precondition: CanRound.
double RoundResult(double x, int k);

// A number for a report line or a box: a leading blank or "-", plain decimal
// notation, at most 15 significant digits, no trailing zeros.
std::string NumberText(double x);

// Comparisons of computed quantities at a limit: values that are equal in
// decimal (12.3 / 0.3 against 41) count as equal.
bool NearlyEqual(double a, double b);
bool Greater(double a, double b);  // a > b and not NearlyEqual
bool Less(double a, double b);     // a < b and not NearlyEqual

// One face of a section part that may bound the section across an axis: its
// distance from the axis, and whether the part is there. A plate is there
// only when both its sizes are non-zero (PlateFace).
struct FibreFace {
  double distance;
  bool present = true;
};
inline FibreFace PlateFace(double distance, double width, double thickness) {
  return {distance, width != 0 && thickness != 0};
}

// The distance to the farthest fibre that an elastic modulus divides by: the
// larger of `divisor` and every present face's distance. A face counts as
// farther only when Greater, so one face reached by two different sums keeps
// the first.
double FarthestFibre(double divisor, std::initializer_list<FibreFace> faces);

// The text written back into a box for a limit: the limit rounded to six
// decimals, so that it passes the same check on the next run.
std::string LimitText(double limit);

}  // namespace veltra
