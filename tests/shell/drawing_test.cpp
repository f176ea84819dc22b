#include "drawing.h"

#include <gtest/gtest.h>

#include <limits>

namespace veltra {
namespace {

using K = Primitive::Kind;

TEST(Drawing, BoxesAreOutlinedAboutTheirCentre) {
  Drawing d;
  d.recshape(4, 2, 50, 50);
  d.recshape5(4, 2, 50, 50);
  d.recshape(10, 0, 50, 60);
  EXPECT_EQ(d.extent, 10);
  ASSERT_EQ(d.items.size(), 3u);
  EXPECT_EQ(d.items[0], (Primitive{K::Box, kBlue, 48, 49, 52, 51}));
  EXPECT_EQ(d.items[1], (Primitive{K::Box, kRed, 48, 49, 52, 51}));
  EXPECT_EQ(d.items[2], (Primitive{K::Box, kBlue, 45, 60, 55, 60}));
}

TEST(Drawing, InclinedPlatesAreFourRedLines) {
  const double a = 0.707 * 10 / 2, b = 0.707;
  struct Case {
    void (Drawing::*op)(double, double, double, double);
    double p1x, p1y, p4x, p4y, sx, sy;
  };
  const Case cases[] = {
      {&Drawing::recshape1, 50 - a, 50 - a, 50 + a, 50 + a, -b, +b},
      {&Drawing::recshape2, 50 - a, 50 + a, 50 + a, 50 - a, -b, -b},
      {&Drawing::recshape3, 50 + a, 50 - a, 50 - a, 50 + a, +b, +b},
      {&Drawing::recshape4, 50 + a, 50 + a, 50 - a, 50 - a, +b, -b},
  };
  for (const Case& c : cases) {
    Drawing d;
    (d.*c.op)(10, 1, 50, 50);
    ASSERT_EQ(d.items.size(), 4u);
    EXPECT_EQ(d.items[0], (Primitive{K::Line, kRed, c.p1x, c.p1y, c.p1x + c.sx, c.p1y + c.sy}));
    EXPECT_EQ(d.items[1], (Primitive{K::Line, kRed, c.p1x + c.sx, c.p1y + c.sy, c.p4x + c.sx, c.p4y + c.sy}));
    EXPECT_EQ(d.items[2], (Primitive{K::Line, kRed, c.p4x + c.sx, c.p4y + c.sy, c.p4x, c.p4y}));
    EXPECT_EQ(d.items[3], (Primitive{K::Line, kRed, c.p4x, c.p4y, c.p1x, c.p1y}));
  }
  Drawing d;
  d.recshape1(10, 1, 50, 50);
  EXPECT_DOUBLE_EQ(d.items[3].x2, 46.465);
  EXPECT_DOUBLE_EQ(d.items[3].x1, 53.535);
}

// Sizes are taken in order: each one greater than the extent so far makes it
// that size plus 2; an equal size (within the shared tolerance) leaves it.
TEST(Drawing, ViewExtentGrowsOnlyPastTheViewSoFar) {
  EXPECT_DOUBLE_EQ(ViewExtentOf({}), 10);
  EXPECT_DOUBLE_EQ(ViewExtentOf({4, 9.5, 10}), 10);
  EXPECT_DOUBLE_EQ(ViewExtentOf({10.1}), 12.1);
  EXPECT_DOUBLE_EQ(ViewExtentOf({11, 12.5, 13}), 13);  // 11 makes it 13; neither 12.5 nor 13 is past that
  EXPECT_DOUBLE_EQ(ViewExtentOf({20, 15}), 22);
  EXPECT_DOUBLE_EQ(ViewExtentOf({9.9, 11.9}), 13.9);
  EXPECT_DOUBLE_EQ(ViewExtentOf({12, 14.000000000001}), 14);  // equal to the view but for rounding
}

}  // namespace
}  // namespace veltra

namespace veltra {
namespace {

TEST(Drawing, SizesBeyondTheLargestDoubleLeaveNoTrace) {
  const double inf = std::numeric_limits<double>::infinity();
  Drawing d;
  d.recshape(inf, 1, 50, 50);
  d.recshape5(1, 1, 50, -inf);
  d.recshape1(inf, 1, 50, 50);
  d.recshape(4, 2, 50, 50);
  ASSERT_EQ(d.items.size(), 1u);
  EXPECT_EQ(d.items[0], (Primitive{Primitive::Kind::Box, kBlue, 48, 49, 52, 51}));
  EXPECT_EQ(ViewExtentOf({15, inf, 20}), 22);
  EXPECT_EQ(ViewExtentOf({-inf, 5}), 10);
}

}  // namespace
}  // namespace veltra
