#include "two_channel.h"

#include <cmath>
#include <string_view>

#include "channel_picker.h"
#include "channel_rows.h"
#include "numbers.h"

namespace veltra {

namespace {

// Boxes of Form1.
enum Box {
  kDesignation = 1,
  kE = 2,           // clear gap between the toes
  kB1 = 3, kT1 = 4,  // each HPL
  kB2 = 5, kT2 = 6,  // each VPL
  kName = 11,
};

// One channel as three red boxes, its toes at x: the two flanges, then the
// web. `opening` is +1 for a channel that opens towards +x (its web on the
// left), -1 for its mirror image.
void ChannelOutline(Drawing& d, std::string_view designation, double x, double y, double opening) {
  double ey = 0;
  const ProfileRecord r = UNPPRO(designation, ey);
  const double H = r[kH], bf = r[kBf], tf = r[kTf], tw = r[kTw];
  d.recshape5(bf, tf, x - opening * bf / 2, y + (H - tf) / 2);
  d.recshape5(bf, tf, x - opening * bf / 2, y - (H - tf) / 2);
  d.recshape5(tw, H - 2 * tf, x - opening * (bf - tw / 2), y);
}

// The left channel, opening towards +x, and the right one, towards -x.
void UNPSHAPE1(Drawing& d, std::string_view designation, double x, double y) {
  ChannelOutline(d, designation, x, y, +1);
}
void UNPSHAPE2(Drawing& d, std::string_view designation, double x, double y) {
  ChannelOutline(d, designation, x, y, -1);
}

// SHOW SHAPE: the channels in red, the plates in blue, centred on (50, 50)
// with y growing downward.
Drawing TwoChannelShape(const Boxes& boxes) {
  const std::string& designation = BoxText(boxes, kDesignation);
  const double E = BoxCm(boxes, kE);
  double ey = 0;
  const ProfileRecord r = UNPPRO(designation, ey);
  const double H = r[kH], bf = r[kBf];
  const double B1 = BoxCm(boxes, kB1), t1 = BoxCm(boxes, kT1), B2 = BoxCm(boxes, kB2), t2 = BoxCm(boxes, kT2);

  Drawing d;
  // The view: the width over the webs and the VPL (without the margin the
  // test adds), then the depth over the HPL with its margin. A size typed
  // beyond the largest double is passed over.
  const double across = E + t2 + 2 * bf, deep = H + 2 * t1 + 2;
  if (std::isfinite(across) && Greater(across + 2, d.extent)) d.extent = across;
  if (std::isfinite(deep) && Greater(deep, d.extent)) d.extent = deep;

  UNPSHAPE1(d, designation, 50 - E / 2, 50);
  UNPSHAPE2(d, designation, 50 + E / 2, 50);
  d.recshape(B1, t1, 50, 50 + H / 2 + t1 / 2);
  d.recshape(B1, t1, 50, 50 - H / 2 - t1 / 2);
  d.recshape(t2, B2, 50 + E / 2 + bf + t2 / 2, 50);
  d.recshape(t2, B2, 50 - E / 2 - bf - t2 / 2, 50);
  d.Unclip();
  return d;
}

// Veltra7's own shape window: no load step, END only hides it, y grows
// downward.
ShapeWindowSpec TwoChannelShapeWindow() {
  ShapeWindowSpec w;
  w.caption = "Form4";
  w.clientWidth = 7935;
  w.clientHeight = 5415;
  w.end = {6240, 4680, 1095, 375};
  w.endEnablesForm1 = false;
  w.loadEnablesForm1 = false;
  w.yGrowsDown = true;
  return w;
}

}  // namespace

ProgramSpec TwoChannelProgram() {
  ProgramSpec s;
  s.title = "Veltra7";
  s.shape = TwoChannelShapeWindow();
  s.draw = TwoChannelShape;
  return s;
}

}  // namespace veltra
