/*
 * Sets up the cruciform section program: thirteen input rows, the plate checks, the section
 * properties with slenderness warnings, a scaled drawing and a fixed background sketch.
 * CruciformProgram builds the window and hooks CruciformRun to RN and CruciformShape to SHOW
 * SHAPE. CruciformRun reads Text2 to Text13 in cm. It shows and clears the results, then runs
 * Checks. Next it computes every property and passes them through run.Computable. Only then are
 * the description, the property list and the warnings written, and run.Take hands back whatever
 * effects were gathered.
 */
#include "cruciform.h"

#include <cmath>

#include "frame.h"
#include "numbers.h"
#include "plate_form.h"
#include "plate_section.h"
#include "sketch.h"

namespace veltra {

namespace {

using plate::Plates;

// Input errors: the message with the program's own title, then a beep.
const ErrorStyle kErrorStyle{"", true, false};

// The yield stress the slenderness warnings are tested against.
constexpr double kFY = 2400;

// The flange coefficient kc for a ratio r taken when WPL1's outstand ratio
// reaches 70 (70 itself counts), else 1.
double Kc(double wpl1Ratio, double r) { return !Less(wpl1Ratio, 70) ? 4.05 / std::pow(r, 0.46) : 1; }

// The failed check's message, the beep and the focus move; false when a
// check failed.
bool Checks(Run& run, const Plates& p) {
  // Reports the error and returns false, so each check can end Checks with a single return. A
  // focus of 0 leaves the focus where it is.
  auto fail = [&run](const char* text, int focus) {
    run.InputError(kErrorStyle, text);
    if (focus) run.Focus(focus);
    return false;
  };
  // Every value is tested for a negative before any zero or pairing test, so a negative optional
  // plate gets this message and not a pairing one.
  for (double v : {p.B1, p.t1, p.B2, p.t2, p.B3, p.t3, p.B4, p.t4, p.B5, p.t5, p.B6, p.t6})
    if (v < 0) return fail("ERRORE!!ALL DIMENTIONS MUST BE GREATER THAN ZERO", 0);
  // Only WPL1, WPL2, FPL1 and FPL2 must be present. FPL3 and FPL4 may be left at 0.
  for (double v : {p.B1, p.t1, p.B2, p.t2, p.B3, p.t3, p.B4, p.t4})
    if (v == 0) return fail("ERRORE!! DIMENSION OF WPL1&WPL2&FPL1&FPL2 MUST BE GREATER THAN ZERO", 0);
  // The focus goes to the box that is still 0: Text10 and Text11 hold B5 and t5, and Text12 and
  // Text13 hold B6 and t6, as ReadPlates reads them.
  if (p.B5 > 0 && p.t5 == 0)
    return fail("ERRORE!!NOT ACCEPTABLE DATA FOR t5;PLEASE MODIFY VALUE OF t5 THEN AGAIN RUN PROGRAM", 11);
  if (p.B5 == 0 && p.t5 > 0)
    return fail("ERRORE!!NOT ACCEPTABLE DATA FOR B5;PLEASE MODIFY VALUE OF B5 THEN AGAIN RUN PROGRAM", 10);
  if (p.B6 > 0 && p.t6 == 0)
    return fail("ERRORE!!NOT ACCEPTABLE DATA FOR t6;PLEASE MODIFY VALUE OF t6 THEN AGAIN RUN PROGRAM", 13);
  if (p.B6 == 0 && p.t6 > 0)
    return fail("ERRORE!!NOT ACCEPTABLE DATA FOR B6;PLEASE MODIFY VALUE OF B6 THEN AGAIN RUN PROGRAM", 12);
  return true;
}

// A plate's part of the description; empty when its width is 0.
std::string Part(const char* prefix, double B, double t, const char* label) {
  // Only the width is tested. Checks has already failed any plate whose thickness is 0 while its
  // width is not.
  return B == 0 ? std::string() : PlatePart(prefix, B, t, label);
}

// RN: check, compute and list the cruciform section.
Effects CruciformRun(const Boxes& boxes) {
  Run run;
  // Dividing by 10 turns the typed millimetres into the centimetres of the report.
  const Plates p = plate::ReadPlates(boxes, 10);
  // These come before Checks, so they are among the effects even when a check fails.
  run.ShowResults();
  run.ClearResults();
  if (!Checks(run, p)) return run.Take();

  const double B1 = p.B1, t1 = p.t1, B2 = p.B2, t2 = p.t2, B3 = p.B3, t3 = p.t3;
  const double B4 = p.B4, t4 = p.t4, B5 = p.B5, t5 = p.t5, B6 = p.B6, t6 = p.t6;
  using std::pow;

  // The full height: two WPL2 plus WPL1's thickness and two FPL1 and FPL3 thicknesses. With the
  // start values it is 2·15 + 0.8 + 2·1.2 + 0 = 33.2 cm.
  const double Hy = 2 * B2 + t1 + 2 * t3 + 2 * t5;
  // With the start values: 2·1.2 + 30 + 0 = 32.4 cm.
  const double Hx = 2 * t4 + B1 + 2 * t6;
  // With the start values: 0.8·30 + 2·(0.8·15 + 1.2·10 + 1.2·10) = 24 + 72 = 96 cm^2.
  const double A = t1 * B1 + 2 * (t2 * B2 + t3 * B3 + t4 * B4 + t5 * B5 + t6 * B6);
  // The cross is doubly symmetric, so the centroid is its centre and no Y is needed. FPL2 and FPL4
  // are centred on the x axis, so they add only their own terms and no transfer term.
  const double Ix = (B1 * pow(t1, 3) + 2 * t2 * pow(B2, 3) + 2 * B3 * pow(t3, 3) + 2 * t4 * pow(B4, 3) +
                     2 * B5 * pow(t5, 3) + 2 * t6 * pow(B6, 3)) / 12 +
                    2 * B2 * t2 * pow(t1 / 2 + B2 / 2, 2) + 2 * B3 * t3 * pow(t1 / 2 + B2 + t3 / 2, 2) +
                    2 * B5 * t5 * pow(Hy / 2 - t5 / 2, 2);
  // Here WPL2, FPL1 and FPL3 are centred on the y axis, so only FPL2 and FPL4 carry transfer
  // terms.
  const double Iy = (t1 * pow(B1, 3) + 2 * B2 * pow(t2, 3) + 2 * t3 * pow(B3, 3) + 2 * B4 * pow(t4, 3) +
                     2 * t5 * pow(B5, 3) + 2 * B6 * pow(t6, 3)) / 12 +
                    2 * t4 * B4 * pow(B1 / 2 + t4 / 2, 2) + 2 * t6 * B6 * pow(Hx / 2 - t6 / 2, 2);
  // The outermost fibres: a vertical cap taller than the cross, or a
  // horizontal one wider than it, lies beyond Hy/2 or Hx/2.
  const double Sx = Ix / FarthestFibre(Hy / 2, {PlateFace(B4 / 2, B4, t4), PlateFace(B6 / 2, B6, t6)});
  const double Sy = Iy / FarthestFibre(Hx / 2, {PlateFace(B3 / 2, B3, t3), PlateFace(B5 / 2, B5, t5)});
  const double rx = pow(Ix / A, 0.5);
  const double ry = pow(Iy / A, 0.5);
  // With the start values: (0 + 1.2·10)·10/6 + 0.8·30 = 20 + 24 = 44 cm^2.
  const double Avx = (t5 * B5 + t3 * B3) * (10.0 / 6) + t1 * B1;
  const double Avy = (t6 * B6 + t4 * B4) * (10.0 / 6) + 2 * B2 * t2;
  // Each vertical cap is split at the axis, so a pair adds 2·(B/2·t·B/4) = B²t/2. WPL1 lies on the
  // axis and adds nothing.
  const double Zx = pow(B4, 2) * t4 / 2 + pow(B6, 2) * t6 / 2 +
                    2 * ((Hy / 2 - t5 / 2) * t5 * B5 + (t1 / 2 + B2 + t3 / 2) * t3 * B3 + (t1 / 2 + B2 / 2) * t2 * B2);
  // WPL1 is a single plate split at the y axis, giving B1²t1/4. Each pair of axis-centred plates
  // gives B²t/2.
  const double Zy = pow(B1, 2) * t1 / 4 + pow(B3, 2) * t3 / 2 + pow(B5, 2) * t5 / 2 + pow(t2, 2) * B2 / 2 +
                    2 * ((Hx / 2 - t6 / 2) * t6 * B6 + (B1 / 2 + t4 / 2) * t4 * B4);
  // The thin-plate sum of b·t³/3 over all eleven plates.
  const double J = (B1 * pow(t1, 3) + 2 * B2 * pow(t2, 3) + 2 * B3 * pow(t3, 3) + 2 * B4 * pow(t4, 3) +
                    2 * B5 * pow(t5, 3) + 2 * B6 * pow(t6, 3)) / 3;

  // The number beside each value is the rounding its line is listed with.
  const std::vector<Property> report = {
      {"ATOT=", A, 2, "cm^2"}, {"Ix=", Ix, 0, "cm^4"},   {"Iy=", Iy, 0, "cm^4"},   {"Sx=", Sx, 0, "cm^3"},
      {"Sy=", Sy, 0, "cm^3"},  {"rx=", rx, 2, "cm"},     {"ry=", ry, 2, "cm"},     {"Avx=", Avx, 2, "cm^2"},
      {"Avy=", Avy, 2, "cm^2"}, {"Zx=", Zx, 0, "cm^3"},  {"Zy=", Zy, 0, "cm^3"},   {"J=", J, 1, "cm^4"},
  };
  // The description and the list are written only when run.Computable accepts the report.
  if (!run.Computable(kErrorStyle, report)) return run.Take();

  // The first line starts with the section name typed in Text1.
  run.Line(BoxText(boxes, 1) + ":" + Part("1PL", B1, t1, "AS WPL1") + Part("+2PL", B2, t2, "AS WPL2"));
  run.Line(Part("+2PL", B3, t3, "AS FPL1") + Part("+2PL", B4, t4, "AS FPL2"));
  const std::string outer = Part("+2PL", B5, t5, "AS FPL3") + Part("+2PL", B6, t6, "AS FPL4");
  // The third line appears only when FPL3 or FPL4 is present.
  if (!outer.empty()) run.Line(outer);
  run.Properties(report);

  // The t5 > 0 test keeps an absent FPL3 from dividing by 0.
  if (t5 > 0 && Greater(B5 / t5, 41))
    run.Warning("WARNING!!B5/t5>41; HPL IS SLENDER", "WARNING!!B5/t5>41; FPL3 IS SLENDER");
  if (t6 > 0 && Greater(B6 / t6, 41))
    run.Warning("WARNING!!B6/t6>41; VPL IS SLENDER", "WARNING!!B6/t6>41; FPL4 IS SLENDER");
  // With the start values, 15/0.8 = 18.75, which is below 70. Both coefficients are then 1.
  const double wpl1Ratio = (B1 / 2) / t1;
  const double kc2 = Kc(wpl1Ratio, wpl1Ratio);
  // With kc 1 the limit is 795/√2400 ≈ 16.2. FPL2's start ratio of 5/1.2 ≈ 4.2 stays under it.
  if (Greater((B4 / 2) / t4, 795 / pow(kFY / kc2, 0.5))) run.Warning("WARNING!! FPL2 IS SLENDER");
  // The ratio passed is WPL2's B2/t2, but whether Kc applies it still depends on WPL1's ratio.
  const double kc1 = Kc(wpl1Ratio, B2 / t2);
  if (Greater((B3 / 2) / t3, 795 / pow(kFY / kc1, 0.5))) run.Warning("WARNING!! FPL1 IS SLENDER");
  return run.Take();
}

// SHOW SHAPE: the plates in cm about the centre of the cross at (50, 50).
// The vertical plates start on the centre line, t1/2 nearer the centre than
// in the computation.
Drawing CruciformShape(const Boxes& boxes) {
  const Plates p = plate::ReadPlates(boxes, 10);
  Drawing d;
  // The view is sized to the full width and height of the cross.
  d.extent = ViewExtentOf({p.B1 + 2 * p.t4 + 2 * p.t6, 2 * p.B2 + p.t1 + 2 * p.t3 + 2 * p.t5});
  d.recshape5(p.B1, p.t1, 50, 50);
  d.recshape5(p.t2, p.B2, 50, 50 + p.B2 / 2);
  d.recshape5(p.t2, p.B2, 50, 50 - p.B2 / 2);
  d.recshape5(p.B3, p.t3, 50, 50 + p.B2 + p.t3 / 2);
  d.recshape5(p.B3, p.t3, 50, 50 - p.B2 - p.t3 / 2);
  // FPL3 is stacked outside FPL1, and FPL4 outside FPL2.
  d.recshape(p.B5, p.t5, 50, 50 + p.B2 + p.t3 + p.t5 / 2);
  d.recshape(p.B5, p.t5, 50, 50 - p.B2 - p.t3 - p.t5 / 2);
  d.recshape5(p.t4, p.B4, 50 - p.B1 / 2 - p.t4 / 2, 50);
  d.recshape5(p.t4, p.B4, 50 + p.B1 / 2 + p.t4 / 2, 50);
  d.recshape(p.t6, p.B6, 50 - p.B1 / 2 - p.t4 - p.t6 / 2, 50);
  d.recshape(p.t6, p.B6, 50 + p.B1 / 2 + p.t4 + p.t6 / 2, 50);
  return d;
}

// The background sketch: the cross with each plate named beside it.
Sketch CruciformSketch() {
  // Fixed sketch coordinates that are not scaled by the typed sizes.
  SketchBuilder s({0, 0}, 258, 261);
  s.Plate(49, 126, 209, 134);   // WPL1
  s.Plate(125, 56, 133, 126);   // WPL2 upper
  s.Plate(125, 134, 133, 204);  // WPL2 lower
  s.Plate(95, 48, 163, 56);     // FPL1 upper
  s.Plate(95, 204, 163, 212);   // FPL1 lower
  s.Plate(101, 40, 157, 48);    // FPL3 upper
  s.Plate(101, 212, 157, 220);  // FPL3 lower
  s.Plate(41, 96, 49, 164);     // FPL2 left
  s.Plate(209, 96, 217, 164);   // FPL2 right
  s.Plate(33, 102, 41, 158);    // FPL4 left
  s.Plate(217, 102, 225, 158);  // FPL4 right

  s.Text(66, 121, "WPL1");
  s.Text(137, 96, "WPL2");
  s.Text(137, 176, "WPL2");
  s.Leader(163, 52, 180, 52, "FPL1");
  s.Leader(157, 44, 180, 32, "FPL3");
  s.Leader(163, 208, 180, 208, "FPL1");
  s.Leader(157, 216, 180, 232, "FPL3");
  s.Line(213, 96, 206, 86);
  s.Text(190, 82, "FPL2");
  s.Line(45, 164, 52, 176);
  s.Text(40, 188, "FPL2");
  s.Line(221, 158, 228, 172);
  s.Text(222, 184, "FPL4");
  s.Line(37, 102, 30, 88);
  s.Text(8, 84, "FPL4");
  return s.Take();
}

}  // namespace

ProgramSpec CruciformProgram() {
  // The start texts leave FPL3 and FPL4 empty, so a new section begins without them.
  ProgramSpec spec = plate::PlateProgram("Veltra13", "Veltra13: CRUCIFORM SECTION");
  plate::AddInputRow(spec, 1, 120, "SECTIONNAME", "SECTION1", "");
  plate::AddInputRow(spec, 2, 600, "WIDTH OF WPL1: B1=", "300", "mm");
  plate::AddInputRow(spec, 3, 960, "THICKNESS OF WPL1: t1=", "8", "mm");
  plate::AddInputRow(spec, 4, 1440, "WIDTH OF WPL2: B2=", "150", "mm");
  plate::AddInputRow(spec, 5, 1800, "THICKNESS OF WPL2: t2=", "8", "mm");
  plate::AddInputRow(spec, 6, 2280, "WIDTH OF FPL1: B3=", "100", "mm");
  plate::AddInputRow(spec, 7, 2640, "THICKNESS OF FPL1: t3=", "12", "mm");
  plate::AddInputRow(spec, 8, 3120, "WIDTH OF FPL2: B4=", "100", "mm");
  plate::AddInputRow(spec, 9, 3480, "THICKNESSH OF FPL2: t4=", "12", "mm");
  plate::AddInputRow(spec, 10, 4440, "WIDTH OF FPL3: B5=", "", "mm");
  plate::AddInputRow(spec, 11, 4800, "THICKNESSH OF FPL3: t5=", "", "mm");
  plate::AddInputRow(spec, 12, 5280, "WIDTH OF FPL4: B6=", "", "mm");
  plate::AddInputRow(spec, 13, 5640, "THICKNESSH OF FPL4: t6=", "", "mm");
  plate::AddGroupLabel(spec, "WPL1", 5160, 720);
  plate::AddGroupLabel(spec, "WPL2", 5160, 1560);
  plate::AddGroupLabel(spec, "FPL1", 5160, 2400);
  plate::AddGroupLabel(spec, "FPL2", 5160, 3240);
  plate::AddGroupLabel(spec, "FPL3", 5160, 4560);
  plate::AddGroupLabel(spec, "FPL4", 5160, 5400);
  AddFrameButtons(spec, {9000, 6360, 1575, 375}, {6960, {6840, 7920, 9000, 10080}});
  spec.results = {120, 3960, 4935, 4050};
  spec.saveFlag = {5640, 6960, 1095, 405};
  // Text1 to Text13 form the focus ring and the file lines, and NEW resets all thirteen.
  plate::SetRingFileAndNew(spec, "VLT13", 13, 13);
  spec.sketch = CruciformSketch();
  spec.run = CruciformRun;
  spec.draw = CruciformShape;
  return spec;
}

}  // namespace veltra
