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
      // Edges beyond that view grow it to their distance plus 2: a wide
      // HPL, a tall VPL, a wide gap of the wrong sign.
      {"WideHplIsNotClipped", Inputs("UNP80", "0", "300", "10"), 17},
      {"TallVplIsNotClipped", Inputs("UNP80", "0", "", "", "300", "10"), 17},
      {"NegativeGapIsNotClipped", Inputs("UNP80", "-300"), 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(Draw(c.boxes).extent, c.extent);
  }
}

// Every drawn edge lies inside the view, whatever the inputs.
TEST(TwoChannelShape, NothingIsClipped) {
  const Boxes cases[] = {
      Inputs("UNP80", "0", "300", "10"),   Inputs("UNP80", "0", "", "", "300", "10"),
      Inputs("UNP240", "-500", "20", "5"), Inputs("UNP60", "0", "-400", "-30", "-200", "-10"),
      Inputs("UNP200", "1000"),
  };
  for (const Boxes& b : cases) {
    Drawing d = Draw(b);
    for (const Primitive& p : d.items)
      for (double v : {p.x1, p.x2, p.y1, p.y2}) EXPECT_LE(std::fabs(v - 50), d.extent) << b[2] << " " << b[3];
  }
}

// A size typed beyond the largest double leaves out what it places and does
// not reach the view.
TEST(TwoChannelShape, SizesBeyondTheLargestDouble) {
  const std::string huge(400, '9');
  Drawing wide = Draw(Inputs("UNP80", "0", huge, "10"));
  EXPECT_DOUBLE_EQ(wide.extent, 8 + 2 + 2);  // from the depth over the HPL only
  EXPECT_EQ(wide.items.size(), 8u);          // both HPL left out
  Drawing gap = Draw(Inputs("UNP80", huge));
  EXPECT_TRUE(std::isfinite(gap.extent));
  for (const Primitive& p : gap.items)
    for (double v : {p.x1, p.x2, p.y1, p.y2}) EXPECT_TRUE(std::isfinite(v));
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
