#include "angles_on_plate.h"

#include "sketch.h"
#include "two_angle.h"

namespace veltra {

namespace {

using namespace two_angle;

// The background sketch (pixels, y down): the two angles back to back with
// the gap E between their vertical legs, the plate PL1 under their
// horizontal legs, the neutral axis and its height Y above the underside of
// the plate, and the angle named.
Sketch Veltra8Sketch() {
  SketchBuilder s({120, 120}, 420, 230);
  const double mid = 210, gap = 30, b = 90, t = 10, top = 70, seat = 160;
  for (double side : {-1.0, +1.0}) {
    const double back = mid + side * gap / 2;
    auto X = [&](double d) { return back + side * d; };
    s.Line(back, top, back, seat);
    s.Line(back, seat, X(b), seat);
    s.Line(X(b), seat, X(b), seat - t);
    s.Line(X(b), seat - t, X(t), seat - t);
    s.Line(X(t), seat - t, X(t), top);
    s.Line(X(t), top, back, top);
  }
  s.Plate(90, seat, 330, seat + 12);
  // E between the backs of the vertical legs.
  s.Line(mid - gap / 2, top - 4, mid - gap / 2, 40);
  s.Line(mid + gap / 2, top - 4, mid + gap / 2, 40);
  s.Dimension(mid - gap / 2, 48, mid + gap / 2, 48);
  s.Text(mid - 4, 42, "E");
  s.NeutralAxis(50, 360, 138, seat + 12, 60, 90);
  s.Leader(300, 166, 340, 196, "PL1");
  s.Leader(250, 155, 300, 110, "L-SEC");
  return s.Take();
}

}  // namespace

ProgramSpec AnglesOnPlateProgram() {
  return Window({"Veltra8", "Veltra8  2L  SECTION + HORIZONTAL PLATE", 3720, 4335, "VLT8", AngleView::LegsShort,
                 Veltra8Sketch(), true});
}

}  // namespace veltra
