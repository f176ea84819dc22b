#include "angles_four_plates.h"

#include "sketch.h"
#include "two_angle.h"

namespace veltra {

namespace {

using namespace two_angle;

// The background sketch (pixels, y down): the two angles turned 45 degrees
// with their heels outward, a plate along the outer face of each leg, the
// gap E between the upper leg tips and the angle named.
Sketch Veltra9Sketch() {
  SketchBuilder s({120, 120}, 420, 230);
  const double c = 0.70710678, b = 90, t = 10, cy = 120, gap = 40, mid = 210;
  const double plate = 80, thick = 8;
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
  s.Line(mid - gap / 2, tipY - 4, mid - gap / 2, 26);
  s.Line(mid + gap / 2, tipY - 4, mid + gap / 2, 26);
  s.Dimension(mid - gap / 2, 34, mid + gap / 2, 34);
  s.Text(mid - 4, 28, "E");
  s.Leader(140, 80, 80, 56, "PL1");
  s.Leader(265, 149, 330, 200, "L-SEC");
  return s.Take();
}

}  // namespace

ProgramSpec AnglesFourPlatesProgram() {
  // Its RESULTS would reach 8175 twips, past the window's 8145: it ends at
  // 8055, as the other two-angle window's does.
  return Window({"Veltra9", "Veltra8  2L  SECTION +4PLATES", 3840, 4215, "VLT9", AngleView::PrincipalAxes,
                 Veltra9Sketch(), false});
}

}  // namespace veltra
