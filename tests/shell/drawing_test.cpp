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
  // A reference point off the diagonal, so that x and y cannot be mixed up.
  const double x = 20, y = 70, a = 0.707 * 10 / 2, b = 0.707 * 2;
  struct Case {
    void (Drawing::*op)(double, double, double, double);
    double p1x, p1y, p4x, p4y, sx, sy;
  };
  const Case cases[] = {
      {&Drawing::recshape1, x - a, y - a, x + a, y + a, -b, +b},
      {&Drawing::recshape2, x - a, y + a, x + a, y - a, -b, -b},
      {&Drawing::recshape3, x + a, y - a, x - a, y + a, +b, +b},
      {&Drawing::recshape4, x + a, y + a, x - a, y - a, +b, -b},
  };
  for (const Case& c : cases) {
    Drawing d;
    (d.*c.op)(10, 2, x, y);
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

// Without a margin each larger size becomes the extent itself, and the next
// size is compared with it.
TEST(Drawing, ViewExtentWithoutMargin) {
  EXPECT_DOUBLE_EQ(ViewExtentOf({12, 11}, 0), 12);
  EXPECT_DOUBLE_EQ(ViewExtentOf({14, 20}, 0), 20);
  EXPECT_DOUBLE_EQ(ViewExtentOf({9, 10}, 0), 10);
  EXPECT_DOUBLE_EQ(ViewExtentOf({12, 12.000000000001}, 0), 12);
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

namespace veltra {
namespace {

// Line1 hands its ends over in single precision, in blue; an end beyond the
// single-precision range leaves the line out.
TEST(Drawing, Line1IsBlueWithSinglePrecisionEnds) {
  auto single = [](double v) { return static_cast<double>(static_cast<float>(v)); };
  Drawing d;
  d.Line1(45.38, 50.1, 0.7, 1e-3);
  d.Line1(50, 50, 1e39, 50);
  d.Line1(50, -std::numeric_limits<double>::infinity(), 50, 50);
  ASSERT_EQ(d.items.size(), 1u);
  EXPECT_EQ(d.items[0], (Primitive{Primitive::Kind::Line, kBlue, single(45.38), single(50.1), single(0.7), single(1e-3)}));
  EXPECT_NE(d.items[0].x1, 45.38);
  EXPECT_EQ(d.extent, 10);
}

// Unclip grows the extent only when a drawn point lies farther from (50, 50)
// than the extent on either axis; the extent the drawing's own rules gave
// stays otherwise.
TEST(Drawing, UnclipGrowsOnlyPastTheExtent) {
  struct Case {
    const char* what;
    double extent;
    void (*draw)(Drawing&);
    double after;
  };
  const Case cases[] = {
      {"nothing drawn", 10, [](Drawing&) {}, 10},
      {"edges on the extent", 10, [](Drawing& d) { d.recshape(20, 20, 50, 50); }, 10},
      {"well inside a larger extent", 30, [](Drawing& d) { d.recshape5(4, 2, 50, 50); }, 30},
      {"on the extent but for rounding", 10, [](Drawing& d) { d.recshape(20.000000000002, 2, 50, 50); }, 10},
      {"right edge past it", 10, [](Drawing& d) { d.recshape(2, 2, 60, 50); }, 13},
      {"left edge past it", 12, [](Drawing& d) { d.recshape(10, 2, 30, 50); }, 27},
      {"bottom edge past it", 10, [](Drawing& d) { d.recshape(2, 4, 50, 30); }, 24},
      {"top edge past it", 10, [](Drawing& d) { d.recshape(2, 4, 50, 70); }, 24},
      {"a line's end past it", 10, [](Drawing& d) { d.Line1(50, 50, 75, 50); }, 27},
      {"an inclined plate past it", 10, [](Drawing& d) { d.recshape4(0, 1, 60, 50); }, 12.707},
      {"the farthest of several", 10,
       [](Drawing& d) {
         d.recshape(2, 2, 65, 50);
         d.recshape(2, 2, 50, 20);
         d.recshape(2, 2, 62, 50);
       },
       33},
  };
  for (const Case& c : cases) {
    Drawing d;
    d.extent = c.extent;
    c.draw(d);
    const std::size_t drawn = d.items.size();
    d.Unclip();
    EXPECT_DOUBLE_EQ(d.extent, c.after) << c.what;
    EXPECT_EQ(d.items.size(), drawn) << c.what;
  }
}

// On a window that shows 1.5 times the extent along x, an x edge is judged
// against that wider range and grows the extent to (distance + 2) / 1.5; a
// y edge is judged against the extent itself; the larger growth holds.
TEST(Drawing, UnclipJudgesXAgainstAWiderRange) {
  struct Case {
    const char* what;
    void (*draw)(Drawing&);
    double after;
  };
  const Case cases[] = {
      {"x edge within the wider range", [](Drawing& d) { d.recshape(28, 2, 50, 50); }, 10},
      {"x edge on the wider range", [](Drawing& d) { d.recshape(30, 2, 50, 50); }, 10},
      {"x edge past it", [](Drawing& d) { d.recshape(2, 2, 66, 50); }, 19.0 / 1.5},
      {"y edge past the extent", [](Drawing& d) { d.recshape(2, 24, 50, 50); }, 14},
      {"x growth the larger", [](Drawing& d) { d.recshape(40, 24, 50, 50); }, 22.0 / 1.5},
      {"y growth the larger", [](Drawing& d) { d.recshape(34, 30, 50, 50); }, 17},
  };
  for (const Case& c : cases) {
    Drawing d;
    c.draw(d);
    d.Unclip(1.5);
    EXPECT_DOUBLE_EQ(d.extent, c.after) << c.what;
  }
}

}  // namespace
}  // namespace veltra
