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

// Where user points land, worked by hand: the range 50 - E .. 50 + E spans
// the shorter side from its first pixel (0) to its last (373 - 1 = 372, one
// unit 18.6 pixels at E = 10); the longer side is centred and shows more.
TEST(View, UserPointsLandWhereTheOrientationPutsThem) {
  struct Case {
    const char* what;
    View view;
    double x, y;     // user point
    double px, py;   // pixels
  };
  const Case cases[] = {
      // x to the right, y upward: the shell's window, E = 10 (middle 195.5, 186).
      {"centre", {10, kW, kH}, 50, 50, 195.5, 186},
      {"top edge", {10, kW, kH}, 50, 60, 195.5, 0},
      {"bottom edge", {10, kW, kH}, 50, 40, 195.5, 372},
      {"right end of the range", {10, kW, kH}, 60, 50, 381.5, 186},
      {"left end of the range", {10, kW, kH}, 40, 50, 9.5, 186},
      {"a corner", {20, kW, kH}, 30, 30, 9.5, 372},
      // x to the left (the two-angle program's own scale).
      {"x left: right end of the range", {10, kW, kH, true}, 60, 50, 9.5, 186},
      {"x left: left end of the range", {10, kW, kH, true}, 40, 50, 381.5, 186},
      {"x left: y still upward", {10, kW, kH, true}, 50, 60, 195.5, 0},
      // y downward on the wide window (the channel program's own variant):
      // 18 pixels a unit.
      {"y down: centre", {10, kWideW, kWideH, false, true}, 50, 50, 264, 180},
      {"y down: y = 60 on the last row", {10, kWideW, kWideH, false, true}, 50, 60, 264, 360},
      {"y down: y = 40 on the first row", {10, kWideW, kWideH, false, true}, 50, 40, 264, 0},
      {"y down: x still to the right", {10, kWideW, kWideH, false, true}, 60, 50, 444, 180},
      {"y down: left end of the range", {10, kWideW, kWideH, false, true}, 40, 50, 84, 180},
      {"both turned", {10, kWideW, kWideH, true, true}, 60, 60, 84, 360},
      // A tall area: the range spans the width, 19.9 pixels a unit.
      {"tall: right edge on the last column", {5, 200, 300}, 55, 50, 199, 149.5},
      {"tall: left edge on the first column", {5, 200, 300}, 45, 50, 0, 149.5},
      {"tall: top of the range", {5, 200, 300}, 50, 55, 99.5, 50},
  };
  for (const Case& c : cases) {
    PixelPoint p = c.view.ToPixels(c.x, c.y);
    EXPECT_NEAR(p.x, c.px, 1e-9) << c.what;
    EXPECT_NEAR(p.y, c.py, 1e-9) << c.what;
  }
}

// An edge on any of the view's four boundaries lands on a pixel of the
// picture: on the shorter side exactly the first and the last row or
// column, on the longer side within it; whatever the orientation, and
// whichever way single precision rounds the edges (13.1 moves both inward,
// 12.7 both outward, 22.9 the high one outward and the low one inward).
TEST(View, TheViewsBoundariesLieOnPixelsOfThePicture) {
  const double areas[][2] = {{kW, kH}, {kWideW, kWideH}, {200, 300}, {250, 250}};
  for (const auto& area : areas) {
    const double w = area[0], h = area[1];
    for (bool left : {false, true}) {
      for (bool down : {false, true}) {
        for (double extent : {10.0, 13.1, 12.7, 22.9, 202.0}) {
          SCOPED_TRACE(testing::Message() << w << "x" << h << " E " << extent << (left ? " x left" : "")
                                          << (down ? " y down" : ""));
          const View v{extent, w, h, left, down};
          const PixelPoint lo = v.ToPixels(50 - extent, 50 - extent), hi = v.ToPixels(50 + extent, 50 + extent);
          for (double x : {lo.x, hi.x}) {
            EXPECT_GE(x, -1e-9);
            EXPECT_LE(x, w - 1 + 1e-9);
          }
          for (double y : {lo.y, hi.y}) {
            EXPECT_GE(y, -1e-9);
            EXPECT_LE(y, h - 1 + 1e-9);
          }
          if (h <= w) {
            EXPECT_NEAR(std::min(lo.y, hi.y), 0, 1e-9);
            EXPECT_NEAR(std::max(lo.y, hi.y), h - 1, 1e-9);
          }
          if (w <= h) {
            EXPECT_NEAR(std::min(lo.x, hi.x), 0, 1e-9);
            EXPECT_NEAR(std::max(lo.x, hi.x), w - 1, 1e-9);
          }
        }
      }
    }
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
          EXPECT_DOUBLE_EQ(o.x, (area[0] - 1) / 2);
          EXPECT_DOUBLE_EQ(o.y, (area[1] - 1) / 2);
          // The whole range spans the shorter side from its first pixel to
          // its last, and no more.
          EXPECT_DOUBLE_EQ(2 * extent * v.Unit(), std::min(area[0], area[1]) - 1);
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
  EXPECT_NEAR(v.ToPixels(50.1, 50).x, 195.5 + (single - 50) * (372.0 / 20), 1e-9);
  EXPECT_NE(v.ToPixels(50.1, 50).x, 195.5 + 0.1 * (372.0 / 20));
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
      {{10, kW, 0}, false},    {{10, 0.5, kH}, false}, {{10, 1, 1}, true},        {{1e-7, kW, kH}, false},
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
  EXPECT_DOUBLE_EQ(px[0].a.x, 158.3);
  EXPECT_DOUBLE_EQ(px[0].a.y, 204.6);
  EXPECT_DOUBLE_EQ(px[0].b.x, 232.7);
  EXPECT_DOUBLE_EQ(px[0].b.y, 167.4);
  EXPECT_EQ(px[1].kind, K::Line);
  EXPECT_EQ(px[1].colour, kRed);
  EXPECT_EQ(px[1].a, v.ToPixels(-1e6, 50));
  EXPECT_EQ(px[2], (PixelPrimitive{K::Box, kRed, {195.5, 186}, {195.5, 186}}));
}

}  // namespace
}  // namespace veltra
