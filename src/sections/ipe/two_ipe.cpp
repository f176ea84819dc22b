#include "two_ipe.h"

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
enum Box {
  kDesignation = 1,
  kD = 2,
  kB1 = 3, kT1 = 4,    // FPL
  kB2 = 5, kT2 = 6,    // WPL1
  kB3 = 7, kT3 = 8,    // WPL2
  kB4 = 9, kT4 = 10,   // WPL3
  kName = 11,
};

// No title of its own, no beep; RESULTS stays shown.
const ErrorStyle kStyle{};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The plate pairs: width box, thickness box.
constexpr std::array<int, 2> kPairs[] = {{kB1, kT1}, {kB2, kT2}, {kB3, kT3}, {kB4, kT4}};

// RUN: checks the designation, computes, lists the report and the design
// warnings.
Effects TwoIpeRN(const Boxes& boxes) {
  Run run;
  run.ShowResults();
  run.ClearResults();

  const std::string& designation = BoxText(boxes, kDesignation);
  if (RejectUnknownProfile(run, IpeRows(), designation, kStyle, kDesignation)) return run.Take();
  ProfileRecord p = ipepro(designation);
  const double Ap = p[kA], Ixp = p[kIx], Iyp = p[kIy], Avxp = p[kAvx], Avyp = p[kAvy], Zxp = p[kZx];
  const double H = p[kH], bf = p[kBf], tf = p[kTf], tw = p[kTw];

  const SideBySidePlates in = ReadSideBySidePlates(boxes, kD);
  const double D = in.D, B1 = in.B1, t1 = in.t1, B2 = in.B2, t2 = in.t2, B3 = in.B3, t3 = in.t3,
               B4 = in.B4, t4 = in.t4;
  using std::pow;

  double A = 2 * (Ap + B1 * t1 + B2 * t2 + B3 * t3 + B4 * t4);
  double Ix = 2 * Ixp + (2.0 / 12) * (B1 * pow(t1, 3) + t2 * pow(B2, 3) + t3 * pow(B3, 3) + t4 * pow(B4, 3)) +
              2 * B1 * t1 * pow(H / 2 + t1 / 2, 2);
  double Iy = 2 * Iyp + (2.0 / 12) * (t1 * pow(B1, 3) + B2 * pow(t2, 3) + B3 * pow(t3, 3) + B4 * pow(t4, 3)) +
              2 * (B2 * t2 * pow(D / 2 + bf / 2 + t2 / 2, 2) + B3 * t3 * pow(D / 2 + tw / 2 + t3 / 2, 2) +
                   B4 * t4 * pow(D / 2 - tw / 2 - t4 / 2, 2)) +
              2 * Ap * pow(D, 2) / 4;
  // The moduli divide by the outer faces of FPL and WPL1 (also without the
  // plates), or by the farthest edge of material where that lies farther:
  // every part where the formulas place it, a negative size running back
  // from where the part starts. Heights from mid-depth:
  const std::initializer_list<PartSpan> heights = {
      {-H / 2, H},                                                   // the profiles
      PlateSpan(H / 2, t1, B1, t1), PlateSpan(-H / 2, -t1, B1, t1),  // FPL on the flanges' outer faces
      PlateSpan(-B2 / 2, B2, B2, t2),                                // WPL1, WPL2 and WPL3 at mid-depth
      PlateSpan(-B3 / 2, B3, B3, t3),
      PlateSpan(-B4 / 2, B4, B4, t4),
  };
  // Across from the axis midway between the webs, left part first:
  const std::initializer_list<PartSpan> across = {
      {-D / 2 - bf / 2, bf}, {D / 2 - bf / 2, bf},                                   // the profiles
      PlateSpan(-B1 / 2, B1, B1, t1),                                                // FPL
      PlateSpan(-(D / 2 + bf / 2), -t2, B2, t2), PlateSpan(D / 2 + bf / 2, t2, B2, t2),  // WPL1 at the flange tips
      PlateSpan(-(D / 2 + tw / 2), -t3, B3, t3), PlateSpan(D / 2 + tw / 2, t3, B3, t3),  // WPL2 outside the webs
      PlateSpan(-(D / 2 - tw / 2), t4, B4, t4), PlateSpan(D / 2 - tw / 2, -t4, B4, t4),  // WPL3 inside them
  };
  double SX = Ix / FarthestFibre(H / 2 + t1, FarthestEdge(0, FibreSide::Both, heights));
  double SY = Iy / FarthestFibre(D / 2 + bf / 2 + t2, FarthestEdge(0, FibreSide::Both, across));
  double rx = pow(Ix / A, 0.5);
  double ry = pow(Iy / A, 0.5);
  double AVX = 2 * Avxp + 2 * B1 * t1;
  double AVY = 2 * B2 * t2 + 2 * Avyp + 2 * B3 * t3 + 2 * B4 * t4;
  double Zx = 2 * Zxp + 2 * B1 * t1 * (H / 2 + t1 / 2) + 0.5 * (t2 * pow(B2, 2) + t3 * pow(B3, 2) + t4 * pow(B4, 2));
  double Zy = 0.5 * t1 * pow(B1, 2) + 2 * B2 * t2 * (D / 2 + bf / 2 + t2 / 2) + 2 * B3 * t3 * (D / 2 + tw / 2 + t3 / 2) +
              2 * B4 * t4 * (D / 2 - tw / 2 - t4 / 2) + 2 * Ap * D / 2;
  // The closed cell between the webs, and the outer cells that WPL1 closes.
  // Negative plates can cancel a wall (flange with FPL, web with WPL2 and
  // WPL3): the cell is then not closed, its term would vanish through an
  // infinite divisor, and the section has no torsion constant to list.
  double J = kNaN;
  if (!NearlyEqual(tf, -t1) && !NearlyEqual(tw, -(t3 + t4))) {
    double Jc = 4 * pow(D * H, 2) / (2 * D / (tf + t1) + 2 * H / (tw + t3 + t4));
    if (t2 == 0)
      J = (4.0 / 3) * (bf / 2) * pow(tf, 3) + Jc;
    else
      J = Jc + 8 * pow((bf / 2) * H, 2) / (H / t2 + H / (t3 + t4 + tw) + bf / (t1 + tf));
  }

  const std::vector<Property> properties = {
      {"A=", A, 2, "CM^2"},     {"IX=", Ix, 0, "CM^4"},   {"IY=", Iy, 0, "CM^4"},  {"SX=", SX, 0, "CM^3"},
      {"SY=", SY, 0, "CM^3"},   {"rx=", rx, 2, "CM"},     {"ry=", ry, 2, "CM"},    {"AVX=", AVX, 1, "CM^2"},
      {"AVY=", AVY, 1, "CM^2"}, {"Zx=", Zx, 0, "CM^3"},   {"Zy=", Zy, 0, "CM^3"},  {"J=", J, 1, "CM^4"},
  };
  if (!run.Computable(kStyle, properties)) return run.Take();

  run.Line(BoxText(boxes, kName));
  run.Line("2" + designation + "(D=" + NumberText(D) + "cm)" + PresentPlatePart("+2PL", B1, t1, "CM AS FPL") +
           PresentPlatePart("+2PL", B2, t2, "CM AS WPL1") + PresentPlatePart("+2PL", B3, t3, "CM AS WPL2") +
           PresentPlatePart("+2PL", B4, t4, "CM AS WPL3"));
  run.Properties(properties);

  // The design warnings: D against the flange width, the web plates'
  // heights, then the plate pairs as typed.
  if (Less(D, bf)) run.Warning("WARNING!! D<bf");
  WebPlateHeightWarnings(run, in, H);
  PlatePairWarnings(run, boxes, kPairs);
  return run.Take();
}

