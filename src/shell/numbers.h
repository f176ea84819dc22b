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

// One part of a section as the computation places it, seen across one axis:
// it starts at `from` and reaches `size` further (a negative size runs the
// other way from its start). A plate counts only when both its sizes are
// non-zero (PlateSpan); a profile always counts.
struct PartSpan {
  double from;
  double size;
  bool present = true;
};
inline PartSpan PlateSpan(double from, double size, double width, double thickness) {
  return {from, size, width != 0 && thickness != 0};
}

// Which edges of material a modulus divides by: both sides of the centroid
// axis (Sx, Sy), or only those above or below it (Sxtop, Sxbot).
enum class FibreSide { Both, Above, Below };

// The farthest edge of material from the centroid axis at `axis`: the largest
// distance of a present part's edge on `side`, as a distance (never
// negative); 0 when no edge lies on that side. An edge that is not a number
// is never the farthest.
double FarthestEdge(double axis, FibreSide side, std::initializer_list<PartSpan> parts);

// The distance an elastic modulus divides by: the larger of the section's own
// divisor and the farthest edge of material. The edge counts as farther only
// when Greater, so a divisor that names the same fibre by another sum keeps
// its own digits.
double FarthestFibre(double divisor, double farthestEdge);

// The same rule over faces given as distances from the axis (the plate-built
// sections, whose sizes are never negative when a modulus is formed).
struct FibreFace {
  double distance;
  bool present = true;
};
inline FibreFace PlateFace(double distance, double width, double thickness) {
  return {distance, width != 0 && thickness != 0};
}
double FarthestFibre(double divisor, std::initializer_list<FibreFace> faces);

// The text written back into a box for a limit: the limit rounded to six
// decimals, so that it passes the same check on the next run.
std::string LimitText(double limit);

}  // namespace veltra
