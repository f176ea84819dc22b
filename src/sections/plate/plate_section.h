// Computation pieces shared by the plate-built section programs: reading the
// twelve plate values, the input checks and warnings of the flanged sections
// (box and I) and their report.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "drawing.h"
#include "effects.h"
#include "numbers.h"

namespace veltra::plate {

// The twelve plate values of Text2 to Text13, in box order, each the box's
// InputNumber divided by `divisor` (10 for cm, 1 for the typed mm).
struct Plates {
  double B1, t1, B2, t2, B3, t3, B4, t4, B5, t5, B6, t6;
};
Plates ReadPlates(const Boxes& boxes, double divisor);

// ---- Flanged sections: TPL1/TPL2 on top, WPL1/WPL2 webs, BPL1/BPL2 below ----

inline const ErrorStyle kFlangedErrorStyle{"ERRORE BOX", false, false};

inline constexpr const char* kFyNotAcceptable = "WARNING!! NOT ACCEPTABLE DATA FOR FY";

// B5 above B2: the message, the focus to Text10 and Text4's text written into
// it. False when the check stopped the run.
bool CheckWebPlate2(Run& run, const Plates& p, const Boxes& boxes);
// Any of t1, B1, t2, B2, B3, t3 equal to 0.
bool CheckMainPlates(Run& run, const Plates& p);
// Any of the twelve plate values below 0.
bool CheckNoNegativePlate(Run& run, const Plates& p);

// The distance Sy divides by: half the widest of TPL1, BPL1 and the cover
// plates whose width is not 0, or the farthest of the given web faces where
// one reaches beyond it.
double SyDivisor(const Plates& p, std::initializer_list<FibreFace> webFaces);

struct FlangedProperties {
  double H, Y, A, Ix, Iy, Sxtop, Sxbot, Sy, rx, ry, Avx, Avy, Zx, Zy, J;
};
// The fifteen property lines H, Y, ATOT, ..., J with their roundings.
std::vector<Property> FlangedReport(const FlangedProperties& s);

// The two description lines: name, TPL1 and WPL1; then BPL1, TPL2, WPL2 and
// BPL2, each optional part left out when its thickness is 0. `webPrefix` is
// the prefix of both web parts.
void FlangedDescription(Run& run, const std::string& name, const Plates& p, const std::string& webPrefix);

// The end of a flanged section's RN: the guard, the description (see
// FlangedDescription) and the report; then, for FY (Text14) not above 0, its
// warning, else the section's own warnings on TPL1 and BPL1 (given FY) and
// the cover plates'; last the plates given by only one of their two sizes.
Effects FlangedResults(Run& run, const Boxes& boxes, const Plates& p, const FlangedProperties& s,
                       const std::string& webPrefix, const std::function<void(double FY)>& mainPlateWarnings);

// Warnings 3 and 4: a cover plate wider than 1995/FY^0.5 times its thickness.
void CoverPlateWarnings(Run& run, const Plates& p, double FY);
// Warnings 5 to 7: an optional plate with exactly one of its width and
// thickness at 0.
void IncompletePlateWarnings(Run& run, const Plates& p);

// Top and bottom plates of a flanged drawing, in the drawing's units: TPL1,
// TPL2, BPL1, BPL2 about the web's mid-height at (50, 50).
void DrawFlanges(Drawing& d, const Plates& p);

}  // namespace veltra::plate
