// SHOW SHAPE of the two-channel program: the channels and plates on the
// display list, the view extent, and Veltra7's own shape window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "program_tables.h"
#include "two_channel.h"
#include "view.h"

namespace veltra {
namespace {

using program_test::ExpectDisplayList;
using program_test::Prim;

// The boxes the drawing reads: designation, E, B1, t1, B2, t2 (mm).
Boxes Inputs(const std::string& designation, const std::string& E, const std::string& B1 = "",
             const std::string& t1 = "", const std::string& B2 = "", const std::string& t2 = "") {
  Boxes b(12);
  b[1] = designation;
  b[2] = E;
  b[3] = B1;
  b[4] = t1;
  b[5] = B2;
  b[6] = t2;
  b[11] = "SECTION1";
  return b;
}

Drawing Draw(const Boxes& boxes) { return TwoChannelProgram().draw(boxes); }

// A box w wide and h high centred at (x, y).
Prim Box(std::uint32_t colour, double w, double h, double x, double y) {
  return {Primitive::Kind::Box, colour, x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

// Channels in red, flanges first, then the web; then HPL and VPL in blue.
TEST(TwoChannelShape, DefaultsDrawTwoUnp80WithEmptyPlates) {
  Drawing d = Draw(Inputs("UNP80", "0"));
  // 0 + 0 + 9 + 2 > 10 sets 9, then 8 + 0 + 2 > 9 sets 10.
  EXPECT_DOUBLE_EQ(d.extent, 10);
  ExpectDisplayList(d, {
                           Box(kRed, 4.5, 0.8, 47.75, 53.6),
                           Box(kRed, 4.5, 0.8, 47.75, 46.4),
                           Box(kRed, 0.6, 6.4, 45.8, 50),
                           Box(kRed, 4.5, 0.8, 52.25, 53.6),
                           Box(kRed, 4.5, 0.8, 52.25, 46.4),
                           Box(kRed, 0.6, 6.4, 54.2, 50),
                           Box(kBlue, 0, 0, 50, 54),  // HPL against the flanges
                           Box(kBlue, 0, 0, 50, 46),
                           Box(kBlue, 0, 0, 54.5, 50),  // VPL against the webs
                           Box(kBlue, 0, 0, 45.5, 50),
                       });
}

TEST(TwoChannelShape, Unp240WithEveryPlate) {
  Drawing d = Draw(Inputs("UNP240", "100", "300", "10", "240", "10"));
  // 10 + 1 + 17 + 2 > 10 sets 28; 24 + 2 + 2 > 28 fails.
  EXPECT_DOUBLE_EQ(d.extent, 28);
  ExpectDisplayList(d, {
                           Box(kRed, 8.5, 1.3, 40.75, 61.35),
                           Box(kRed, 8.5, 1.3, 40.75, 38.65),
                           Box(kRed, 0.95, 21.4, 36.975, 50),
                           Box(kRed, 8.5, 1.3, 59.25, 61.35),
                           Box(kRed, 8.5, 1.3, 59.25, 38.65),
                           Box(kRed, 0.95, 21.4, 63.025, 50),
                           Box(kBlue, 30, 1, 50, 62.5),
                           Box(kBlue, 30, 1, 50, 37.5),
                           Box(kBlue, 1, 24, 64, 50),
                           Box(kBlue, 1, 24, 36, 50),
                       });
}

// Channels of no size at their toe points; the plates with H = bf = 0.
TEST(TwoChannelShape, DesignationNotInTheTable) {
  Drawing d = Draw(Inputs("unp80", "40", "100", "10", "80", "8"));
  EXPECT_DOUBLE_EQ(d.extent, 10);
  ExpectDisplayList(d, {
                           Box(kRed, 0, 0, 48, 50),
                           Box(kRed, 0, 0, 48, 50),
                           Box(kRed, 0, 0, 48, 50),
                           Box(kRed, 0, 0, 52, 50),
                           Box(kRed, 0, 0, 52, 50),
                           Box(kRed, 0, 0, 52, 50),
                           Box(kBlue, 10, 1, 50, 50.5),
                           Box(kBlue, 10, 1, 50, 49.5),
                           Box(kBlue, 0.8, 8, 52.4, 50),
                           Box(kBlue, 0.8, 8, 47.6, 50),
                       });
  Drawing none = Draw(Inputs("", "0"));
  EXPECT_DOUBLE_EQ(none.extent, 10);
  ASSERT_EQ(none.items.size(), 10u);
  for (const Primitive& p : none.items) EXPECT_EQ(p, (Primitive{p.kind, p.colour, 50, 50, 50, 50}));
}

TEST(TwoChannelShape, ViewExtent) {
  struct Case {
    const char* name;
    Boxes boxes;
    double extent;
  };
  const Case cases[] = {
      // The first rule takes the width without the 2 of its test.
      {"WidthWithoutTheMargin", Inputs("UNP100", "50"), 15},
      // The width's test is strict: 2 + 0 + 6 + 2 = 10 leaves 10.
      {"WidthEqualToTheView", Inputs("UNP60", "20"), 10},
      // The view may shrink below 10: 10.1 > 10 sets 8.1, and 6 + 2 > 8.1 fails.
      {"WidthJustOverTheView", Inputs("UNP60", "21"), 8.1},
      {"DeepHpl", Inputs("UNP80", "0", "100", "20"), 8 + 4 + 2},
      {"VplWidensTheView", Inputs("UNP80", "0", "", "", "80", "60"), 6 + 9},
      // A y edge beyond that view grows it to its distance plus 2: a tall
      // VPL.
      {"TallVplIsNotClipped", Inputs("UNP80", "0", "", "", "300", "10"), 17},
      // The window shows 7935/5415 times the extent along x: an HPL 230 mm
      // wide (11.5 cm out) fits the 14.65 of the view of 10.
      {"HplWithinTheWiderRange", Inputs("UNP80", "0", "230"), 10},
      // An x edge beyond that wider range makes the extent (distance + 2) /
      // (7935/5415): an HPL 300 mm wide, a wide gap of the wrong sign, both
      // 15 cm out.
      {"WideHplIsNotClipped", Inputs("UNP80", "0", "300"), 17 * 5415.0 / 7935},
      {"NegativeGapIsNotClipped", Inputs("UNP80", "-300"), 17 * 5415.0 / 7935},
      // 1 cm thick, the same HPL sets 12 by the depth over it, whose wider
      // range (17.58) already holds its 15 cm.
      {"ThickWideHplWithinTheWiderRange", Inputs("UNP80", "0", "300", "10"), 12},
      // The worked views keep their extents.
      {"Defaults", Inputs("UNP80", "0"), 10},
      {"Unp240EveryPlate", Inputs("UNP240", "100", "300", "10", "240", "10"), 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(Draw(c.boxes).extent, c.extent);
  }
}

// The half-range Veltra7's window shows along x: its client area is wider
// than high, and the extent holds on the height.
double XHalfRange(const Drawing& d) {
  const ShapeWindowSpec w = TwoChannelProgram().shape;
  return d.extent * w.clientWidth / w.clientHeight;
}

// Every drawn edge lies inside the window, whatever the inputs: within the
// extent along y and within the wider range along x.
TEST(TwoChannelShape, NothingIsClipped) {
  const Boxes cases[] = {
      Inputs("UNP80", "0", "300", "10"),   Inputs("UNP80", "0", "", "", "300", "10"),
      Inputs("UNP240", "-500", "20", "5"), Inputs("UNP60", "0", "-400", "-30", "-200", "-10"),
      Inputs("UNP200", "1000"),            Inputs("UNP80", "0", "230"),
      Inputs("UNP80", "0", "1000", "300"),
  };
  for (const Boxes& b : cases) {
    SCOPED_TRACE(b[2] + " " + b[3] + " " + b[4]);
    const Drawing d = Draw(b);
    for (const Primitive& p : d.items) {
      for (double x : {p.x1, p.x2}) EXPECT_LE(std::fabs(x - 50), XHalfRange(d) * (1 + 1e-12));
      for (double y : {p.y1, p.y2}) EXPECT_LE(std::fabs(y - 50), d.extent * (1 + 1e-12));
    }
  }
}

// The view grows only as far as the window needs: an x edge that grew it
// lies 2 cm inside the window's side, not farther.
TEST(TwoChannelShape, GrownForAnXEdgeJustHoldsIt) {
  const Drawing d = Draw(Inputs("UNP80", "0", "300"));
  ASSERT_EQ(d.items.size(), 10u);
  EXPECT_DOUBLE_EQ(d.items[6].x2, 65);  // the HPL's right end, 15 cm out
  EXPECT_NEAR(XHalfRange(d), 15 + 2, 1e-12);
  EXPECT_LT(d.extent, 15);
}

TEST(TwoChannelShapeWindow, OwnVariantOfTheShapeWindow) {
  const ShapeWindowSpec w = TwoChannelProgram().shape;
  EXPECT_EQ(w.caption, "Form4");
  EXPECT_EQ(w.clientWidth, 7935);
  EXPECT_EQ(w.clientHeight, 5415);
  EXPECT_FALSE(w.position.has_value());  // where the system puts new windows
  EXPECT_EQ(w.end.x, 6240);
  EXPECT_EQ(w.end.y, 4680);
  EXPECT_EQ(w.end.w, 1095);
  EXPECT_EQ(w.end.h, 375);
  EXPECT_LE(w.end.x + w.end.w, w.clientWidth);
  EXPECT_LE(w.end.y + w.end.h, w.clientHeight);
  EXPECT_FALSE(w.endEnablesForm1);   // END only hides the window
  EXPECT_FALSE(w.loadEnablesForm1);  // no load step
  EXPECT_TRUE(w.yGrowsDown);
  EXPECT_FALSE(w.xGrowsLeft);
}

// The drawing on Veltra7's window: the view's range holds on the shorter
// side (the height), the width shows more, one unit is as long along x as
// along y, and y grows downward about the centre (50, 50).
TEST(TwoChannelShapeWindow, DrawnToScaleWithYGrowingDown) {
  const ProgramSpec spec = TwoChannelProgram();
  const Drawing d = spec.draw(Inputs("UNP80", "0"));
  const View view{d.extent, spec.shape.clientWidth / 15.0, spec.shape.clientHeight / 15.0, spec.shape.xGrowsLeft,
                  spec.shape.yGrowsDown};
  EXPECT_DOUBLE_EQ(view.Unit(), 360.0 / 20);
  const PixelPoint centre = view.ToPixels(50, 50);
  EXPECT_DOUBLE_EQ(centre.x, 528.0 / 2);
  EXPECT_DOUBLE_EQ(centre.y, 360.0 / 2);
  // 40 to 60 spans the height from the first row of pixels to the last, 40
  // at the top.
  EXPECT_NEAR(view.ToPixels(50, 40).y, 0, 1e-9);
  EXPECT_NEAR(view.ToPixels(50, 60).y, 360, 1e-9);
  // A unit square is square.
  const PixelPoint corner = view.ToPixels(51, 51);
  EXPECT_NEAR(corner.x - centre.x, corner.y - centre.y, 1e-9);
  EXPECT_GT(corner.y, centre.y);

  // The flange at y 46.4 stands above the one at 53.6; the left channel's
  // web left of the centre; everything inside the client area.
  const std::vector<PixelPrimitive> pixels = PixelsOf(d, view);
  ASSERT_EQ(pixels.size(), 10u);
  EXPECT_LT(pixels[1].a.y, pixels[0].a.y);
  EXPECT_LT(pixels[2].b.x, centre.x);
  EXPECT_GT(pixels[5].a.x, centre.x);
  for (const PixelPrimitive& p : pixels)
    for (const PixelPoint& q : {p.a, p.b}) {
      EXPECT_GE(q.x, 0);
      EXPECT_LE(q.x, 528);
      EXPECT_GE(q.y, 0);
      EXPECT_LE(q.y, 360);
    }
}

}  // namespace
}  // namespace veltra
