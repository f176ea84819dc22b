// The run pieces the twin-profile programs share: the profile lookup with
// its check, the chain of input checks that correct a box, the closed cell
// of the torsion constant, the moduli about x, the fourteen property lines, the description
// lines and the design warnings on the plates.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "effects.h"
#include "numbers.h"
#include "profile_table.h"

namespace veltra::twin {

// Input errors: a message box with the program's own title, no beep;
// RESULTS stays shown and empty.
inline const ErrorStyle kErrorStyle{};

// What a run reads, once: the values of one profile from the record of the
// designation in Text1 (the 25-row table), the plates in cm (Text3 on, width
// then thickness: B1 t1 up to B4 t4) and D in cm. A box the program does not
// have reads as 0. The members stand in the order the runs bind them.
struct Section {
  double Ap, Ixp, Iyp, Jp, Avxp, Avyp, Zxp, Zyp;
  double H, bf, tf, tw;
  double B1, t1, B2, t2, B3, t3, B4, t4;
  double D;
};

// RESULTS shown and cleared, then the section read; false, with the message
// given and the focus in Text1, when the table has no row of the designation.
bool ReadSection(Run& run, const Boxes& boxes, Section& section);

// One input check: when it holds, the message, then the limit (cm) written
// into the box in mm, then the focus to the box.
struct InputCheck {
  bool holds;
  std::string message;
  int box;
  double limit;
};

// The checks the programs share: the webs D apart with flanges that do not
// overlap (D not below bf); a plate across the flange tips that spans the gap
// between them (a width of 0 is no plate), its width in Text(2n+1) named Bn;
// a web plate no higher than the web between the flanges, named B4.
InputCheck FlangesApart(double D, double bf);
InputCheck SpansTheGap(int box, double B, double D, double bf);
InputCheck FitsTheWeb(int box, double B, double H, double tf);

// Runs the checks as one chain and stops at the first that holds; true when
// none does. A check whose limit is not finite (a size typed beyond the
// largest double) writes nothing: the run stops with the message for results
// that cannot be computed.
bool PassInputChecks(Run& run, std::initializer_list<InputCheck> checks);

// The torsion constant of the closed cell between two webs, H high and D
// wide: its walls are the webs, the top flanges and the bottom flanges, each
// the profile's thickness and the thickness of the plate on it. A negative
// plate that cancels a wall (to the shared tolerance) leaves no closed cell
// and no torsion constant: NaN.
struct Wall {
  double profile, plate;
};
double ClosedCell(double H, double D, Wall webs, Wall top, Wall bottom);

// The values listed, unrounded; rx and ry are formed from Ix, Iy and ATOT.
struct Values {
  double Y, ATOT, Ix, Iy, Sxtop, Sxbot, Sy, Avx, Avy, Zx, Zy, J;
};
std::vector<Property> PropertyList(const Values& v);

// Sxtop and Sxbot from Ix and Y: each over the larger of the program's own
// divisor (`top`, the distance to the top face it names; Y, the distance to
// the underside) and the farthest edge of material above or below the
// centroid, over the parts as the program places them by height.
void ModuliAboutX(Values& v, double top, std::initializer_list<PartSpan> heights);

// The description: the section name, ":", the profile count and designation
// and the first part run together; then each further part that is not empty
// on a line of its own.
void Describe(Run& run, const Boxes& boxes, const char* count, std::initializer_list<std::string> parts);

// A plate as the warnings name it (B1 and t1 for '1') and whether a negative
// width is reported.
struct WarnedPlate {
  double B, t;
  char name;
  bool negativeWidth;
};

// The design warnings, each in a box titled "Veltra" and then listed: each
// plate slenderer than 41, each negative size (a negative t1 is listed as
// "T1"), each width without its thickness and, when asked, each thickness
// without its width.
void PlateWarnings(Run& run, std::span<const WarnedPlate> plates, bool thicknessWithoutWidth);

}  // namespace veltra::twin
