#include "one_profile.h"

#include <cmath>
#include <initializer_list>

#include "numbers.h"
#include "sketch.h"
#include "twin_form.h"
#include "twin_report.h"

namespace veltra {

namespace {

using namespace twin;

// Plate boxes of Form1: TPL, BPL, WPL.
enum : int { kB1 = 3, kT1, kB2, kT2, kB3, kT3 };

// RN. Heights from the underside of BPL; the web plate is taken on the
// profile's vertical axis.
Effects OneProfileRun(const Boxes& boxes) {
  Run run;
  Section s;
  if (!ReadSection(run, boxes, s)) return run.Take();
  const auto [Ap, Ixp, Iyp, Jp, Avxp, Avyp, Zxp, Zyp, H, bf, tf, tw, B1, t1, B2, t2, B3, t3, B4, t4, D] = s;

  if (!PassInputChecks(run, {FitsTheWeb(kB3, B3, H, tf)}))
    return run.Take();

  using std::pow;
  Values v{};
  v.ATOT = Ap + B1 * t1 + B2 * t2 + B3 * t3;
  v.Y = (Ap * (H / 2 + t2) + B2 * t2 * (t2 / 2) + B1 * t1 * (H + t1 / 2 + t2) + B3 * t3 * (H / 2 + t2)) / v.ATOT;
  const double Y = v.Y;
  v.Ix = Ixp + (B1 * pow(t1, 3) + B2 * pow(t2, 3) + t3 * pow(B3, 3)) / 12 + B1 * t1 * pow(H + t1 / 2 + t2 - Y, 2) +
         B2 * t2 * pow(Y - t2 / 2, 2) + (Ap + B3 * t3) * pow(H / 2 + t2 - Y, 2);
  v.Iy = Iyp + (pow(B1, 3) * t1 + pow(B2, 3) * t2 + B3 * pow(t3, 3)) / 12;

  // The elastic moduli divide by the top of TPL, the underside of BPL and
  // the flange tips, or by the farthest edge of material where that lies
  // farther: every part where the formulas place it, a negative size running
  // back from where the part starts. Heights from BPL's underside:
  const std::initializer_list<PartSpan> heights = {
      {t2, H},                                     // the profile, standing on BPL
      PlateSpan(t2 + H, t1, B1, t1),               // TPL on the top flange
      PlateSpan(0, t2, B2, t2),                    // BPL
      PlateSpan(t2 + H / 2 - B3 / 2, B3, B3, t3),  // WPL at mid-depth
  };
  // Across from the web's axis, WPL centred on it as computed:
  const std::initializer_list<PartSpan> across = {
      {-bf / 2, bf},                   // the profile
      PlateSpan(-B1 / 2, B1, B1, t1),  // TPL
      PlateSpan(-B2 / 2, B2, B2, t2),  // BPL
      PlateSpan(-t3 / 2, t3, B3, t3),  // WPL
  };
  ModuliAboutX(v, H + t1 + t2 - Y, heights);
  v.Sy = v.Iy / FarthestFibre(bf / 2, FarthestEdge(0, FibreSide::Both, across));

  v.Avx = Avxp + (5.0 / 6) * (B1 * t1 + B2 * t2);
  v.Avy = Avyp + (5.0 / 6) * B3 * t3;
  v.Zx = Zxp + 0.25 * t3 * pow(B3, 2) + t1 * B1 * (H + t1 / 2 + t2 - Y) + t2 * B2 * (Y - t2 / 2) +
         (Ap + B3 * t3) * std::fabs(Y - H / 2 - t2);
  v.Zy = 0.25 * (t1 * pow(B1, 2) + t2 * pow(B2, 2) + B3 * pow(t3, 2)) + Zyp;
  v.J = Jp + (B1 * pow(t1, 3) + B2 * pow(t2, 3) + B3 * pow(t3, 3)) / 3;

  const std::vector<Property> properties = PropertyList(v);
  if (!run.Computable(kErrorStyle, properties)) return run.Take();

  Describe(run, boxes, "1",
           {PresentPlatePart("+1PL", B1, t1, "cm AS TPL"),
            PresentPlatePart("+1PL", B2, t2, "cm AS BPL") + PresentPlatePart("+1PL", B3, t3, "cm AS WPL")});
  run.Properties(properties);
  // The warnings name the web plate's sizes B4 and t4.
  const WarnedPlate plates[] = {{B1, t1, '1', true}, {B2, t2, '2', true}, {B3, t3, '4', true}};
  PlateWarnings(run, plates, true);
  return run.Take();
}

Drawing OneProfileShape(const Boxes& boxes) {
  return StandingShape(BoxText(boxes, kDesignation), 0, BoxCm(boxes, kB1), BoxCm(boxes, kT1), BoxCm(boxes, kB2),
                       BoxCm(boxes, kT2), BoxCm(boxes, kB3), BoxCm(boxes, kT3), false);
}

// The section as the window's background shows it: the profile with TPL on
// its top flange, BPL under its bottom flange and WPL on the left face of
// its web, the neutral axis and Y from the underside of BPL.
Sketch OneProfileSketch() {
  SketchBuilder s({0, 0}, 385, 259);
  s.Colours(kMagenta, kWhite);
  const double x = 190, mid = 108, depth = 150, top = mid - depth / 2, bottom = mid + depth / 2;
  s.Profile(x, mid, depth, 96, 9, 6, true);
  s.Plate(126, top - 8, 254, top);          // TPL
  s.Plate(134, bottom, 246, bottom + 8);    // BPL
  s.Plate(180, mid - 42, 187, mid + 42);    // WPL
  s.Leader(240, top - 4, 272, top - 20, "TPL");
  s.Leader(236, bottom + 4, 272, bottom + 20, "BPL");
  s.Line(180, mid - 30, 134, mid - 46);
  s.Text(106, mid - 44, "WPL");
  s.Text(4, 18, "IPE OR CPE-SEC");
  s.Line(56, 22, 150, top + 5);
  s.NeutralAxis(110, 280, mid + 8, bottom + 8, 340, 250);
  return s.Take();
}

}  // namespace

ProgramSpec OneProfileProgram() {
  static constexpr Group kGroups[] = {{"TPL", 1800}, {"BPL", 3000}, {"WPL", 4320}};
  return TwinForm({"Veltra6", "VLT06", false, kGroups, 6840, 7440, OneProfileSketch(), OneProfileRun, OneProfileShape});
}

}  // namespace veltra
