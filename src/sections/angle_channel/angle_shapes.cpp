#include "angle_shapes.h"

#include "angle_rows.h"

namespace veltra {

namespace {

// The six lines of an angle turned 45 degrees; `side` is -1 when the heel
// lies to the left of x, +1 when it lies to the right. 0.7 stands for
// 1/sqrt(2), and 1/0.7 for its reciprocal.
void Turned(Drawing& d, std::string_view designation, double x, double y, double side) {
  const ProfileRecord r = LPRO(designation).values;
  const double b = r[kH], t = r[kTf];
  const double c = 0.7;
  const double tipLow = y - c * (b - t), tipHigh = y + c * (b - t);
  const double face = x + side * (c * t);        // outer corners of the leg tips
  const double heel = x + side * (c * (t + b));  // the heel, on the axis
  const double inner = x + side * (c * (t + b) - t / c);  // the inner corner, on the axis
  d.Line1(x, tipLow, face, y - c * b);        // lower leg's tip
  d.Line1(face, y - c * b, heel, y);          // lower leg's outer face
  d.Line1(heel, y, face, y + c * b);          // upper leg's outer face
  d.Line1(face, y + c * b, x, tipHigh);       // upper leg's tip
  d.Line1(x, tipHigh, inner, y);              // upper leg's inner face
  d.Line1(inner, y, x, tipLow);               // lower leg's inner face
}

// The two leg boxes of an angle whose heel is at (x, y) and whose legs run
// toward sx (+1 or -1) along x and sy along y: bf by tf along x, then tw by
// H - tf along y.
void Legs(Drawing& d, const ProfileRecord& r, bool red, double x, double y, double sx, double sy) {
  const double H = r[kH], bf = r[kBf], tf = r[kTf], tw = r[kTw];
  auto box = [&](double w, double h, double cx, double cy) {
    if (red)
      d.recshape5(w, h, cx, cy);
    else
      d.recshape(w, h, cx, cy);
  };
  box(bf, tf, x + sx * (bf / 2), y + sy * (tf / 2));
  box(tw, H - tf, x + sx * (tw / 2), y + sy * (tf / 2 + H / 2));
}

void Corner(Drawing& d, std::string_view designation, double x, double y, double sx, double sy) {
  Legs(d, LPRO(designation).values, false, x, y, sx, sy);
}

// The heel of a standing angle lies at (x, y - H/2), its legs run up.
void Standing(Drawing& d, std::string_view designation, double x, double y, double sx) {
  const ProfileRecord r = LPRO(designation, RecordForm::Short).values;
  Legs(d, r, true, x, y - r[kH] / 2, sx, +1);
}

}  // namespace

namespace turned_angle {
void LSHAPE1(Drawing& d, std::string_view designation, double x, double y) { Turned(d, designation, x, y, -1); }
void LSHAPE2(Drawing& d, std::string_view designation, double x, double y) { Turned(d, designation, x, y, +1); }
}  // namespace turned_angle

namespace corner_angle {
void LSHAPE1(Drawing& d, std::string_view designation, double x, double y) { Corner(d, designation, x, y, +1, +1); }
void LSHAPE2(Drawing& d, std::string_view designation, double x, double y) { Corner(d, designation, x, y, -1, +1); }
void LSHAPE3(Drawing& d, std::string_view designation, double x, double y) { Corner(d, designation, x, y, +1, -1); }
void LSHAPE4(Drawing& d, std::string_view designation, double x, double y) { Corner(d, designation, x, y, -1, -1); }
}  // namespace corner_angle

namespace standing_angle {
void LSHAPE1(Drawing& d, std::string_view designation, double x, double y) { Standing(d, designation, x, y, -1); }
void LSHAPE2(Drawing& d, std::string_view designation, double x, double y) { Standing(d, designation, x, y, +1); }
}  // namespace standing_angle

}  // namespace veltra
