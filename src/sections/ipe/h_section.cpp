#include "h_section.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "frame.h"
#include "ipe_picker.h"
#include "ipe_plates.h"
#include "ipe_table.h"
#include "numbers.h"
#include "sketch.h"

namespace veltra {

namespace {

// Boxes of Form1.
constexpr int kSec1 = 1, kSec2 = 2, kName = 11;

// Every message box of the program carries the title "Veltra"; an input
// error empties and hides RESULTS.
constexpr const char* kTitle = "Veltra";
const ErrorStyle kStyle{kTitle, false, true};

// RUN: the report, then the fit of the two profiles, then the warnings.
Effects HSectionRN(const Boxes& boxes) {
  Run run;
  run.ShowResults();
  run.ClearResults();

  for (int box : {kSec1, kSec2})
    if (RejectUnknownProfile(run, IpeRows(), BoxText(boxes, box), kStyle, box)) return run.Take();
  const ProfileRecord s1 = ipepro(BoxText(boxes, kSec1));
  const ProfileRecord s2 = ipepro(BoxText(boxes, kSec2));
  const double A1 = s1[kA], Ix1 = s1[kIx], Iy1 = s1[kIy], Avx1 = s1[kAvx], Avy1 = s1[kAvy], Zx1 = s1[kZx];
  const double H1 = s1[kH], bf1 = s1[kBf], tf1 = s1[kTf], tw1 = s1[kTw];
  const double A2 = s2[kA], Ix2 = s2[kIx], Iy2 = s2[kIy], Avx2 = s2[kAvx], Avy2 = s2[kAvy], Zx2 = s2[kZx],
               Zy2 = s2[kZy];
  const double H2 = s2[kH], tf2 = s2[kTf], tw2 = s2[kTw];

  const double B1 = BoxCm(boxes, 3), t1 = BoxCm(boxes, 4), B2 = BoxCm(boxes, 5), t2 = BoxCm(boxes, 6);
  const double B3 = BoxCm(boxes, 7), t3 = BoxCm(boxes, 8), B4 = BoxCm(boxes, 9), t4 = BoxCm(boxes, 10);
  using std::pow;

  // X: distance between the web centres of the two IPE-SEC1. The turned
  // IPE-SEC2 enters with its values crosswise.
  const double X = tw1 + H2;
  const double ATOT = 2 * A1 + A2 + 2 * B1 * t1 + 2 * B2 * t2 + 2 * B3 * t3 + 2 * B4 * t4;
  const double Ix = 2 * Ix1 + Iy2 + (2.0 / 12) * (B1 * pow(t1, 3) + B2 * pow(t2, 3) + t3 * pow(B3, 3) + t4 * pow(B4, 3)) +
                    2 * (B1 * t1 * pow(H1 / 2 + t1 / 2, 2) + B2 * t2 * pow(tw2 / 2 + t2 / 2, 2));
  const double Iy = 2 * Iy1 + Ix2 + (2.0 / 12) * (pow(B1, 3) * t1 + pow(B2, 3) * t2 + B3 * pow(t3, 3) + B4 * pow(t4, 3)) +
                    2 * (A1 * pow(X / 2, 2) + B3 * t3 * pow(X / 2 + bf1 / 2 + t3 / 2, 2) +
                         B4 * t4 * pow(X / 2 + tw1 / 2 + t4 / 2, 2));
  // The moduli divide by the outer faces of VPL1 and HPL1 (also without the
  // plates), or by the farthest edge of material where that lies farther:
  // every part where the formulas place it, a negative size running back
  // from where the part starts. Across from the vertical axis, left part
  // first:
  const std::initializer_list<PartSpan> across = {
      {-X / 2 - bf1 / 2, bf1}, {X / 2 - bf1 / 2, bf1},  // IPE-SEC1
      {-H2 / 2, H2},                                    // the turned IPE-SEC2
      PlateSpan(-B1 / 2, B1, B1, t1),                   // HPL1
      PlateSpan(-B2 / 2, B2, B2, t2),                   // HPL2
      PlateSpan(-(X / 2 + bf1 / 2), -t3, B3, t3), PlateSpan(X / 2 + bf1 / 2, t3, B3, t3),  // VPL1 at the flange tips
      PlateSpan(-(X / 2 + tw1 / 2), -t4, B4, t4), PlateSpan(X / 2 + tw1 / 2, t4, B4, t4),  // VPL2 outside the webs
  };
  // Heights from the horizontal axis; the turned IPE-SEC2's flanges stand
  // bf2 high:
  const double bf2 = s2[kBf];
  const std::initializer_list<PartSpan> heights = {
      {-H1 / 2, H1},                                                     // IPE-SEC1
      {-bf2 / 2, bf2},                                                   // IPE-SEC2
      PlateSpan(H1 / 2, t1, B1, t1), PlateSpan(-H1 / 2, -t1, B1, t1),    // HPL1 on the flanges' outer faces
      PlateSpan(tw2 / 2, t2, B2, t2), PlateSpan(-tw2 / 2, -t2, B2, t2),  // HPL2 on IPE-SEC2's web
      PlateSpan(-B3 / 2, B3, B3, t3),                                    // VPL1 and VPL2 at mid-depth
      PlateSpan(-B4 / 2, B4, B4, t4),
  };
  const double Sy = Iy / FarthestFibre(X / 2 + bf1 / 2 + t3, FarthestEdge(0, FibreSide::Both, across));
  const double Sx = Ix / FarthestFibre(H1 / 2 + t1, FarthestEdge(0, FibreSide::Both, heights));
  const double rx = pow(Ix / ATOT, 0.5);
  const double ry = pow(Iy / ATOT, 0.5);
  const double Avx = 2 * Avx1 + Avy2 + (5.0 / 6) * 2 * (B1 * t1 + B2 * t2);
  const double Avy = 2 * Avy1 + Avx2 + (5.0 / 6) * 2 * (B3 * t3 + B4 * t4);
  const double Zx = 2 * Zx1 + Zy2 + 0.5 * (t3 * pow(B3, 2) + t4 * pow(B4, 2)) + t1 * B1 * (H1 + t1) + t2 * B2 * (t2 + tw2);
  const double Zy = Zx2 + 0.5 * (t1 * pow(B1, 2) + t2 * pow(B2, 2)) + A1 * X + B3 * t3 * (X + bf1 + t3) +
                    B4 * t4 * (X + tw1 + t4);
  // The closed cells between the IPE-SEC1 webs. Negative plates can cancel a
  // wall (IPE-SEC1 web with VPL2, IPE-SEC2 web with HPL2, flange with HPL1):
  // the cell is then not closed, its term would vanish through an infinite
  // divisor, and the section has no torsion constant.
  double J = std::numeric_limits<double>::quiet_NaN();
  if (!NearlyEqual(tw1, -t4) && !NearlyEqual(tw2, -2 * t2) && !NearlyEqual(tf1, -t1)) {
    const double C = 8 * pow(X * H1 / 2, 2) / (H1 / (tw1 + t4) + X / (tw2 + 2 * t2) + X / (tf1 + t1));
    if (t3 == 0)
      J = (2 * bf1 / 3) * pow(tf1, 3) + C;  // open outer flanges
    else
      J = 8 * pow(bf1 * H1 / 2, 2) / (H1 / t3 + H1 / (tw1 + t4) + bf1 / tf1) + C;  // outer cells closed by VPL1
  }

  const std::vector<Property> properties = {
      {"ATOT=", ATOT, 2, "cm^2"}, {"Ix=", Ix, 0, "cm^4"},   {"Iy=", Iy, 0, "cm^4"},   {"Sx=", Sx, 0, "cm^3"},
      {"Sy=", Sy, 0, "cm^3"},     {"rx=", rx, 2, "cm"},     {"ry=", ry, 2, "cm"},     {"Avx=", Avx, 2, "cm^2"},
      {"Avy=", Avy, 2, "cm^2"},   {"Zx=", Zx, 0, "cm^3"},   {"Zy=", Zy, 0, "cm^3"},   {"J=", J, 1, "cm^4"},
  };
  if (!run.Computable(kStyle, properties)) return run.Take();

  const std::string p2 = PresentPlatePart("+2PL", B2, t2, "cm AS HPL2"),
                    p3 = PresentPlatePart("+2PL", B3, t3, "cm AS VPL1"),
                    p4 = PresentPlatePart("+2PL", B4, t4, "cm AS VPL2");
  run.Line(BoxText(boxes, kName) + ":" + "2IPE" + NumberText(10 * H1) + "+IPE" + NumberText(10 * H2) +
           PresentPlatePart("+2PL", B1, t1, "cm AS HPL1"));
  if (!p2.empty() || !p3.empty()) run.Line(p2 + p3);
  if (!p4.empty()) run.Line(p4);
  run.Properties(properties);

  // The flanges of the two IPE-SEC1 must not overlap.
  if (Less(X, bf1)) {
    run.InputError(kStyle,
                   "ERRORE!! IPE-SEC1 NOT COMPATIBLE WITH IPE-SEC2;PLEASE SELECT A GREATER IPE-SECTION FOR IPE-SEC2 OR "
                   "AN SMALLER FOR IPE-SEC1");
    run.Focus(kSec2);
    return run.Take();
  }

  auto warn = [&run](const std::string& box, const std::string& line) { run.Warning(box, line, kTitle); };
  auto warnSame = [&warn](const std::string& text) { warn(text, text); };

  const double B[4] = {B1, B2, B3, B4}, t[4] = {t1, t2, t3, t4};
  for (int k = 0; k < 4; ++k)
    if (t[k] != 0 && Greater(B[k] / t[k], 41))
      warnSame("WARNING!! B" + std::to_string(k + 1) + "/t" + std::to_string(k + 1) + ">41");
  for (int k = 0; k < 4; ++k) {
    const std::string n = std::to_string(k + 1);
    if (B[k] < 0) warnSame("WARNING!! NOT ACCEPTABLE DATA FOR B" + n);
    // The list line of a negative t1 is written with a capital T.
    if (t[k] < 0)
      warn("WARNING!! NOT ACCEPTABLE DATA FOR t" + n, std::string("WARNING!! NOT ACCEPTABLE DATA FOR ") + (k == 0 ? "T" : "t") + n);
  }
  for (int k = 0; k < 4; ++k)
    if (B[k] > 0 && t[k] == 0) warnSame("WARNING!! NOT ACCEPTABLE DATA FOR t" + std::to_string(k + 1));
  // The plates against the clear gaps they fill.
  if (Less(B1, X - bf1) && t1 != 0) warnSame("WARNING!!B1 IS SMALLER THAN MINIMUM REQUIRE");
  if (Greater(B2, H2 - 2 * tf2)) warnSame("WARNING!!B2 IS GREATER THAN MAXIMUM ALLOWABLE");
  if (Less(B3, H1 - 2 * tf1) && t3 != 0) warnSame("WARNING!! B3 IS SMALLER FROM MINIMUM REQUIRE");
  if (Greater(B4, H1 - 2 * tf1)) warnSame("WARNING!!B4 IS GREATER THAN MAXIMUM ALLOWABLE");
  return run.Take();
}

// SHOW SHAPE: the three profiles and the eight plates, in cm about (50, 50).
Drawing HSectionShape(const Boxes& boxes) {
  const std::string& sec1 = BoxText(boxes, kSec1);
  const std::string& sec2 = BoxText(boxes, kSec2);
  const double B1 = BoxCm(boxes, 3), t1 = BoxCm(boxes, 4), B2 = BoxCm(boxes, 5), t2 = BoxCm(boxes, 6);
  const double B3 = BoxCm(boxes, 7), t3 = BoxCm(boxes, 8), B4 = BoxCm(boxes, 9), t4 = BoxCm(boxes, 10);
  const ProfileRecord s1 = ipepro(sec1);
  const ProfileRecord s2 = ipepro(sec2);
  const double H1 = s1[kH], bf1 = s1[kBf], tw1 = s1[kTw];
  const double H2 = s2[kH], tw2 = s2[kTw];

  Drawing d;
  // The view takes HPL1's width, the width over the VPL1 plates and the
  // height over the HPL1 plates.
  d.extent = ViewExtentOf({B1, tw1 + H2 + bf1 + t3, 2 * t1 + H1});

  ipeSHAPE(d, IpeRows(), sec1, 50 - H2 / 2 - tw1 / 2, 50);
  ipeSHAPE(d, IpeRows(), sec1, 50 + H2 / 2 + tw1 / 2, 50);
  ipeSHAPE1(d, IpeRows(), sec2, 50, 50);
  d.recshape5(B1, t1, 50, 50 + H1 / 2 + t1 / 2);  // HPL1
  d.recshape5(B1, t1, 50, 50 - H1 / 2 - t1 / 2);
  d.recshape5(B2, t2, 50, 50 + tw2 / 2 + t2 / 2);  // HPL2
  d.recshape5(B2, t2, 50, 50 - tw2 / 2 - t2 / 2);
  d.recshape5(t3, B3, 50 - H2 / 2 - tw1 / 2 - bf1 / 2 - t3 / 2, 50);  // VPL1
  d.recshape5(t3, B3, 50 + H2 / 2 + tw1 / 2 + bf1 / 2 + t3 / 2, 50);
  d.recshape5(t4, B4, 50 - H2 / 2 - tw1 - t4 / 2, 50);  // VPL2
  d.recshape5(t4, B4, 50 + H2 / 2 + tw1 + t4 / 2, 50);
  return d;
}

// The H as the window's background shows it, in violet on white, each piece
// named.
Sketch HSectionSketch() {
  SketchBuilder s({0, 0}, 275, 223);
  s.Colours(kViolet, kWhite);
  const double mid = 105;
  s.Profile(85, mid, 100, 52, 7, 4, true);   // IPE-SEC1
  s.Profile(189, mid, 100, 52, 7, 4, true);
  s.Profile(137, mid, 100, 52, 7, 4, false);  // IPE-SEC2
  s.Box(55, mid - 58, 164, 8);   // HPL1
  s.Box(55, mid + 50, 164, 8);
  s.Box(100, mid - 8, 74, 6);    // HPL2
  s.Box(100, mid + 2, 74, 6);
  s.Box(52, mid - 43, 7, 86);    // VPL1
  s.Box(215, mid - 43, 7, 86);
  s.Box(77, mid - 30, 6, 60);    // VPL2
  s.Box(191, mid - 30, 6, 60);
  s.Text(4, 22, "IPE-SEC1");
  s.Line(30, 26, 60, mid - 45);
  s.Text(196, 22, "IPE-SEC1");
  s.Line(212, 26, 205, mid - 47);
  s.Text(224, mid - 50, "HPL1");
  s.Text(4, 190, "VPL1");
  s.Line(18, 180, 55, mid + 35);
  s.Text(46, 212, "VPL2");
  s.Line(60, 202, 80, mid + 25);
  s.Text(118, 212, "HPL2");
  s.Line(134, 202, 140, mid + 8);
  s.Text(196, 200, "IPE-SEC2");
  s.Line(206, 190, 184, mid + 22);
  return s.Take();
}

}  // namespace

ProgramSpec HSectionProgram() {
  ProgramSpec p;
  p.title = "Veltra3";
  p.caption = "Veltra3   H-SECTION:3IPE-SEC+HORIZONTAL AND VERTICAL PLATES";
  p.window = {0, 0, 9390, 8715};

  // Boxes at x 6840, their labels right-aligned to 105 twips before them
  // (from x 4320 in the HPL rows, 4440 in the VPL rows), "mm" at x 8040.
  const InputColumn hpl{.labelLeft = 4320, .labelWidth = 2415, .boxLeft = 6840, .boxWidth = 1095, .unitLeft = 8040,
                        .unitWidth = 735, .nameBoxWidth = 1935, .labelAlign = Align::Right, .nameBox = kName,
                        .labelHeight = 255};
  InputColumn vpl = hpl;
  vpl.labelLeft = 4440;
  vpl.labelWidth = 2295;
  AddInputRow(p, hpl, kName, 240, "SECTIONNAME", "SECTION1", "");
  // The select buttons stand in the designations' rows.
  AddBoxRow(p, hpl, kSec1, 600, "IPE-SEC1", "IPE140", "mm");
  AddBoxRow(p, hpl, kSec2, 1080, "IPE-SEC2", "IPE140", "mm");
  static constexpr const char* kPlateLabels[8] = {
      "WIDTH OF HPL1: B1=", "THICKNESS OF HPL1: t1=", "WIDTH OF HPL2: B2=", "THICKNESS OF HPL2: t2=",
      "WIDTH OF VPL1: B3=", "THICKNESS OF VPL1: t3=", "WIDTH OF VPL2: B4=", "THICKNESS OF VPL2: t4="};
  static constexpr int kPlateRows[8] = {2040, 2400, 3240, 3600, 4560, 4920, 5760, 6120};
  for (int k = 0; k < 8; ++k) AddInputRow(p, k < 4 ? hpl : vpl, 3 + k, kPlateRows[k], kPlateLabels[k], "", "mm");
  static constexpr const char* kGroups[4] = {"HPL1", "HPL2", "VPL1", "VPL2"};
  static constexpr int kGroupRows[4] = {1560, 2760, 4080, 5280};
  for (int k = 0; k < 4; ++k) AddGroupLabel(p, kGroups[k], {5760, kGroupRows[k], 1455, 375}, {.align = Align::Center});

  AddFrameButtons(p, {6480, 6720, 2055, 375}, {7200, {4320, 5400, 6480, 7560}, 975, 375, "END"});
  p.results = {120, 3480, 3735, 4335};
  p.saveFlag = {4800, 6720, 1095, 375};

  // The standard menus with PRINT (disabled) after SAVEAS.
  p.menus = BuildMenus({
      {"&FILE",
       {Command::New, Command::Run, Command::Open, Command::Save, Command::SaveAs, Command::Print, Command::Exit}},
      {"&HELP", {Command::About}},
  });

  p.focusRing = {kName, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // The file keeps every box: the five lines older files have, then B2 to t4.
  p.file = {"VLT03", {kSec1, kSec2, 3, 4, kName, 5, 6, 7, 8, 9, 10}, 5};

  p.newSection.clearSaveBeforeQuestion = false;
  p.newSection.values = {{kName, "SECTION1"}, {kSec1, "IPE140"}, {kSec2, "IPE140"}};
  for (int n = 3; n <= 10; ++n) p.newSection.values.push_back({n, ""});

  // Both select buttons share one Dialog; its caption names the box OK fills.
  PickerSpec picker = IpePicker();
  picker.buttons = {
      {"Command1", "CLICK TO SELECT IPE-SEC1", {4320, 600, 2295, 375}, "SELECT IPE-SEC1", kSec1},
      {"Command2", "CLICK TO SELECT IPE-SEC2", {4320, 1080, 2295, 375}, "SELECT IPE-SEC2", kSec2},
  };
  p.picker = picker;

  p.sketch = HSectionSketch();
  p.run = HSectionRN;
  p.draw = HSectionShape;
  return p;
}

}  // namespace veltra
