// SHOW SHAPE of the two-IPE program: the view extent and the ten pieces.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "two_ipe.h"

namespace veltra {
namespace {

// SHOW SHAPE of the program.
Drawing Shape(const Boxes& boxes) { return TwoIpeProgram().draw(boxes); }

Boxes Inputs(std::initializer_list<std::pair<int, const char*>> changes = {}) {
  Boxes boxes = TwoIpeProgram().StartTexts();
  for (auto [n, text] : changes) boxes[static_cast<std::size_t>(n)] = text;
  return boxes;
}

struct Piece {
  std::uint32_t colour;
  double w, h, x, y;
};

void ExpectPieces(const Drawing& d, const std::vector<Piece>& pieces) {
  ASSERT_EQ(d.items.size(), pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE(i);
    const Primitive& p = d.items[i];
    const Piece& e = pieces[i];
    EXPECT_EQ(p.kind, Primitive::Kind::Box);
    EXPECT_EQ(p.colour, e.colour);
    EXPECT_NEAR(p.x2 - p.x1, e.w, 1e-12);
    EXPECT_NEAR(p.y2 - p.y1, e.h, 1e-12);
    EXPECT_NEAR((p.x1 + p.x2) / 2, e.x, 1e-12);
    EXPECT_NEAR((p.y1 + p.y2) / 2, e.y, 1e-12);
  }
}

TEST(TwoIpeShape, Defaults) {
  Drawing d = Shape(Inputs());
  EXPECT_DOUBLE_EQ(d.extent, 16.6);  // D + bf = 14.6 grows the view
  ExpectPieces(d, {
                      // left and right IPE140: web, upper and lower flange
                      {kBlue, 0.47, 12.62, 46.35, 50},
                      {kBlue, 7.3, 0.69, 46.35, 56.655},
                      {kBlue, 7.3, 0.69, 46.35, 43.345},
                      {kBlue, 0.47, 12.62, 53.65, 50},
                      {kBlue, 7.3, 0.69, 53.65, 56.655},
                      {kBlue, 7.3, 0.69, 53.65, 43.345},
                      // absent plates: boxes of no size at their places
                      {kRed, 0, 0, 42.7, 50},    // WPL1
                      {kRed, 0, 0, 57.3, 50},
                      {kRed, 0, 0, 50, 57},      // FPL
                      {kRed, 0, 0, 50, 43},
                      {kRed, 0, 0, 46.115, 50},  // WPL2
                      {kRed, 0, 0, 53.885, 50},
                      {kRed, 0, 0, 46.585, 50},  // WPL3
                      {kRed, 0, 0, 53.415, 50},
                  });
}

TEST(TwoIpeShape, PlatesStandOrLieInTheirPlaces) {
  Drawing d = Shape(Inputs({{1, "IPE200"}, {2, "150"}, {3, "300"}, {4, "20"}, {5, "200"}, {6, "10"},
                                  {7, "140"}, {8, "10"}, {9, "120"}, {10, "10"}}));
  // FPL 30 wide: the view grows to 32, then D + bf = 25 and B2 = 20 do not
  // pass it, nor H + 2·t1 = 24.
  EXPECT_DOUBLE_EQ(d.extent, 32);
  ASSERT_EQ(d.items.size(), 14u);
  std::vector<Piece> plates = {
      {kRed, 1, 20, 50 - 7.5 - 5 - 0.5, 50},      // WPL1 outside the flange tips
      {kRed, 1, 20, 50 + 7.5 + 5 + 0.5, 50},
      {kRed, 30, 2, 50, 50 + 10 + 1},             // FPL on the flanges
      {kRed, 30, 2, 50, 50 - 10 - 1},
      {kRed, 1, 14, 50 - 7.5 - 0.28 - 0.5, 50},   // WPL2 outside the webs
      {kRed, 1, 14, 50 + 7.5 + 0.28 + 0.5, 50},
      {kRed, 1, 12, 50 - 7.5 + 0.28 + 0.5, 50},   // WPL3 inside the webs
      {kRed, 1, 12, 50 + 7.5 - 0.28 - 0.5, 50},
  };
  Drawing onlyPlates;
  onlyPlates.items.assign(d.items.begin() + 6, d.items.end());
  ExpectPieces(onlyPlates, plates);
  EXPECT_NEAR((d.items[0].x1 + d.items[0].x2) / 2, 42.5, 1e-12);
  EXPECT_NEAR((d.items[3].x1 + d.items[3].x2) / 2, 57.5, 1e-12);
}

TEST(TwoIpeShape, ViewExtent) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, const char*>> changes;
    double extent;
  };
  const Case cases[] = {
      // A flat plate of exactly 10 cm does not grow the view; the others
      // are kept small (a negative t1 brings H + 2·t1 down to 10).
      {"FlatPlateOf10", {{2, "10"}, {3, "100"}, {4, "-20"}}, 10},
      {"FlatPlateOver10", {{2, "10"}, {3, "101"}, {4, "-20"}}, 12.1},
      {"WideFlatPlate", {{3, "300"}}, 32},
      {"WideSpacing", {{3, "300"}, {2, "300"}}, 30 + 7.3 + 2},
      {"SpacingEqualToTheView", {{3, "300"}, {2, "247"}}, 32},  // 24.7 + 7.3 = 32
      // 24.6 + 7.3 is a hair above 29.9 + 2 in binary; equal as typed.
      {"SpacingEqualToTheViewAsTyped", {{3, "299"}, {2, "246"}}, 29.9 + 2},
      {"DeepWpl1", {{5, "400"}}, 42},
      {"ThickFpl", {{4, "100"}}, 14 + 20 + 2},
      {"UnknownProfile", {{1, "IPE 140"}}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boxes boxes = Inputs();
    for (auto [n, text] : c.changes) boxes[static_cast<std::size_t>(n)] = text;
    EXPECT_DOUBLE_EQ(Shape(boxes).extent, c.extent);
  }
}

TEST(TwoIpeShape, UnknownProfileDrawsPointsAndPlacesPlatesWithZeroSizes) {
  Drawing d = Shape(Inputs({{1, "ipe140"}, {3, "100"}, {4, "10"}, {5, "120"}, {6, "10"}}));
  ASSERT_EQ(d.items.size(), 14u);
  for (int i = 0; i < 6; ++i) {
    const Primitive& p = d.items[static_cast<std::size_t>(i)];
    EXPECT_EQ(p.x1, p.x2);
    EXPECT_EQ(p.y1, p.y2);
    EXPECT_DOUBLE_EQ(p.x1, i < 3 ? 46.35 : 53.65);
    EXPECT_EQ(p.y1, 50);
  }
  Drawing plates;
  plates.items.assign(d.items.begin() + 6, d.items.begin() + 10);
  ExpectPieces(plates, {
                           {kRed, 1, 12, 50 - 3.65 - 0.5, 50},
                           {kRed, 1, 12, 50 + 3.65 + 0.5, 50},
                           {kRed, 10, 1, 50, 50.5},
                           {kRed, 10, 1, 50, 49.5},
                       });
}

}  // namespace
}  // namespace veltra