// SHOW SHAPE: the two profiles in blue and the eight plates in red, in cm,
// centred on (50, 50).
Drawing TwoIpeShape(const Boxes& boxes) {
  return SideBySideShape(BoxText(boxes, kDesignation), ReadSideBySidePlates(boxes, kD), false);
}

// The sketch of the section in the window's upper left part: the two
// profiles with D between their web centre lines, FPL over and under the
// flanges, and on the left profile WPL1 outside the flange tips, WPL2 on the
// outer face of the web and WPL3 on its inner face.
Sketch TwoIpeSketch() {
  SketchBuilder s({120, 120}, 363, 318);
  const double left = 120, right = 240;  // web centre lines
  s.Profile(left, 160, 180, 100, 10, 6, true);
  s.Profile(right, 160, 180, 100, 10, 6, true);
  s.Box(70, 58, 220, 12);   // FPL over the top flanges
  s.Box(70, 250, 220, 12);  // FPL under the bottom flanges
  s.Box(62, 72, 8, 176);    // WPL1 at the flange tips
  s.Box(108, 96, 9, 128);   // WPL2 on the outer face of the web
  s.Box(123, 96, 9, 128);   // WPL3 on the inner face of the web
  // D between the web centre lines.
  s.Line(left, 264, left, 300);
  s.Line(right, 264, right, 300);
  s.Line(left, 292, right, 292);
  s.Line(left, 292, left + 6, 288);
  s.Line(left, 292, left + 6, 296);
  s.Line(right, 292, right - 6, 288);
  s.Line(right, 292, right - 6, 296);
  s.Text(176, 288, "D");
  // Names.
  s.Text(296, 68, "FPL");
  s.Text(296, 262, "FPL");
  s.Line(40, 150, 62, 150);
  s.Text(6, 154, "WPL1");
  s.Line(92, 202, 108, 196);
  s.Text(74, 214, "WPL2");
  s.Line(148, 202, 132, 196);
  s.Text(138, 214, "WPL3");
  s.Line(246, 150, 302, 150);
  s.Text(306, 154, "IPE-SEC");
  return s.Take();
}

}  // namespace

