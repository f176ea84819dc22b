// SHOW SHAPE of the three-IPE program: the view's half-size and the display
// list of the three profiles and the ten plates.
#include <gtest/gtest.h>

#include <vector>

#include "program_tables.h"
#include "three_ipe.h"

namespace veltra {
namespace {

using namespace program_test;

const ProgramSpec& Spec() {
  static const ProgramSpec spec = ThreeIpeProgram();
  return spec;
}

Drawing DrawWith(const Edits& edits) { return Spec().draw(Texts(Spec(), edits)); }

// An upright IPE140 centred on (x, 50): web 0.47 by 12.62, flanges 7.3 by 0.69.
std::vector<Prim> Ipe140At(double x) {
  return {Blue(x - 0.235, 43.69, x + 0.235, 56.31), Blue(x - 3.65, 56.31, x + 3.65, 57),
          Blue(x - 3.65, 43, x + 3.65, 43.69)};
}

// The three profiles at x = 50 - D/2, 50 + D/2 and 50 for D = 14.6.
std::vector<Prim> ThreeIpe140() {
  std::vector<Prim> out;
  for (double x : {42.7, 57.3, 50.0})
    for (const Prim& p : Ipe140At(x)) out.push_back(p);
  return out;
}

// A plate of no size at (x, y).
Prim Dot(double x, double y) { return Red(x, y, x, y); }

TEST(Veltra2Shape, StartTexts) {
  Drawing d = DrawWith({});
  // D + bf = 21.9 grows the view from 10; B2 = 0 and H + 2 t1 = 14 do not.
  EXPECT_NEAR(d.extent, 23.9, 1e-12);
  std::vector<Prim> expected = ThreeIpe140();
  for (Prim p : {Dot(39.05, 50), Dot(60.95, 50), Dot(50, 57), Dot(50, 43), Dot(42.465, 50), Dot(57.535, 50),
                 Dot(42.935, 50), Dot(57.065, 50), Dot(49.765, 50), Dot(50.235, 50)})
    expected.push_back(p);
  ExpectDisplayList(d, expected);
}

TEST(Veltra2Shape, EveryPlateAtItsPlace) {
  // FPL 300*10, WPL1 140*10, WPL2 120*8, WPL3 100*6, WPL4 80*4 (mm).
  Drawing d = DrawWith({{4, "300"}, {5, "10"}, {6, "140"}, {7, "10"}, {8, "120"}, {9, "8"}, {10, "100"}, {11, "6"},
                        {12, "80"}, {13, "4"}});
  EXPECT_NEAR(d.extent, 32, 1e-12);
  std::vector<Prim> expected = ThreeIpe140();
  for (Prim p : {
           Red(38.05, 43, 39.05, 57), Red(60.95, 43, 61.95, 57),        // WPL1 at 50 -+ (7.3 + 3.65 + 0.5)
           Red(35, 57, 65, 58), Red(35, 42, 65, 43),                    // FPL at 50 -+ (7 + 0.5)
           Red(41.665, 44, 42.465, 56), Red(57.535, 44, 58.335, 56),    // WPL2 at 50 -+ (7.3 + 0.235 + 0.4)
           Red(42.935, 45, 43.535, 55), Red(56.465, 45, 57.065, 55),    // WPL3 at 50 -+ (7.3 - 0.235 - 0.3)
           Red(49.365, 46, 49.765, 54), Red(50.235, 46, 50.635, 54),    // WPL4 at 50 -+ (0.235 + 0.2)
       })
    expected.push_back(p);
  ExpectDisplayList(d, expected);
}

// The view's half-size: 10, then B1 > 10, D + bf, B2 and H + 2 t1 against
// the current value, each strictly greater.
struct ExtentCase {
  const char* name;
  Edits edits;
  double extent;
};

void PrintTo(const ExtentCase& c, std::ostream* os) { *os << c.name; }

class Veltra2Extent : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(Veltra2Extent, HalfSize) { EXPECT_NEAR(DrawWith(GetParam().edits).extent, GetParam().extent, 1e-12); }

INSTANTIATE_TEST_SUITE_P(
    Cases, Veltra2Extent,
    ::testing::Values(ExtentCase{"WideFlangePlate", {{4, "300"}, {5, "10"}}, 32},
                      ExtentCase{"HighWPL1", {{6, "400"}}, 42},
                      ExtentCase{"WPL1AsHighAsTheView", {{6, "239"}}, 23.9},
                      ExtentCase{"ThickFlangePlates", {{5, "60"}}, 28},
                      ExtentCase{"DepthGrowsANarrowSection", {{3, "20"}}, 16},
                      // B1 of exactly 10 cm leaves 10, so the IPE120's depth of 12 grows it.
                      ExtentCase{"FlangePlateOfTenCentimetres", {{2, "IPE120"}, {3, "20"}, {4, "100"}}, 14},
                      ExtentCase{"FlangePlateJustWider", {{2, "IPE120"}, {3, "20"}, {4, "101"}}, 12.1},
                      ExtentCase{"UnknownDesignation", {{2, "ipe140"}}, 16.6}),
    [](const ::testing::TestParamInfo<ExtentCase>& info) { return std::string(info.param.name); });

// A designation outside the table: the profiles shrink to points at their
// centres and the plates are placed as if H, bf and tw were 0.
TEST(Veltra2Shape, UnknownDesignationDrawsPoints) {
  Drawing d = DrawWith({{2, "ipe140"}, {4, "300"}, {5, "10"}});
  std::vector<Prim> expected;
  for (double x : {42.7, 57.3, 50.0})
    for (int k = 0; k < 3; ++k) expected.push_back(Blue(x, 50, x, 50));
  for (Prim p : {Dot(42.7, 50), Dot(57.3, 50), Red(35, 50, 65, 51), Red(35, 49, 65, 50), Dot(42.7, 50), Dot(57.3, 50),
                 Dot(42.7, 50), Dot(57.3, 50), Dot(50, 50), Dot(50, 50)})
    expected.push_back(p);
  ExpectDisplayList(d, expected);
}

}  // namespace
}  // namespace veltra
