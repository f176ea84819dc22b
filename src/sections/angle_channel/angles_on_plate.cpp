#include "angles_on_plate.h"

#include <cmath>

#include "angle_shapes.h"
#include "numbers.h"
#include "two_angle.h"

namespace veltra {

namespace {

using namespace two_angle;

// RN: check, compute and list the section of two angles standing back to
// back on a plate. y is measured up from the underside of the plate.
Effects Veltra8Run(const Boxes& boxes) {
  Run run;
  const std::optional<Inputs> in = Start(run, boxes, RecordForm::Short);
  if (!in) return run.Take();
  const ProfileRecord& r = in->angle.values;
  const double A = r[kA], IxL = r[kIx], IyL = r[kIy], JL = r[kJ], AvxL = r[kAvx], AvyL = r[kAvy];
  const double b = r[kH], b14 = r[kBf], e = in->angle.ey;
  const double E = in->E, B1 = in->B1, t1 = in->t1;
  using std::pow;

  const double ATOT = 2 * A + B1 * t1;
  const double Y = (B1 * pow(t1, 2) / 2 + 2 * A * (e + t1)) / ATOT;
  // 1/12, 5/6 and 1/3 are quotients multiplied into the plate's terms.
  const double Ix =
      2 * IxL + (1.0 / 12) * B1 * pow(t1, 3) + B1 * t1 * pow(Y - t1 / 2, 2) + 2 * A * pow(Y - e - t1, 2);
  const double Iy = 2 * IyL + (1.0 / 12) * t1 * pow(B1, 3) + 2 * A * pow(E / 2 + e, 2);
  // The elastic moduli divide by the formulas' distances, or by the
  // farthest edge of material where that lies farther. The parts as the
  // formulas place them, a negative size running the other way from where
  // it starts:
  // - heights (from the underside of the plate): the plate from 0 over t1;
  //   both angles from the plate's top face, t1, up over their height b;
  // - across (from the vertical axis): the plate from -B1/2 over B1; each
  //   angle from the back of its vertical leg (+-E/2) outward over its
  //   horizontal leg, b.
  const PartSpan plateHeight = PlateSpan(0, t1, B1, t1), anglesHeight{t1, b};
  const double Sxtop = Ix / FarthestFibre(b + t1 - Y, FarthestEdge(Y, FibreSide::Above, {plateHeight, anglesHeight}));
  const double Sxbot = Ix / FarthestFibre(Y, FarthestEdge(Y, FibreSide::Below, {plateHeight, anglesHeight}));
  const double Sy = Iy / FarthestFibre(E / 2 + b14, FarthestEdge(0, FibreSide::Both, {PlateSpan(-B1 / 2, B1, B1, t1),
                                                                                      {-E / 2, -b14},
                                                                                      {E / 2, b14}}));
  // First moments about the centroid: the plate's as it lies, the angles'
  // as points at their centroids.
  const double Zx = B1 * t1 * (Y - t1 / 2) + 2 * A * std::fabs(Y - e - t1);

  const std::vector<Property> properties = {
      {"Y=", Y, 2, "cm"},
      {"ATOT=", ATOT, 2, "cm^2"},
      {"Ix=", Ix, 0, "cm^4"},
      {"Iy=", Iy, 0, "cm^4"},
      {"Sxtop=", Sxtop, 0, "cm^3"},
      {"Sxbot=", Sxbot, 0, "cm^3"},
      {"Sy=", Sy, 0, "cm^3"},
      {"rx=", pow(Ix / ATOT, 0.5), 2, "cm"},
      {"ry=", pow(Iy / ATOT, 0.5), 2, "cm"},
      {"Avx=", 2 * AvxL + (5.0 / 6) * B1 * t1, 2, "cm^2"},
      {"Avy=", 2 * AvyL, 2, "cm^2"},
      {"Zx=", Zx, 0, "cm^3"},
      {"Zy=", 0.25 * pow(B1, 2) * t1 + 2 * A * (E / 2 + e), 0, "cm^3"},
      {"J=", 2 * JL + (1.0 / 3) * B1 * pow(t1, 3), 1, "cm^4"},
  };
  if (!run.Computable(kErrorStyle, properties)) return run.Take();

  run.Line(Description(boxes, *in, "+1PL"));
  run.Properties(properties);
  PlateWarnings(run, B1, t1);
  return run.Take();
}

// SHOW SHAPE on a view whose x grows to the left: the two angles in red,
// the backs of their vertical legs E apart about x = 50 and their
// horizontal legs at y = 50 - b/2, and the plate in blue under them.
Drawing Veltra8Shape(const Boxes& boxes) {
  const std::string& designation = BoxText(boxes, kDesignation);
  const ProfileRecord r = LPRO(designation, RecordForm::Short).values;
  const double b = r[kH];
  const double E = BoxCm(boxes, kE), B1 = BoxCm(boxes, kB1), t1 = BoxCm(boxes, kT1);
  Drawing d;
  d.extent = ViewExtent(E, r[kBf], B1);
  standing_angle::LSHAPE1(d, designation, 50 - E / 2, 50);
  standing_angle::LSHAPE2(d, designation, 50 + E / 2, 50);
  d.recshape(B1, t1, 50, 50 - b / 2 - t1 / 2);
  d.Unclip();
  return d;
}

// Two equal-leg angles back to back on a sketch (pixels, y down): the backs
// of their vertical legs `gap` apart about x = `mid`, legs `leg` long and
// `thickness` thick, the undersides of their horizontal legs at `seat`.
void BackToBackAngles(SketchBuilder& s, double mid, double gap, double leg, double thickness, double seat) {
  const double top = seat - leg;
  for (double side : {-1.0, +1.0}) {
    const double back = mid + side * gap / 2;
    auto X = [&](double d) { return back + side * d; };
    s.Line(back, top, back, seat);
    s.Line(back, seat, X(leg), seat);
    s.Line(X(leg), seat, X(leg), seat - thickness);
    s.Line(X(leg), seat - thickness, X(thickness), seat - thickness);
    s.Line(X(thickness), seat - thickness, X(thickness), top);
    s.Line(X(thickness), top, back, top);
  }
}

// The background sketch (pixels, y down): the two angles back to back with
// the gap E between their vertical legs, the plate PL1 under their
// horizontal legs, the neutral axis and its height Y above the underside of
// the plate, and the angle named.
Sketch Veltra8Sketch() {
  SketchBuilder s({120, 120}, 420, 230);
  const double mid = 210, gap = 30, b = 90, seat = 160;
  BackToBackAngles(s, mid, gap, b, 10, seat);
  s.Plate(90, seat, 330, seat + 12);
  // E between the backs of the vertical legs.
  SketchGap(s, mid, gap, seat - b - 4, 40);
  s.NeutralAxis(50, 360, 138, seat + 12, 60, 90);
  s.Leader(300, 166, 340, 196, "PL1");
  s.Leader(250, 155, 300, 110, "L-SEC");
  return s.Take();
}

// The picker's small background picture, under the two columns of options
// and clear of them: the section in little, the angles on PL1, each named.
Sketch PickerPicture() {
  SketchBuilder s({360, 1500}, 220, 38);
  const double mid = 100, seat = 30;
  BackToBackAngles(s, mid, 8, 26, 4, seat);
  s.Plate(40, seat, 160, seat + 5, 4);
  s.Leader(124, seat - 2, 176, 12, "L-SEC");
  s.Leader(156, seat + 3, 176, 30, "PL1");
  return s.Take();
}

}  // namespace

ProgramSpec AnglesOnPlateProgram() {
  ProgramSpec spec = Window({"Veltra8", "Veltra8  2L  SECTION + HORIZONTAL PLATE", 3720, 4335, "VLT8",
                             AngleView::LegsShort, Veltra8Sketch(), true});
  spec.picker->picture = PickerPicture();
  spec.run = Veltra8Run;
  spec.draw = Veltra8Shape;
  return spec;
}

}  // namespace veltra
