#include "sketch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace veltra {
namespace {

using K = SketchItem::Kind;

struct Seg {
  double x1, y1, x2, y2;
};

std::vector<Seg> Lines(const Sketch& s) {
  std::vector<Seg> out;
  for (const SketchItem& i : s.items) {
    EXPECT_EQ(i.kind, K::Line);
    out.push_back({i.x1, i.y1, i.x2, i.y2});
  }
  return out;
}

void ExpectSeg(const Seg& got, const Seg& want) {
  EXPECT_NEAR(got.x1, want.x1, 1e-12);
  EXPECT_NEAR(got.y1, want.y1, 1e-12);
  EXPECT_NEAR(got.x2, want.x2, 1e-12);
  EXPECT_NEAR(got.y2, want.y2, 1e-12);
}

// Exactly these lines, in order.
void ExpectLines(const Sketch& s, const std::vector<Seg>& want) {
  const std::vector<Seg> got = Lines(s);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    ExpectSeg(got[i], want[i]);
  }
}

TEST(SketchBuilder, KeepsPlaceAndSizeAndPlacesTextsByTheirBaseline) {
  SketchBuilder b({120, 240}, 300, 200);
  b.Text(10, 20, "FPL");
  b.Text(30, 40, "N", 12);
  Sketch s = b.Take();
  EXPECT_EQ(s.origin.x, 120);
  EXPECT_EQ(s.origin.y, 240);
  EXPECT_EQ(s.width, 300);
  EXPECT_EQ(s.height, 200);
  ASSERT_EQ(s.items.size(), 2u);
  EXPECT_EQ(s.items[0].kind, K::Text);
  EXPECT_EQ(s.items[0].text, "FPL");
  EXPECT_EQ(s.items[0].x1, 10);
  EXPECT_EQ(s.items[0].y1, 20);
  EXPECT_EQ(s.items[0].points, 8);
  EXPECT_EQ(s.items[1].points, 12);
}

// A box by corner and size and a rectangle by its corners are one outline,
// drawn clockwise from the top left and closed.
TEST(SketchBuilder, BoxAndRectangleDrawTheSameClosedOutline) {
  SketchBuilder a({0, 0}, 100, 100), b({0, 0}, 100, 100);
  a.Box(10, 20, 30, 5);
  b.Rectangle(10, 20, 40, 25);
  const std::vector<Seg> outline = {{10, 20, 40, 20}, {40, 20, 40, 25}, {40, 25, 10, 25}, {10, 25, 10, 20}};
  ExpectLines(a.Take(), outline);
  ExpectLines(b.Take(), outline);
}

// Dashes of the given length and gap; the last one stops at the end.
TEST(SketchBuilder, DashesStopAtTheEndOfTheLine) {
  SketchBuilder b({0, 0}, 100, 100);
  b.Dashed(0, 5, 20, 5, 6, 3);
  b.Dashed(7, 7, 7, 7);  // no length: nothing
  ExpectLines(b.Take(), {{0, 5, 6, 5}, {9, 5, 15, 5}, {18, 5, 20, 5}});
}

// The shaft, then at each end two barbs 6 px back along the shaft and
// 2.5 px to either side.
TEST(SketchBuilder, DimensionHasAnArrowheadPointingOutAtEachEnd) {
  SketchBuilder b({0, 0}, 100, 100);
  b.Dimension(10, 50, 90, 50);
  ExpectLines(b.Take(),
              {{10, 50, 90, 50}, {10, 50, 16, 52.5}, {10, 50, 16, 47.5}, {90, 50, 84, 47.5}, {90, 50, 84, 52.5}});
}

// The outline, then hatch lines at 45 degrees that stay inside it.
TEST(SketchBuilder, PlateHatchStaysInsideItsOutline) {
  SketchBuilder b({0, 0}, 100, 100);
  b.Plate(10, 20, 40, 28);
  std::vector<Seg> lines = Lines(b.Take());
  ASSERT_GT(lines.size(), 4u);
  ExpectSeg(lines[0], {10, 20, 40, 20});
  ExpectSeg(lines[3], {10, 28, 10, 20});
  for (std::size_t i = 4; i < lines.size(); ++i) {
    const Seg& h = lines[i];
    SCOPED_TRACE("hatch line " + std::to_string(i - 3));
    EXPECT_NEAR(h.x1 + h.y1, h.x2 + h.y2, 1e-9);
    EXPECT_LT(h.x1, h.x2);
    for (double x : {h.x1, h.x2}) {
      EXPECT_GE(x, 10);
      EXPECT_LE(x, 40);
    }
    for (double y : {h.y1, h.y2}) {
      EXPECT_GE(y, 20);
      EXPECT_LE(y, 28);
    }
  }
}

// Twelve lines around the I, end to end and closed; turned a quarter, x and
// y change places about the centre.
TEST(SketchBuilder, ProfileIsAClosedOutlineUprightOrTurned) {
  SketchBuilder up({0, 0}, 200, 200), turned({0, 0}, 200, 200);
  up.Profile(100, 80, 60, 40, 5, 4, true);
  turned.Profile(100, 80, 60, 40, 5, 4, false);
  std::vector<Seg> a = Lines(up.Take()), b = Lines(turned.Take());
  ASSERT_EQ(a.size(), 12u);
  ASSERT_EQ(b.size(), 12u);
  ExpectSeg(a[0], {80, 50, 120, 50});   // top of the top flange
  ExpectSeg(a[3], {102, 55, 102, 105});  // right face of the web
  for (std::size_t i = 0; i < 12; ++i) {
    const Seg& next = a[(i + 1) % 12];
    EXPECT_EQ(a[i].x2, next.x1);
    EXPECT_EQ(a[i].y2, next.y1);
    ExpectSeg(b[i], {100 + (a[i].y1 - 80), 80 + (a[i].x1 - 100), 100 + (a[i].y2 - 80), 80 + (a[i].x2 - 100)});
  }
}

}  // namespace
}  // namespace veltra
