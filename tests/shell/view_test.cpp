#include "view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace veltra {
namespace {

// The shell's shape window is 392 x 373 pixels (5880 x 5595 twips); a
// program's own variant of 7935 x 5415 twips is 529 x 361.
constexpr double kW = 392, kH = 373;
constexpr double kWideW = 529, kWideH = 361;

// Where user points land, worked by hand: the range 50 - E .. 50 + E fills
// the shorter side; the longer side is centred and shows more.
TEST(View, UserPointsLandWhereTheOrientationPutsThem) {
  struct Case {
    const char* what;
    View view;
    double x, y;     // user point
    double px, py;   // pixels
  };
  const Case cases[] = {
      // x to the right, y upward: the shell's window, E = 10 (half-height 186.5).
      {"centre", {10, kW, kH}, 50, 50, 196, 186.5},
      {"top edge", {10, kW, kH}, 50, 60, 196, 0},
      {"bottom edge", {10, kW, kH}, 50, 40, 196, 373},
      {"right end of the range", {10, kW, kH}, 60, 50, 382.5, 186.5},
      {"left end of the range", {10, kW, kH}, 40, 50, 9.5, 186.5},
      {"a corner", {20, kW, kH}, 30, 30, 9.5, 373},
      // x to the left (the two-angle program's own scale).
      {"x left: right end of the range", {10, kW, kH, true}, 60, 50, 9.5, 186.5},
      {"x left: left end of the range", {10, kW, kH, true}, 40, 50, 382.5, 186.5},
      {"x left: y still upward", {10, kW, kH, true}, 50, 60, 196, 0},
      // y downward on the wide window (the channel program's own variant).
      {"y down: centre", {10, kWideW, kWideH, false, true}, 50, 50, 264.5, 180.5},
      {"y down: y = 60 at the bottom", {10, kWideW, kWideH, false, true}, 50, 60, 264.5, 361},
      {"y down: y = 40 at the top", {10, kWideW, kWideH, false, true}, 50, 40, 264.5, 0},
      {"y down: x still to the right", {10, kWideW, kWideH, false, true}, 60, 50, 445, 180.5},
      {"y down: left end of the range", {10, kWideW, kWideH, false, true}, 40, 50, 84, 180.5},
      {"both turned", {10, kWideW, kWideH, true, true}, 60, 60, 84, 361},
      // A tall area: the range fills the width.
      {"tall: right edge", {5, 200, 300}, 55, 50, 200, 150},
      {"tall: top of the range", {5, 200, 300}, 50, 55, 100, 50},
  };
  for (const Case& c : cases) {
    PixelPoint p = c.view.ToPixels(c.x, c.y);
    EXPECT_DOUBLE_EQ(p.x, c.px) << c.what;
    EXPECT_DOUBLE_EQ(p.y, c.py) << c.what;
  }
}

// One unit is drawn the same length along x and along y, whatever the shape
// of the area and the orientation.
TEST(View, OneUnitIsTheSameLengthOnBothAxes) {
  const double areas[][2] = {{kW, kH}, {kWideW, kWideH}, {200, 300}, {250, 250}};
  for (const auto& area : areas) {
    for (bool left : {false, true}) {
      for (bool down : {false, true}) {
        for (double extent : {10.0, 22.0, 202.0}) {
          const View v{extent, area[0], area[1], left, down};
          const PixelPoint o = v.ToPixels(50, 50), ex = v.ToPixels(58, 50), ey = v.ToPixels(50, 58);
          EXPECT_NEAR(std::fabs(ex.x - o.x), std::fabs(ey.y - o.y), 1e-9) << area[0] << "x" << area[1];
          EXPECT_DOUBLE_EQ(ex.y, o.y);
          EXPECT_DOUBLE_EQ(ey.x, o.x);
          EXPECT_DOUBLE_EQ(o.x, area[0] / 2);
          EXPECT_DOUBLE_EQ(o.y, area[1] / 2);
          // The whole range fits on the shorter side, and no more than it.
          EXPECT_DOUBLE_EQ(2 * extent * v.Unit(), std::min(area[0], area[1]));
        }
      }
    }
  }
}

// Coordinates reach the window in single precision: a difference below it
// does not move a point.
TEST(View, CornersAreTakenInSinglePrecision) {
  const View v{10, kW, kH};
  EXPECT_EQ(v.ToPixels(50 + 1e-7, 50 - 1e-7), v.ToPixels(50, 50));
  const double single = static_cast<double>(static_cast<float>(50.1));
  EXPECT_DOUBLE_EQ(v.ToPixels(50.1, 50).x, 196 + (single - 50) * 18.65);
  EXPECT_NE(v.ToPixels(50.1, 50).x, 196 + 0.1 * 18.65);
}

TEST(View, NothingIsDrawnOnAViewWithoutAUsableExtentOrArea) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  struct Case {
    View view;
    bool drawable;
  };
  const Case cases[] = {
      {{10, kW, kH}, true},    {{1e6, kW, kH}, true},  {{1e6 + 1, kW, kH}, false}, {{0, kW, kH}, false},
      {{-10, kW, kH}, false},  {{inf, kW, kH}, false}, {{nan, kW, kH}, false},     {{10, 0, kH}, false},
      {{10, kW, 0}, false},
  };
  Drawing d;
  d.recshape(4, 2, 50, 50);
  for (const Case& c : cases) {
    EXPECT_EQ(c.view.Drawable(), c.drawable) << c.view.extent << " " << c.view.width << "x" << c.view.height;
    EXPECT_EQ(PixelsOf(d, c.view).size(), c.drawable ? 1u : 0u) << c.view.extent;
  }
}

// The display list in pixels keeps kind, colour and order; a primitive with
// a coordinate that is not finite or beyond a million units is left out.
TEST(View, PrimitivesBeyondTheCoordinateLimitAreLeftOut) {
  using K = Primitive::Kind;
  const double inf = std::numeric_limits<double>::infinity();
  Drawing d;
  d.items = {
      {K::Box, kBlue, 48, 49, 52, 51},
      {K::Line, kRed, 50, 50, 2e6, 50},
      {K::Line, kBlue, 50, -inf, 50, 50},
      {K::Line, kRed, 50, 50, 50, std::nan("")},
      {K::Line, kRed, -1e6, 50, 50, 1e6},
      {K::Box, kRed, 50, 50, 50, 50},
  };
  const View v{10, kW, kH};
  const std::vector<PixelPrimitive> px = PixelsOf(d, v);
  ASSERT_EQ(px.size(), 3u);
  EXPECT_EQ(px[0].kind, K::Box);
  EXPECT_EQ(px[0].colour, kBlue);
  EXPECT_DOUBLE_EQ(px[0].a.x, 158.7);
  EXPECT_DOUBLE_EQ(px[0].a.y, 205.15);
  EXPECT_DOUBLE_EQ(px[0].b.x, 233.3);
  EXPECT_DOUBLE_EQ(px[0].b.y, 167.85);
  EXPECT_EQ(px[1].kind, K::Line);
  EXPECT_EQ(px[1].colour, kRed);
  EXPECT_EQ(px[1].a, v.ToPixels(-1e6, 50));
  EXPECT_EQ(px[2], (PixelPrimitive{K::Box, kRed, {196, 186.5}, {196, 186.5}}));
}

}  // namespace
}  // namespace veltra
