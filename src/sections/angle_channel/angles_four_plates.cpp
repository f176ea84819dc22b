#include "angles_four_plates.h"

#include <cmath>

#include "angle_shapes.h"
#include "numbers.h"
#include "two_angle.h"

namespace veltra {

namespace {

using namespace two_angle;

// 0.7 stands for 1/sqrt(2), 1.4 for sqrt(2) and 0.35 for half of 0.7, as
// the section has always been computed.

// RN: check, compute and list the section of two turned angles and four
// plates.
Effects Veltra9Run(const Boxes& boxes) {
  Run run;
  const std::optional<Inputs> in = Start(run, boxes, RecordForm::Full);
  if (!in) return run.Take();
  const ProfileRecord& r = in->angle.values;
  const double A = r[kA], JL = r[kJ], b = r[kH], b14 = r[kBf], t = r[kTf], Ino = r[kIno], Isai = r[kIsai];
  const double e = in->angle.ey;
  const double E = in->E, B1 = in->B1, t1 = in->t1;
  using std::pow;

  // The four plates, each a parallelogram 0.7·B1 high and 1.4·t1 wide
  // about its own centroid, at (±(E/2 + 0.35·b), ±0.35·b).
  const double plates = (4.0 / 12) * pow(0.7 * B1, 3) * (1.4 * t1);
  const double ATOT = 2 * A + 4 * B1 * t1;
  const double Ix = 2 * Isai + plates + 4 * B1 * t1 * pow(0.35 * b, 2);
  const double Iy =
      2 * Ino + plates + 2 * A * pow(E / 2 + 0.7 * b - 1.4 * e, 2) + 4 * B1 * t1 * pow(0.35 * b + E / 2, 2);
  // The moduli divide by the leg tips (Sx) and the heels (Sy), or by the
  // farthest edge of material where that lies farther, each part measured
  // as a distance from the axis:
  // - each angle, turned 45 degrees, reaches from its leg tips, on the line
  //   x = -+E/2, outward to its heel, 0.7·b farther (a negative gap puts the
  //   tips on the far side); its tips lie 0.7·b above and below the x axis;
  // - each plate is a B1 by t1 rectangle at 45 degrees about its centroid
  //   (-+(E/2 + 0.35·b), +-0.35·b), so its corners reach 0.7·(|B1| + |t1|)/2
  //   from the centroid across either axis.
  const double xPlate = E / 2 + 0.35 * b, yPlate = 0.35 * b;
  const double corner = 0.7 * (std::fabs(B1) + std::fabs(t1)) / 2;
  const auto plate = [&](double centre) { return PlateSpan(centre - corner, 2 * corner, B1, t1); };
  const double Sx = Ix / FarthestFibre(0.7 * b, FarthestEdge(0, FibreSide::Both,
                                                             {{-0.7 * b, 1.4 * b}, plate(yPlate), plate(-yPlate)}));
  const double Sy = Iy / FarthestFibre(E / 2 + 0.7 * b14, FarthestEdge(0, FibreSide::Both,
                                                                       {{-E / 2, -0.7 * b14},
                                                                        {E / 2, 0.7 * b14},
                                                                        plate(-xPlate),
                                                                        plate(xPlate)}));
  const double Zpart = 4 * (B1 * t1 + t * (b - t / 2));

  const std::vector<Property> properties = {
      {"ATOT=", ATOT, 2, "cm^2"},
      {"Ix=", Ix, 0, "cm^4"},
      {"Iy=", Iy, 0, "cm^4"},
      {"Sx=", Sx, 0, "cm^3"},
      {"Sy=", Sy, 0, "cm^3"},
      {"rx=", pow(Ix / ATOT, 0.5), 2, "cm"},
      {"ry=", pow(Iy / ATOT, 0.5), 2, "cm"},
      {"Avx=", 0.61 * ATOT, 2, "cm^2"},
      {"Avy=", 0.61 * ATOT, 2, "cm^2"},
      {"Zx=", Zpart * 0.35 * b, 0, "cm^3"},
      {"Zy=", Zpart * (E / 2 + 0.35 * b), 0, "cm^3"},
      {"J=", 2 * JL + (4.0 / 3) * B1 * pow(t1, 3), 1, "cm^4"},
  };
  if (!run.Computable(kErrorStyle, properties)) return run.Take();

  run.Line(Description(boxes, *in, "+4PL"));
  run.Properties(properties);
  PlateWarnings(run, B1, t1);
  if (Greater(B1, b)) {
    const std::string text = "WARNING!! NOT ACCEPTABLE DATA FOR B1;B1 MUST BE LESS OR EQUALL TO WIDTH OF ANGLE";
    run.Warning(text, text, kWarningTitle);
  }
  return run.Take();
}

// SHOW SHAPE: the two angles in blue lines about (50, 50), the tips E
// apart, and the four plates in red along the legs' outer faces, each
// placed by the midpoint of its inner long edge.
Drawing Veltra9Shape(const Boxes& boxes) {
  const std::string& designation = BoxText(boxes, kDesignation);
  const ProfileRecord r = LPRO(designation).values;
  const double b = r[kH], t = r[kTf];
  const double E = BoxCm(boxes, kE), B1 = BoxCm(boxes, kB1), t1 = BoxCm(boxes, kT1);
  Drawing d;
  d.extent = ViewExtent(E, r[kBf], B1);
  turned_angle::LSHAPE1(d, designation, 50 - E / 2, 50);
  turned_angle::LSHAPE2(d, designation, 50 + E / 2, 50);
  const double k = 0.7 / 2;
  const double left = 50 - E / 2 - k * b - 0.7 * t, right = 50 + E / 2 + k * b + 0.7 * t;
  d.recshape1(B1, t1, left, 50 + k * b);
  d.recshape2(B1, t1, left, 50 - k * b);
  d.recshape4(B1, t1, right, 50 - k * b);
  d.recshape3(B1, t1, right, 50 + k * b);
  d.Unclip();
  return d;
}

// The background sketch (pixels, y down): the two angles turned 45 degrees
// with their heels outward, a plate along the outer face of each leg, the
// gap E between the upper leg tips and the angle named.
Sketch Veltra9Sketch() {
  SketchBuilder s({120, 120}, 420, 230);
  const double c = 0.70710678, b = 90, t = 10, cy = 120, gap = 40, mid = 210;
  const double plate = 70, thick = 8;
  for (double side : {-1.0, +1.0}) {
    // The leg tips' inner corners lie on x = tip; the heel lies outward.
    const double tip = mid + side * gap / 2;
    auto X = [&](double d) { return tip + side * d; };
    const double heel = c * (t + b), inner = c * (t + b) - t / c;
    s.Line(tip, cy - c * (b - t), X(c * t), cy - c * b);
    s.Line(X(c * t), cy - c * b, X(heel), cy);
    s.Line(X(heel), cy, X(c * t), cy + c * b);
    s.Line(X(c * t), cy + c * b, tip, cy + c * (b - t));
    s.Line(tip, cy + c * (b - t), X(inner), cy);
    s.Line(X(inner), cy, tip, cy - c * (b - t));
    // A plate centred on each leg's outer face, its thickness outward.
    for (double up : {-1.0, +1.0}) {
      const double mx = (X(heel) + X(c * t)) / 2, my = cy + up * c * b / 2;
      const double ux = -side * c, uy = up * c;  // along the face, toward the tip
      const double nx = side * c, ny = up * c;   // outward
      const double ax = mx - ux * plate / 2, ay = my - uy * plate / 2;
      const double bx = mx + ux * plate / 2, by = my + uy * plate / 2;
      s.Line(ax, ay, bx, by);
      s.Line(bx, by, bx + nx * thick, by + ny * thick);
      s.Line(bx + nx * thick, by + ny * thick, ax + nx * thick, ay + ny * thick);
      s.Line(ax + nx * thick, ay + ny * thick, ax, ay);
    }
  }
  // E between the upper leg tips.
  const double tipY = cy - c * (b - t);
  SketchGap(s, mid, gap, tipY - 4, 26);
  // PL1 named to the left of its leader.
  s.Line(146, 83, 100, 58);
  s.Text(78, 60, "PL1");
  s.Leader(265, 149, 330, 200, "L-SEC");
  return s.Take();
}

}  // namespace

ProgramSpec AnglesFourPlatesProgram() {
  // Its RESULTS would reach 8175 twips, past the window's 8145: it ends at
  // 8055, as the other two-angle window's does.
  ProgramSpec spec = Window({"Veltra9", "Veltra8  2L  SECTION +4PLATES", 3840, 4215, "VLT9", AngleView::PrincipalAxes,
                             Veltra9Sketch(), false});
  spec.run = Veltra9Run;
  spec.draw = Veltra9Shape;
  return spec;
}

}  // namespace veltra
