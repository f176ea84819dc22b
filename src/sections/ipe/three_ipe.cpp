#include "three_ipe.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

#include "frame.h"
#include "ipe_picker.h"
#include "ipe_plates.h"
#include "ipe_table.h"
#include "numbers.h"
#include "sketch.h"

namespace veltra {

namespace {

// Boxes of Form1.
constexpr int kName = 1, kDesignation = 2, kDistance = 3;
constexpr int kLastBox = 13;
constexpr int kB5 = 12, kT5 = 13;

// Input errors and warnings carry the program's own title; nothing else.
const ErrorStyle kStyle{};

// The plate pairs: width box, thickness box.
constexpr std::array<int, 2> kPairs[] = {{4, 5}, {6, 7}, {8, 9}, {10, 11}, {12, 13}};

// RUN: the report, the height warnings, the check on D, then the plate
// warnings.
Effects ThreeIpeRN(const Boxes& boxes) {
  Run run;
  run.ShowResults();
  run.ClearResults();

  const std::string& designation = BoxText(boxes, kDesignation);
  if (RejectUnknownProfile(run, IpeRows(), designation, kStyle, kDesignation)) return run.Take();
  ProfileRecord p = ipepro(designation);
  const double Ap = p[kA], Ixp = p[kIx], Iyp = p[kIy], Avxp = p[kAvx], Avyp = p[kAvy], Zxp = p[kZx], Zyp = p[kZy];
  const double H = p[kH], bf = p[kBf], tf = p[kTf], tw = p[kTw];

  const SideBySidePlates outer = ReadSideBySidePlates(boxes, kDistance);
  const double D = outer.D, B1 = outer.B1, t1 = outer.t1, B2 = outer.B2, t2 = outer.t2, B3 = outer.B3, t3 = outer.t3;
  const double B4 = outer.B4, t4 = outer.t4, B5 = BoxCm(boxes, kB5), t5 = BoxCm(boxes, kT5);
  using std::pow;

  const double A = 3 * Ap + 2 * (B1 * t1 + B2 * t2 + B3 * t3 + B4 * t4 + B5 * t5);
  const double IX = 3 * Ixp +
                    (2.0 / 12) * (B1 * pow(t1, 3) + pow(B2, 3) * t2 + pow(B3, 3) * t3 + pow(B4, 3) * t4 + pow(B5, 3) * t5) +
                    2 * B1 * t1 * pow(H / 2 + t1 / 2, 2);
  const double IY = 3 * Iyp +
                    (2.0 / 12) * (pow(B1, 3) * t1 + B2 * pow(t2, 3) + B3 * pow(t3, 3) + B4 * pow(t4, 3) + B5 * pow(t5, 3)) +
                    2 * (B2 * t2 * pow(D / 2 + bf / 2 + t2 / 2, 2) + B3 * t3 * pow(D / 2 + tw / 2 + t3 / 2, 2) +
                         B4 * t4 * pow(D / 2 - tw / 2 - t4 / 2, 2)) +
                    2 * B5 * t5 * pow(t5 / 2 + tw / 2, 2) + 2 * Ap * pow(D, 2) / 4;
  // The moduli divide by the outer faces of FPL and WPL1 (also without the
  // plates), or by the farthest edge of material where that lies farther:
  // every part where the formulas place it, a negative size running back
  // from where the part starts. Heights from mid-depth:
  const std::initializer_list<PartSpan> heights = {
      {-H / 2, H},                                                   // the three profiles
      PlateSpan(H / 2, t1, B1, t1), PlateSpan(-H / 2, -t1, B1, t1),  // FPL on the flanges' outer faces
      PlateSpan(-B2 / 2, B2, B2, t2),                                // WPL1 to WPL4 at mid-depth
      PlateSpan(-B3 / 2, B3, B3, t3),
      PlateSpan(-B4 / 2, B4, B4, t4),
      PlateSpan(-B5 / 2, B5, B5, t5),
  };
  // Across from the middle web's axis, left part first:
  const std::initializer_list<PartSpan> across = {
      {-D / 2 - bf / 2, bf}, {-bf / 2, bf}, {D / 2 - bf / 2, bf},                    // the profiles
      PlateSpan(-B1 / 2, B1, B1, t1),                                                // FPL
      PlateSpan(-(D / 2 + bf / 2), -t2, B2, t2), PlateSpan(D / 2 + bf / 2, t2, B2, t2),  // WPL1 at the flange tips
      PlateSpan(-(D / 2 + tw / 2), -t3, B3, t3), PlateSpan(D / 2 + tw / 2, t3, B3, t3),  // WPL2 outside the outer webs
      PlateSpan(-(D / 2 - tw / 2), t4, B4, t4), PlateSpan(D / 2 - tw / 2, -t4, B4, t4),  // WPL3 inside them
      PlateSpan(-tw / 2, -t5, B5, t5), PlateSpan(tw / 2, t5, B5, t5),                    // WPL4 on the middle web
  };
  const double SX = IX / FarthestFibre(H / 2 + t1, FarthestEdge(0, FibreSide::Both, heights));
  const double SY = IY / FarthestFibre(D / 2 + bf / 2 + t2, FarthestEdge(0, FibreSide::Both, across));
  const double rx = pow(IX / A, 0.5);
  const double ry = pow(IY / A, 0.5);
  const double AVX = 3 * Avxp + 2 * B1 * t1 * 5 / 6;
  const double AVY = 3 * Avyp + 2 * B2 * t2 + 2 * B3 * t3 + 2 * B4 * t4 + 2 * B5 * t5;
  const double Zx = 3 * Zxp + 2 * B1 * t1 * (H / 2 + t1 / 2) +
                    0.5 * (pow(B2, 2) * t2 + pow(B3, 2) * t3 + pow(B4, 2) * t4 + pow(B5, 2) * t5);
  const double Zy = 0.5 * pow(B1, 2) * t1 + 2 * B2 * t2 * (D / 2 + bf / 2 + t2 / 2) +
                    2 * B3 * t3 * (D / 2 + tw / 2 + t3 / 2) + 2 * B4 * t4 * (D / 2 - tw / 2 - t4 / 2) +
                    2 * B5 * t5 * (t5 / 2 + tw / 2) + 2 * Ap * D / 2 + Zyp;
  // The two closed cells between the middle web and the outer webs. Negative
  // plates can cancel a wall (flange with FPL, outer web with WPL2 and WPL3,
  // middle web with WPL4): the cell is then not closed, its term would vanish
  // through an infinite divisor, and the section has no torsion constant.
  double J = std::numeric_limits<double>::quiet_NaN();
  if (!NearlyEqual(tf, -t1) && !NearlyEqual(tw, -(t3 + t4)) && !NearlyEqual(tw, -2 * t5)) {
    const double C = 8 * pow(D / 2 * H, 2) / (D / (tf + t1) + H / (tw + t3 + t4) + H / (tw + 2 * t5));
    if (t2 == 0)
      J = (2.0 / 3) * bf * pow(tf, 3) + C;  // open outer flanges
    else
      J = 8 * pow(bf / 2 * H, 2) / (H / t2 + H / (tw + t3 + t4) + bf / tf) + C;  // outer cells closed by WPL1
  }

  const std::vector<Property> properties = {
      {"A=", A, 2, "CM^2"},   {"IX=", IX, 0, "CM^4"},   {"IY=", IY, 0, "CM^4"}, {"SX=", SX, 0, "CM^3"},
      {"SY=", SY, 0, "CM^3"}, {"rx=", rx, 2, "CM"},     {"ry=", ry, 2, "CM"},   {"AVX=", AVX, 1, "CM^2"},
      {"AVY=", AVY, 1, "CM^2"}, {"Zx=", Zx, 0, "CM^3"}, {"Zy=", Zy, 0, "CM^3"}, {"J=", J, 1, "CM^4"},
  };
  if (!run.Computable(kStyle, properties)) return run.Take();

  const std::string p4 = PresentPlatePart("+2PL", B4, t4, "CM AS WPL3"),
                    p5 = PresentPlatePart("+2PL", B5, t5, "CM AS WPL4");
  run.Line("3" + designation + "(D=" + NumberText(D) + "cm)" + PresentPlatePart("+2PL", B1, t1, "CM AS FPL") +
           PresentPlatePart("+2PL", B2, t2, "CM AS WPL1") + PresentPlatePart("+2PL", B3, t3, "CM AS WPL2"));
  if (!p4.empty() || !p5.empty()) run.Line(p4 + p5);
  run.Properties(properties);

  // Heights of the web plates against the profile's depth.
  WebPlateHeightWarnings(run, outer, H);
  if (Greater(B5, H) && B5 != 0) run.Warning("WARNING!! B5>H");

  // The flanges of neighbouring profiles must not overlap: D at least 2 bf.
  if (Greater(2 * bf, D)) {
    run.InputError(kStyle, "ERRORE!! NOT ACCEPTABLE DATA FOR D; PLEASE MODIFY VALUE OF D,THEN RERUN PROGRAM");
    run.Focus(kDistance);
    run.SetBox(kDistance, LimitText(20 * bf));
    return run.Take();
  }

  // The plate pairs, on the typed millimetres.
  PlatePairWarnings(run, boxes, kPairs);
  return run.Take();
}

// SHOW SHAPE: the three profiles and the ten plates, in cm about (50, 50).
Drawing ThreeIpeShape(const Boxes& boxes) {
  const std::string& designation = BoxText(boxes, kDesignation);
  const double tw = ipepro(designation)[kTw];
  const double B5 = BoxCm(boxes, kB5), t5 = BoxCm(boxes, kT5);
  Drawing d = SideBySideShape(designation, ReadSideBySidePlates(boxes, kDistance), true);
  d.recshape5(t5, B5, 50 - tw / 2 - t5 / 2, 50);  // WPL4
  d.recshape5(t5, B5, 50 + tw / 2 + t5 / 2, 50);
  return d;
}

// The section as the window's background shows it, in magenta on white: the
// three profiles, the plates named beside them and the distance D between
// the outer webs.
Sketch ThreeIpeSketch() {
  SketchBuilder s({0, 0}, 302, 301);
  s.Colours(kMagenta, kWhite);
  const double top = 80, depth = 110, mid = top + depth / 2, bottom = top + depth;
  for (double x : {47.0, 151.0, 255.0}) s.Profile(x, mid, depth, 52, 7, 4, true);
  s.Box(35, top - 8, 232, 8);      // FPL
  s.Box(35, bottom, 232, 8);
  s.Box(14, top + 10, 7, 90);      // WPL1
  s.Box(281, top + 10, 7, 90);
  s.Box(39, top + 20, 6, 70);      // WPL2
  s.Box(257, top + 20, 6, 70);
  s.Box(49, top + 20, 6, 70);      // WPL3
  s.Box(247, top + 20, 6, 70);
  s.Box(143, top + 25, 6, 60);     // WPL4
  s.Box(153, top + 25, 6, 60);
  // D between the web centrelines of the outer profiles.
  s.Line(47, 30, 47, top - 10);
  s.Line(255, 30, 255, top - 10);
  s.Line(47, 40, 255, 40);
  s.Line(47, 40, 53, 37);
  s.Line(47, 40, 53, 43);
  s.Line(255, 40, 249, 37);
  s.Line(255, 40, 249, 43);
  s.Text(147, 35, "D");
  s.Text(90, top - 12, "FPL");
  s.Text(196, 20, "IPE-SEC");
  s.Line(230, 23, 268, top + 2);
  s.Text(2, 252, "WPL1");
  s.Line(17, 242, 17, bottom - 10);
  s.Text(26, 275, "WPL2");
  s.Line(42, 265, 42, bottom - 20);
  s.Text(62, 252, "WPL3");
  s.Line(70, 242, 52, bottom - 20);
  s.Text(150, 252, "WPL4");
  s.Line(158, 242, 156, bottom - 25);
  return s.Take();
}

}  // namespace

ProgramSpec ThreeIpeProgram() {
  ProgramSpec p;
  p.title = "Veltra2";
  p.caption = "Veltra2: 3IPE-SEC+ WEBAND FLANGE PLATES";
  p.window = {0, 0, 9555, 9285};

  // The name, designation and D boxes at x 7320; the plate boxes at x 7440;
  // labels right-aligned beside them, "mm" at x 8520.
  const InputColumn top{.labelLeft = 5280, .labelWidth = 1935, .boxLeft = 7320, .boxWidth = 1095, .unitLeft = 8520,
                        .unitWidth = 735, .rowHeight = 285, .labelAlign = Align::Right, .labelHeight = 255};
  const InputColumn plates{.labelLeft = 5280, .labelWidth = 2055, .boxLeft = 7440, .boxWidth = 975, .unitLeft = 8520,
                           .unitWidth = 735, .rowHeight = 285, .labelAlign = Align::Right, .labelHeight = 255};
  AddBoxRow(p, top, kName, 120, "SECTIONNAME:", "SECTION1", "");
  p.labels.push_back({"SECTIONNAME:", {5340, 120, 1935, 255}, 8, false, Align::Left, true});
  // The select button stands in the designation's row.
  AddBoxRow(p, top, kDesignation, 600, "IPE-SEC", "IPE140", "mm");
  AddInputRow(p, top, kDistance, 1080, "D=", "146", "mm");
  static constexpr const char* kPlateLabels[10] = {
      "WIDTH OF PL: B1=", "THICKNESS OF PL: t1=", "WIDTH OF PL: B2=", "THICKNESS OF PL: t2=",
      "WIDTH OF PL: B3=", "THICKNESS OF PL: t3=", "WIDTH OF PL: B4=", "THICKNESS OF PL:  t4=",
      "WIDTH OF PL: B5=", "THICKNESS OF PL: t5="};
  static constexpr int kPlateRows[10] = {1920, 2280, 3120, 3480, 4320, 4680, 5520, 5880, 6720, 7080};
  for (int k = 0; k < 10; ++k) AddInputRow(p, plates, 4 + k, kPlateRows[k], kPlateLabels[k], "", "mm");
  // The plate-pair captions stand on the desktop's colour.
  static constexpr const char* kGroups[5] = {"FPL", "WPL1", "WPL2", "WPL3", "WPL4"};
  for (int k = 0; k < 5; ++k)
    AddGroupLabel(p, kGroups[k], {6120, 1440 + 1200 * k, 1935, 375},
                  {.align = Align::Center, .background = kDesktopColour});

  AddFrameButtons(p, {7200, 7560, 1455, 495}, {8280, {5280, 6360, 7440, 8400}, 855, 375, "END"});
  p.results = {120, 4560, 4935, 4335};
  p.saveFlag = {3960, 3720, 1095, 615};

  // The standard menus without the PRINT entry.
  p.menus = BuildMenus({
      {"&FILE", {Command::New, Command::Run, Command::Open, Command::Save, Command::SaveAs, Command::Exit}},
      {"&HELP", {Command::About}},
  });

  for (int n = 1; n <= kLastBox; ++n) p.focusRing.push_back(n);
  // The file keeps every box: the ten lines older files have, then t4, B5, t5.
  p.file = {"VLT02", {}, 10};
  for (int n = 1; n <= kLastBox; ++n) p.file.lines.push_back(n);

  p.newSection.values = {{kName, "SECTION1"}, {kDesignation, "IPE140"}, {kDistance, "146"}};
  for (int n = 4; n <= kLastBox; ++n) p.newSection.values.push_back({n, ""});

  PickerSpec picker = IpePicker();
  picker.buttons = {{"Command1", "CLICK TO SELECT IPE-SEC", {5280, 600, 1935, 405}, "", kDesignation}};
  picker.form2Position = Point{2820, 4890};
  p.picker = picker;

  p.sketch = ThreeIpeSketch();
  p.run = ThreeIpeRN;
  p.draw = ThreeIpeShape;
  return p;
}

}  // namespace veltra
