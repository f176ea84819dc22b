#include "twin_inner_plate.h"

#include <cmath>
#include <initializer_list>

#include "castellated_rows.h"
#include "ipe_table.h"
#include "numbers.h"
#include "sketch.h"
#include "twin_form.h"
#include "twin_report.h"

namespace veltra {

namespace {

using namespace twin;

// Plate boxes of Form1: TPL, BPL1, BPL2 (each of the pair), WPL (each).
enum : int { kB1 = 3, kT1, kB2, kT2, kB3, kT3, kB4, kT4 };

// RN. Heights from the profiles' underside, x from the axis of symmetry
// midway between the webs; BPL1 lies on the bottom flanges between the
// webs, each BPL2 on a bottom flange against the outer face of its web.
Effects InnerPlateRun(const Boxes& boxes) {
  Run run;
  Section s;
  if (!ReadSection(run, boxes, s)) return run.Take();
  const auto [Ap, Ixp, Iyp, Jp, Avxp, Avyp, Zxp, Zyp, H, bf, tf, tw, B1, t1, B2, t2, B3, t3, B4, t4, D] = s;

  if (!PassInputChecks(run, {FlangesApart(D, bf),
                             {Greater(B2, D - tw) && B2 != 0,
                              "ERRORE!! B2>D-tw ,PLEASE MODIFY VALUE OF B2 BEFORE RUN PROGRAM", kB2, D - tw},
                             SpansTheGap(kB1, B1, D, bf), SpansTheGap(kB2, B2, D, bf), FitsTheWeb(kB4, B4, H, tf)}))
    return run.Take();

  using std::pow;
  Values v{};
  v.ATOT = 2 * Ap + B1 * t1 + B2 * t2 + 2 * B3 * t3 + 2 * B4 * t4;
  v.Y = (Ap * H + B2 * t2 * (tf + t2 / 2) + 2 * B3 * t3 * (tf + t3 / 2) + B1 * t1 * (H + t1 / 2) +
         2 * B4 * t4 * H / 2) /
        v.ATOT;
  const double Y = v.Y;
  v.Ix = 2 * Ixp + (B1 * pow(t1, 3) + B2 * pow(t2, 3) + 2 * B3 * pow(t3, 3) + 2 * t4 * pow(B4, 3)) / 12 +
         2 * Ap * pow(H / 2 - Y, 2) + B1 * t1 * pow(H + t1 / 2 - Y, 2) + B2 * t2 * pow(Y - tf - t2 / 2, 2) +
         2 * B3 * t3 * pow(Y - tf - t3 / 2, 2) + 2 * B4 * t4 * pow(H / 2 - Y, 2);
  v.Iy = 2 * Iyp + (pow(B1, 3) * t1 + pow(B2, 3) * t2 + 2 * pow(B3, 3) * t3 + 2 * B4 * pow(t4, 3)) / 12 +
         2 * Ap * pow(D / 2, 2) + 2 * B4 * t4 * pow(D / 2 + tw / 2 + t4 / 2, 2) +
         2 * B3 * t3 * pow(D / 2 + tw / 2 + B3 / 2, 2);

  // The elastic moduli divide by the top of TPL, the underside and the
  // flange tips, or by the farthest edge of material where that lies
  // farther: every part where the formulas place it, a negative size running
  // back from where the part starts. Heights from the profiles' underside:
  const std::initializer_list<PartSpan> heights = {
      {0, H},                                 // the profiles
      PlateSpan(H, t1, B1, t1),               // TPL on the top flanges
      PlateSpan(tf, t2, B2, t2),              // BPL1 on the bottom flanges, between the webs
      PlateSpan(tf, t3, B3, t3),              // BPL2 on them, outside the webs
      PlateSpan(H / 2 - B4 / 2, B4, B4, t4),  // WPL at mid-depth
  };
  // Across from the axis of symmetry, left part first:
  const std::initializer_list<PartSpan> across = {
      {-D / 2 - bf / 2, bf}, {D / 2 - bf / 2, bf},                                       // the profiles
      PlateSpan(-B1 / 2, B1, B1, t1),                                                    // TPL
      PlateSpan(-B2 / 2, B2, B2, t2),                                                    // BPL1
      PlateSpan(-(D / 2 + tw / 2), -B3, B3, t3), PlateSpan(D / 2 + tw / 2, B3, B3, t3),  // BPL2 from the webs' faces
      PlateSpan(-(D / 2 + tw / 2), -t4, B4, t4), PlateSpan(D / 2 + tw / 2, t4, B4, t4),  // WPL against them
  };
  ModuliAboutX(v, H + t1 - Y, heights);
  v.Sy = v.Iy / FarthestFibre(D / 2 + bf / 2, FarthestEdge(0, FibreSide::Both, across));

  v.Avx = 2 * Avxp + (5.0 / 6) * (B1 * t1 + B2 * t2 + 2 * B3 * t3);
  v.Avy = 2 * Avyp + 2 * (5.0 / 6) * B4 * t4;
  v.Zx = 2 * Zxp + 0.5 * t4 * pow(B4, 2) + t1 * B1 * (H + t1 / 2 - Y) + t2 * B2 * (Y - tf - t2 / 2) +
         2 * t3 * B3 * (Y - tf - t3 / 2) + 2 * (Ap + B4 * t4) * std::fabs(Y - H / 2);
  v.Zy = 0.25 * (t1 * pow(B1, 2) + t2 * pow(B2, 2) + 2 * t3 * pow(B3, 2)) + Ap * D + B4 * t4 * (D + tw + t4) +
         t3 * B3 * (B3 + tw + D);
  // The closed cell between the webs, walled by the webs with their WPL,
  // the top flanges with TPL and the bottom flanges with BPL1; the flanges
  // and the BPL2 plates as open parts.
  v.J = ClosedCell(H, D, {tw, t4}, {tf, t1}, {tf, t2}) + (2 * bf * pow(tf, 3) + 2 * B3 * pow(t3, 3)) / 3;

  const std::vector<Property> properties = PropertyList(v);
  if (!run.Computable(kErrorStyle, properties)) return run.Take();

  Describe(run, boxes, "2",
           {PresentPlatePart("+1PL", B1, t1, "cm AS TPL"),
            PresentPlatePart("+1PL", B2, t2, "cm AS BPL1") + PresentPlatePart("+2PL", B3, t3, "cm AS BPL2"),
            PresentPlatePart("+2PL", B4, t4, "cm AS WPL")});
  run.Properties(properties);
  const WarnedPlate plates[] = {{B1, t1, '1', false}, {B2, t2, '2', false}, {B3, t3, '3', true}, {B4, t4, '4', true}};
  PlateWarnings(run, plates, false);
  return run.Take();
}

// SHOW SHAPE. The view takes TPL's half width, the half width over the BPL2
// plates and the height over TPL, each test strict and each step a little
// larger than the size it tested; the BPL2 plates are drawn 1 cm off the
// face of the web.
Drawing InnerPlateShape(const Boxes& boxes) {
  const std::string& designation = BoxText(boxes, kDesignation);
  const double D = BoxCm(boxes, kD), B1 = BoxCm(boxes, kB1), t1 = BoxCm(boxes, kT1), B2 = BoxCm(boxes, kB2),
               t2 = BoxCm(boxes, kT2), B3 = BoxCm(boxes, kB3), t3 = BoxCm(boxes, kT3), B4 = BoxCm(boxes, kB4),
               t4 = BoxCm(boxes, kT4);
  const ProfileTable table = TwinIpeRows();
  const ProfileRecord p = LookupProfile(table, designation);
  const double H = p[kH], tf = p[kTf], tw = p[kTw];

  Drawing d;
  auto grow = [&d](double tested, double size) {
    if (std::isfinite(tested) && std::isfinite(size) && Greater(tested, d.extent)) d.extent = size;
  };
  d.extent = 10;
  grow(B1 / 2, B1 / 2 + 1);
  grow((2 * B3 + D + tw + 2) / 2, (2 * B3 + D + tw + 4) / 2);
  grow((t1 + H) / 2, (t1 + H + 4) / 2);

  ipeSHAPE(d, table, designation, 50 - D / 2, 50);
  ipeSHAPE(d, table, designation, 50 + D / 2, 50);
  d.recshape5(B1, t1, 50, 50 + H / 2 + t1 / 2);            // TPL
  d.recshape5(B2, t2, 50, 50 - H / 2 + tf + t2 / 2);       // BPL1
  const double wpl = D / 2 + tw / 2 + t4 / 2;
  d.recshape5(t4, B4, 50 - wpl, 50);                       // WPL
  d.recshape5(t4, B4, 50 + wpl, 50);
  const double bpl2 = D / 2 + tw / 2 + 1 + B3 / 2;
  d.recshape5(B3, t3, 50 - bpl2, 50 - H / 2 + tf + t3 / 2);  // BPL2
  d.recshape5(B3, t3, 50 + bpl2, 50 - H / 2 + tf + t3 / 2);
  d.Unclip();
  return d;
}

// The section as the window's background shows it: the two profiles, TPL
// on the top flanges, BPL1 between the webs, a BPL2 and a WPL beside the
// left web, D between the web centre lines, the neutral axis and Y.
Sketch InnerPlateSketch() {
  SketchBuilder s = TwoProfileSketch(474, 240);
  const double mid = 96, bottom = 156;
  s.Plate(155, bottom - 14, 265, bottom - 8);    // BPL1
  s.Plate(112, bottom - 14, 147.5, bottom - 8);  // BPL2
  s.Leader(230, bottom - 11, 240, bottom - 30, "BPL1");
  s.Line(120, bottom - 11, 96, bottom + 12);
  s.Text(70, bottom + 22, "BPL2");
  DimensionD(s, bottom + 34, bottom + 4, bottom + 40);
  s.NeutralAxis(90, 322, mid + 6, bottom, 384, 310);
  return s.Take();
}

}  // namespace

ProgramSpec TwinInnerPlateProgram() {
  static constexpr Group kGroups[] = {{"TPL", 2040}, {"BPL1", 3240}, {"BPL2", 4560}, {"WPL", 5760}};
  return TwinForm({"Veltra4", "VLT04", true, kGroups, 7200, 7800, InnerPlateSketch(), InnerPlateRun, InnerPlateShape});
}

}  // namespace veltra