ProgramSpec TwoIpeProgram() {
  ProgramSpec s;
  s.title = "Veltra1";
  s.caption = "Veltra : 2IPESECTION +WEB AND FLANGE PLATES";
  s.window = {60, 675, 11400, 8820};

  // Labels right-aligned at x 6360, boxes at x 9240, "mm" at x 10200.
  const InputColumn column{.labelLeft = 6360, .labelWidth = 2775, .boxLeft = 9240, .boxWidth = 855, .unitLeft = 10200,
                           .unitWidth = 465, .nameBoxWidth = 1575, .labelAlign = Align::Right, .nameBox = kName,
                           .labelHeight = 285};
  // The name's label is shorter and narrower, D's wider.
  InputColumn nameRow = column;
  nameRow.labelWidth = 2655;
  nameRow.labelHeight = 255;
  InputColumn dRow = column;
  dRow.labelWidth = 2805;
  AddInputRow(s, nameRow, kName, 120, "SECTIONNAME:", "SECTION1", "");
  // The select button stands in the designation's row; the box is locked.
  AddBoxRow(s, column, kDesignation, 600, "IPE-SECTION", "IPE140", "mm");
  s.boxes.back().locked = true;
  AddInputRow(s, dRow, kD, 960, "D=", "73", "mm");
  struct Row {
    int box;
    int top;
    const char* label;
  };
  const Row plates[] = {
      {kB1, 2040, "WIDTH OF PLATE: B1="}, {kT1, 2520, "THICKNES OF PLATE: t1="},
      {kB2, 3480, "WIDTH OF PLATE: B2="}, {kT2, 3960, "THICKNESS OF PLATE: t2="},
      {kB3, 4920, "WIDTH OF PLATE: B3="}, {kT3, 5400, "THICKNESS OF PLATE: t3="},
      {kB4, 6360, "WIDTH OF PLATE: B4="}, {kT4, 6840, "THICKNESS OF PLATE: t4="},
  };
  for (const Row& r : plates) AddInputRow(s, column, r.box, r.top, r.label, "", "mm");

  const CaptionStyle heading{.italic = true, .align = Align::Center};
  AddGroupLabel(s, "FPL DIMENTION", {7440, 1440, 3000, 435}, heading);
  AddGroupLabel(s, "WPL1 DIMENTION", {7440, 2880, 3000, 435}, heading);
  AddGroupLabel(s, "WPL2 DIMENTION", {7410, 4320, 3000, 435}, heading);
  AddGroupLabel(s, "WPL3 DIMENTION", {7395, 5760, 3000, 435}, heading);

  AddButton(s, Command::ShowShape, {8760, 7320, 1695, 495});
  AddButton(s, Command::About, {5400, 7920, 975, 375});
  AddButton(s, Command::New, {6480, 7920, 975, 375});
  AddButton(s, Command::Run, {7560, 7920, 1095, 375});
  AddButton(s, Command::Exit, {8880, 7920, 1095, 375}, "END");
  s.results = {360, 4920, 4815, 3765};
  s.saveFlag = {5520, 5520, 975, 285};

  // FILE with RUN first and PRINT before EXIT; EDIT and OPTION whose entries
  // are never enabled; HELP's ABOUT without a key.
  s.menus = BuildMenus({
      {"FILE",
       {Command::Run, Command::New, Command::Open, Command::Save, {Command::SaveAs, "S&AVE AS"}, Command::Print,
        Command::Exit}},
      {"EDIT",
       {MenuItemSpec{"MENCOPY", "&COPY", "Ctrl+C", false}, MenuItemSpec{"MENPASTE", "&PASTE", "Ctrl+V", false},
        MenuItemSpec{"MENDELETE", "D&ELETE", "", false}, MenuItemSpec{"MENUNDO", "&UNDO", "Ctrl+Z", false}}},
      {"OPTION", {MenuItemSpec{"MENFONT", "&FONT", "", false}, MenuItemSpec{"MENCOLOR", "&COLOR", "", false}}},
      {"HELP", {{Command::About, "&ABOUT", ""}}},
  });

  s.focusRing = {kName, kDesignation, kD, kB1, kT1, kB2, kT2, kB3, kT3, kB4, kT4};
  s.file = {"VLT01", {kDesignation, kD, kB1, kT1, kB2, kT2, kB3, kT3, kB4, kT4, kName}, 0};

  s.newSection.values = {{kDesignation, "IPE140"}, {kD, "73"}};
  for (int n = kB1; n <= kT4; ++n) s.newSection.values.push_back({n, ""});
  s.newSection.values.push_back({kName, "SECTION1"});

  s.sketch = TwoIpeSketch();
  s.form3Position = Point{60, 345};
  s.shape.position = Point{60, 345};

  PickerSpec picker = IpePicker();
  picker.buttons = {{"Command1", "CLICK TO SELECT IPE-SECTION", {6240, 600, 2775, 285}, "", kDesignation}};
  picker.viewWritesTarget = true;
  picker.form2Position = Point{60, 345};
  s.picker = picker;

  s.run = TwoIpeRN;
  s.draw = TwoIpeShape;
  return s;
}

}  // namespace veltra
