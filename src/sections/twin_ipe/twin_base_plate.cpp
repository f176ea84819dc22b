#include "twin_base_plate.h"

#include <cmath>
#include <initializer_list>

#include "numbers.h"
#include "sketch.h"
#include "twin_form.h"
#include "twin_report.h"

namespace veltra {

namespace {

using namespace twin;

// Plate boxes of Form1: TPL, BPL, WPL (each of the pair).
enum : int { kB1 = 3, kT1, kB2, kT2, kB3, kT3 };

// RN. Heights from the underside of BPL, x from the axis of symmetry midway
// between the webs.
Effects BasePlateRun(const Boxes& boxes) {
  Run run;
  Section s;
  if (!ReadSection(run, boxes, s)) return run.Take();
  const auto [Ap, Ixp, Iyp, Jp, Avxp, Avyp, Zxp, Zyp, H, bf, tf, tw, B1, t1, B2, t2, B3, t3, B4, t4, D] = s;

  if (!PassInputChecks(run, {FlangesApart(D, bf), SpansTheGap(kB1, B1, D, bf), SpansTheGap(kB2, B2, D, bf),
                             FitsTheWeb(kB3, B3, H, tf)}))
    return run.Take();

  using std::pow;
  Values v{};
  v.ATOT = 2 * Ap + B1 * t1 + B2 * t2 + 2 * B3 * t3;
  v.Y = (2 * Ap * (t2 + H / 2) + B2 * t2 * (t2 / 2) + B1 * t1 * (t2 + H + t1 / 2) + 2 * B3 * t3 * (t2 + H / 2)) /
        v.ATOT;
  const double Y = v.Y;
  v.Ix = 2 * Ixp + (B1 * pow(t1, 3) + B2 * pow(t2, 3) + 2 * t3 * pow(B3, 3)) / 12 +
         2 * Ap * pow(t2 + H / 2 - Y, 2) + B1 * t1 * pow(t2 + H + t1 / 2 - Y, 2) + B2 * t2 * pow(Y - t2 / 2, 2) +
         2 * B3 * t3 * pow(t2 + H / 2 - Y, 2);
  v.Iy = 2 * Iyp + (pow(B1, 3) * t1 + pow(B2, 3) * t2 + 2 * B3 * pow(t3, 3)) / 12 + 2 * Ap * pow(D / 2, 2) +
         2 * B3 * t3 * pow(D / 2 + tw / 2 + t3 / 2, 2);

  // The elastic moduli divide by the top of TPL, the underside of BPL and
  // the flange tips, or by the farthest edge of material where that lies
  // farther: every part where the formulas place it, a negative size running
  // back from where the part starts. Heights from BPL's underside:
  const std::initializer_list<PartSpan> heights = {
      {t2, H},                                     // the profiles, standing on BPL
      PlateSpan(t2 + H, t1, B1, t1),               // TPL on the top flanges
      PlateSpan(0, t2, B2, t2),                    // BPL
      PlateSpan(t2 + H / 2 - B3 / 2, B3, B3, t3),  // WPL at mid-depth
  };
  // Across from the axis of symmetry, left part first:
  const std::initializer_list<PartSpan> across = {
      {-D / 2 - bf / 2, bf}, {D / 2 - bf / 2, bf},                                       // the profiles
      PlateSpan(-B1 / 2, B1, B1, t1),                                                    // TPL
      PlateSpan(-B2 / 2, B2, B2, t2),                                                    // BPL
      PlateSpan(-(D / 2 + tw / 2), -t3, B3, t3), PlateSpan(D / 2 + tw / 2, t3, B3, t3),  // WPL on the webs' faces
  };
  ModuliAboutX(v, t2 + H + t1 - Y, heights);
  v.Sy = v.Iy / FarthestFibre(D / 2 + bf / 2, FarthestEdge(0, FibreSide::Both, across));

  v.Avx = 2 * Avxp + (5.0 / 6) * (B1 * t1 + B2 * t2);
  v.Avy = 2 * Avyp + 2 * (5.0 / 6) * B3 * t3;
  v.Zx = 2 * Zxp + 0.5 * t3 * pow(B3, 2) + t1 * B1 * (t2 + H + t1 / 2 - Y) + t2 * B2 * (Y - t2 / 2) +
         2 * (Ap + B3 * t3) * std::fabs(Y - t2 - H / 2);
  v.Zy = 0.25 * (t1 * pow(B1, 2) + t2 * pow(B2, 2)) + Ap * D + B3 * t3 * (D + tw + t3);
  // The closed cell between the webs, walled by the webs with their WPL,
  // the top flanges with TPL and the bottom flanges with BPL; the flanges as
  // open parts.
  v.J = ClosedCell(H, D, {tw, t3}, {tf, t1}, {tf, t2}) + 2 * bf * pow(tf, 3) / 3;

  const std::vector<Property> properties = PropertyList(v);
  if (!run.Computable(kErrorStyle, properties)) return run.Take();

  Describe(run, boxes, "2",
           {PresentPlatePart("+1PL", B1, t1, "cm AS TPL"),
            PresentPlatePart("+1PL", B2, t2, "cm AS BPL") + PresentPlatePart("+2PL", B3, t3, "cm AS WPL")});
  run.Properties(properties);
  // The warnings name the web plates' sizes B4 and t4.
  const WarnedPlate plates[] = {{B1, t1, '1', false}, {B2, t2, '2', false}, {B3, t3, '4', true}};
  PlateWarnings(run, plates, false);
  return run.Take();
}

Drawing BasePlateShape(const Boxes& boxes) {
  return StandingShape(BoxText(boxes, kDesignation), BoxCm(boxes, kD), BoxCm(boxes, kB1), BoxCm(boxes, kT1),
                       BoxCm(boxes, kB2), BoxCm(boxes, kT2), BoxCm(boxes, kB3), BoxCm(boxes, kT3), true);
}

// The section as the window's background shows it: the two profiles on BPL,
// TPL across the top flanges, a WPL on the outer face of the left web, D
// between the web centre lines, the neutral axis and Y from the underside.
Sketch BasePlateSketch() {
  SketchBuilder s = TwoProfileSketch(402, 190);
  const double mid = 96, top = 36, bottom = 156;
  s.Plate(100, bottom, 320, bottom + 8);  // BPL
  s.Leader(300, bottom + 4, 330, bottom + 22, "BPL");
  DimensionD(s, 14, top - 12, 6);
  s.NeutralAxis(90, 322, mid + 6, bottom + 8, 384, 324);
  return s.Take();
}

}  // namespace

ProgramSpec TwinBasePlateProgram() {
  static constexpr Group kGroups[] = {{"TPL", 2040}, {"BPL", 3240}, {"WPL", 4560}};
  return TwinForm({"Veltra5", "VLT05", true, kGroups, 6840, 7440, BasePlateSketch(), BasePlateRun, BasePlateShape});
}

}  // namespace veltra
