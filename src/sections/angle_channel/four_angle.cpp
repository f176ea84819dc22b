#include "four_angle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "angle_picker.h"
#include "angle_rows.h"
#include "angle_shapes.h"
#include "frame.h"
#include "numbers.h"
#include "sketch.h"

namespace veltra {

namespace {

// Boxes of Form1.
enum Box {
  kName = 1,
  kDesignation = 2,
  kX = 3, kY = 4,
  kB1 = 5, kT1 = 6,  // HPL
  kB2 = 7, kT2 = 8,  // VPL
};

// Input errors carry no title of their own; a beep follows those that say
// so, and RESULTS stays shown and empty.
const ErrorStyle kBeeping{"", true};

struct Inputs {
  double X, Y, B1, t1, B2, t2;  // cm
};

Inputs Read(const Boxes& boxes) {
  return {BoxCm(boxes, kX), BoxCm(boxes, kY), BoxCm(boxes, kB1), BoxCm(boxes, kT1), BoxCm(boxes, kB2), BoxCm(boxes, kT2)};
}

// A check that writes the least acceptable size back (in mm, as typed):
// message, focus, the corrected text, beep. A limit that is not finite
// (a size typed beyond the largest double) is never written: the check
// stops the run at the guard for results that cannot be computed instead.
bool Corrected(Run& run, bool fails, const char* message, int box, double limitMm) {
  if (!fails) return false;
  if (!std::isfinite(limitMm)) {
    run.InputError(kBeeping, kCannotCompute);
    return true;
  }
  run.Message(message);
  run.Focus(box);
  run.SetBox(box, LimitText(limitMm));
  run.Beep();
  return true;
}

// RN: check, compute and list the four-angle section.
Effects FourAngleRun(const Boxes& boxes) {
  Run run;
  const std::string& designation = BoxText(boxes, kDesignation);
  run.ShowResults();
  run.ClearResults();

  // A designation that is not in the table (from a reopened file) has no
  // sizes to check the plates against: it stops the run first, as the
  // size checks do (message, focus, beep).
  if (RejectUnknownProfile(run, AngleRows(), designation, ErrorStyle{}, kDesignation)) {
    run.Beep();
    return run.Take();
  }
  const auto [X, Y, B1, t1, B2, t2] = Read(boxes);
  const AngleRecord angle = LPRO(designation);
  const ProfileRecord& p = angle.values;
  const double A = p[kA], IxL = p[kIx], IyL = p[kIy], JL = p[kJ], AvxL = p[kAvx], AvyL = p[kAvy];
  const double b = p[kBf], t = p[kTw], e = angle.ey;

  // A present plate must reach over the clear gap between the angles' legs;
  // X and Y must hold two legs.
  if (Corrected(run, B1 != 0 && Less(B1, X - 2 * b), "ERRORE!!NOT ACCEPTABLE DATA FOR B1;", kB1, 10 * X - 20 * b) ||
      Corrected(run, B2 != 0 && Less(B2, Y - 2 * b), "ERRORE!!NOT ACCEPTABLE DATA FOR B2;", kB2, 10 * Y - 20 * b) ||
      Corrected(run, Less(X, 2 * b), "ERRORE!!NOT ACCEPTABLE DATA FOR X", kX, 20 * b) ||
      Corrected(run, Less(Y, 2 * b), "ERRORE!!NOT ACCEPTABLE DATA FOR Y", kY, 20 * b))
    return run.Take();
  if (X < 0 || Y < 0 || B1 < 0 || t1 < 0 || B2 < 0 || t2 < 0) {
    run.InputError(kBeeping, "ERRORE!!ALL DIMENTIONS MUST BE POSITIVE");
    return run.Take();
  }
  const char* plateError = nullptr;
  if (B1 > 0 && t1 == 0)
    plateError = "ERRORE!!t1 MUST BE GREATER THAN 0";
  else if (B1 == 0 && t1 > 0)
    plateError = "ERRORE!!B1 MUST BE GREATER THAN 0";
  else if (B2 == 0 && t2 > 0)
    plateError = "ERRORE!!B2 MUST BE GREATER THAN 0";
  else if (B2 > 0 && t2 == 0)
    plateError = "ERRORE!!t2 MUST BE GREATER THAN 0";
  if (plateError) {
    run.Message(plateError);
    return run.Take();
  }

  using std::pow;
  const double ATOT = 4 * A + 2 * (B1 * t1 + B2 * t2);
  const double Ix = 4 * IxL + (2.0 / 12) * (B1 * pow(t1, 3) + t2 * pow(B2, 3)) + 4 * A * pow(Y / 2 - e, 2) +
                    2 * B1 * t1 * pow(Y / 2 + t1 / 2, 2);
  const double Iy = 4 * IyL + (2.0 / 12) * (t1 * pow(B1, 3) + B2 * pow(t2, 3)) + 4 * A * pow(X / 2 - e, 2) +
                    2 * B2 * t2 * pow(X / 2 + t2 / 2, 2);
  // The elastic moduli take the farthest fibre: the outer face of a plate
  // pair, the backs of the angles, or the ends of the other plate pair
  // where that pair reaches farther (a plate counts when it has both sizes).
  // The parts from the centre: each angle from its heel (+-X/2, +-Y/2)
  // inward over its leg b; each HPL from the side it lies on (+-Y/2)
  // outward over t1, and from -B1/2 over B1 across; each VPL from its side
  // (+-X/2) outward over t2, and from -B2/2 over B2 up.
  const double Sx = Ix / FarthestFibre(Y / 2 + t1, FarthestEdge(0, FibreSide::Both,
                                                                {{-Y / 2, b},
                                                                 {Y / 2, -b},
                                                                 PlateSpan(Y / 2, t1, B1, t1),
                                                                 PlateSpan(-Y / 2, -t1, B1, t1),
                                                                 PlateSpan(-B2 / 2, B2, B2, t2)}));
  const double Sy = Iy / FarthestFibre(X / 2 + t2, FarthestEdge(0, FibreSide::Both,
                                                                {{-X / 2, b},
                                                                 {X / 2, -b},
                                                                 PlateSpan(X / 2, t2, B2, t2),
                                                                 PlateSpan(-X / 2, -t2, B2, t2),
                                                                 PlateSpan(-B1 / 2, B1, B1, t1)}));
  const double rx = pow(Ix / ATOT, 0.5), ry = pow(Iy / ATOT, 0.5);
  const double Avx = 4 * AvxL + (5.0 / 6) * 2 * B1 * t1;
  const double Avy = 4 * AvyL + (5.0 / 6) * 2 * B2 * t2;
  const double Zx = 0.5 * t2 * pow(B2, 2) + 4 * A * (Y / 2 - e) + 2 * B1 * t1 * (Y / 2 + t1 / 2);
  const double Zy = 0.5 * t1 * pow(B1, 2) + 4 * A * (X / 2 - e) + 2 * B2 * t2 * (X / 2 + t2 / 2);
  // Both plate pairs close the box: the cell X by Y, its wall the plates
  // between the angles and the eight legs under a plate. Otherwise the
  // section is open.
  double J;
  if (t1 != 0 && t2 != 0)
    J = 4 * pow(X * Y, 2) /
        (2 * (Y - 2 * b) / t2 + 4 * b / (t + t2) + 2 * (X - 2 * b) / t1 + 4 * b / (t + t1));
  else
    J = 4 * JL + (2.0 / 3) * (B1 * pow(t1, 3) + B2 * pow(t2, 3));

  const std::vector<Property> properties = {
      {"ATOT=", ATOT, 2, "cm^2"}, {"Ix=", Ix, 0, "cm^4"},   {"Iy=", Iy, 0, "cm^4"},   {"Sx=", Sx, 0, "cm^3"},
      {"Sy=", Sy, 0, "cm^3"},     {"rx=", rx, 2, "cm"},     {"ry=", ry, 2, "cm"},     {"Avx=", Avx, 2, "cm^2"},
      {"Avy=", Avy, 2, "cm^2"},   {"Zx=", Zx, 0, "cm^3"},   {"Zy=", Zy, 0, "cm^3"},   {"J=", J, 1, "cm^4"},
  };
  if (!run.Computable(kBeeping, properties)) return run.Take();

  std::string description = BoxText(boxes, kName) + ":4*" + designation;
  description += PresentPlatePart("+2PL", B1, t1, "AS HPL") + PresentPlatePart("+2PL", B2, t2, "AS VPL");
  run.Line(description);
  run.Properties(properties);

  if (t1 > 0 && Greater(B1 / t1, 41)) run.Warning("WARNING!!B1/t1>41; HPL IS SLENDER");
  if (t2 > 0 && Greater(B2 / t2, 41)) run.Warning("WARNING!!B2/t2>41; VPL IS SLENDER");
  return run.Take();
}

// SHOW SHAPE: the four plates in red, then an angle in each corner of the
// X by Y rectangle centred on (50, 50).
Drawing FourAngleShape(const Boxes& boxes) {
  const std::string& designation = BoxText(boxes, kDesignation);
  const auto [X, Y, B1, t1, B2, t2] = Read(boxes);
  Drawing d;
  d.extent = ViewExtentOf({X, Y});
  d.recshape5(B1, t1, 50, 50 + Y / 2 + t1 / 2);
  d.recshape5(B1, t1, 50, 50 - Y / 2 - t1 / 2);
  d.recshape5(t2, B2, 50 - X / 2 - t2 / 2, 50);
  d.recshape5(t2, B2, 50 + X / 2 + t2 / 2, 50);
  corner_angle::LSHAPE1(d, designation, 50 - X / 2, 50 - Y / 2);
  corner_angle::LSHAPE2(d, designation, 50 + X / 2, 50 - Y / 2);
  corner_angle::LSHAPE3(d, designation, 50 - X / 2, 50 + Y / 2);
  corner_angle::LSHAPE4(d, designation, 50 + X / 2, 50 + Y / 2);
  d.Unclip();
  return d;
}

// The background sketch: the four corner angles, the plates HPL and VPL,
// the angle named, X across the bottom and Y along the right side.
Sketch FourAngleSketch() {
  SketchBuilder s({0, 0}, 291, 267);
  const double left = 70, right = 200, top = 50, bottom = 180;  // backs of the angles
  const double leg = 40, thick = 6;
  // An angle outline from its heel, legs toward sx and sy (y down).
  auto angle = [&](double hx, double hy, double sx, double sy) {
    const double x1 = hx + sx * leg, xt = hx + sx * thick, y1 = hy + sy * leg, yt = hy + sy * thick;
    s.Line(hx, hy, x1, hy);
    s.Line(x1, hy, x1, yt);
    s.Line(x1, yt, xt, yt);
    s.Line(xt, yt, xt, y1);
    s.Line(xt, y1, hx, y1);
    s.Line(hx, y1, hx, hy);
  };
  angle(left, top, +1, +1);
  angle(right, top, -1, +1);
  angle(left, bottom, +1, -1);
  angle(right, bottom, -1, -1);
  s.Plate(80, top - 8, 190, top);        // HPL on top
  s.Plate(80, bottom, 190, bottom + 8);  // HPL below
  s.Plate(left - 8, 85, left, 145);      // VPL left
  s.Plate(right, 85, right + 8, 145);    // VPL right
  s.Leader(175, top - 4, 200, 26, "HPL");
  s.Leader(175, bottom + 4, 200, 202, "HPL");
  s.Line(left - 4, 100, 40, 86);
  s.Text(16, 84, "VPL");
  s.Leader(right + 4, 100, 226, 86, "VPL");
  s.Line(left + 3, 170, 44, 222);
  s.Text(18, 236, "L-SEC");
  // X over the backs of the angles, under the section.
  s.Line(left, bottom + 12, left, 238);
  s.Line(right, bottom + 12, right, 238);
  s.Dimension(left, 230, right, 230);
  s.Text(131, 226, "X");
  // Y along the right side.
  s.Line(right + 12, top, 262, top);
  s.Line(right + 12, bottom, 262, bottom);
  s.Dimension(254, top, 254, bottom);
  s.Text(259, 119, "Y");
  return s.Take();
}

}  // namespace

ProgramSpec FourAngleProgram() {
  ProgramSpec s;
  s.title = "Veltra12";
  s.caption = "Veltra12:  4L-SEC + VERTICAL&HORIZONTAL PLATES";
  s.window = {0, 0, 11400, 8145};

  const InputColumn column = StandardColumn();
  AddInputRow(s, column, kName, 120, "SECTIONNAME", "SECTION1", "");
  // The designation box: locked, its opener in the label column.
  AddBoxRow(s, column, kDesignation, 600, "L-SEC", "L60*60*6", "");
  s.boxes.back().locked = true;
  AddInputRow(s, column, kX, 1080, "X=", "120", "mm");
  AddInputRow(s, column, kY, 1440, "Y=", "120", "mm");
  AddInputRow(s, column, kB1, 1920, "WIDTH  OF HPL: B1=", "", "mm");
  AddInputRow(s, column, kT1, 2400, "THICKNESS OF HPL: t1=", "", "mm");
  AddInputRow(s, column, kB2, 3000, "HEIGHT OF VPL: B2=", "", "mm");
  AddInputRow(s, column, kT2, 3480, "THICKNESS OF VPL: t2=", "", "mm");
  AddGroupLabel(s, "HPL", {5280, 2040, 1335, 495});
  AddGroupLabel(s, "VPL", {5280, 3120, 1335, 495});

  AddFrameButtons(s, {9000, 4080, 1575, 375}, {5880, {6600, 7680, 8760, 9840}});
  s.results = {120, 3960, 5175, 4050};
  s.saveFlag = {5400, 5880, 1095, 405};
  s.menus = StandardMenus();

  // The locked designation box takes part in the ring.
  s.focusRing = {kName, kDesignation, kX, kY, kB1, kT1, kB2, kT2};
  s.file = {"VLT12", {kName, kDesignation, kX, kY, kB1, kT1, kB2, kT2}, 0};

  s.newSection.values = {{kName, "SECTION1"}, {kDesignation, "L60*60*6"}, {kX, "120"}, {kY, "120"},
                         {kB1, ""},           {kT1, ""},                  {kB2, ""},   {kT2, ""}};

  // Its About box names the program higher up and further left.
  s.about = {{1080, 240}, {1050, 780}, 3885};

  s.sketch = FourAngleSketch();
  s.picker = AnglePicker(kDesignation, {6720, 600, 2415, 375}, AngleView::Legs);
  s.run = FourAngleRun;
  s.draw = FourAngleShape;
  return s;
}

}  // namespace veltra
