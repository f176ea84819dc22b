// SHOW SHAPE of the H-section program: the view's half-size and the display
// list of the two upright profiles, the turned one and the eight plates.
#include <gtest/gtest.h>

#include <vector>

#include "h_section.h"
#include "program_tables.h"

namespace veltra {
namespace {

using namespace program_test;

const ProgramSpec& Spec() {
  static const ProgramSpec spec = HSectionProgram();
  return spec;
}

Drawing DrawWith(const Edits& edits) { return Spec().draw(Texts(Spec(), edits)); }

std::vector<Prim> Join(std::vector<Prim> a, const std::vector<Prim>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// IPE140: H 14, bf 7.3, tf 0.69, tw 0.47. Upright at (x, 50): web 0.47 by
// 12.62, flanges 7.3 by 0.69.
std::vector<Prim> UprightIpe140At(double x) {
  return {Blue(x - 0.235, 43.69, x + 0.235, 56.31), Blue(x - 3.65, 56.31, x + 3.65, 57),
          Blue(x - 3.65, 43, x + 3.65, 43.69)};
}

// Turned at (50, 50): web 12.62 by 0.47, flanges 0.69 by 7.3 right and left.
const std::vector<Prim> kTurnedIpe140 = {Blue(43.69, 49.765, 56.31, 50.235), Blue(56.31, 46.35, 57, 53.65),
                                         Blue(43, 46.35, 43.69, 53.65)};

std::vector<Prim> Profiles() {
  return Join(Join(UprightIpe140At(42.765), UprightIpe140At(57.235)), kTurnedIpe140);
}

Prim Dot(double x, double y) { return Red(x, y, x, y); }

TEST(Veltra3Shape, StartTexts) {
  Drawing d = DrawWith({});
  // W = 0.47 + 14 + 7.3 + 0 = 21.77 grows the view from 10; V = 14 does not.
  EXPECT_NEAR(d.extent, 23.77, 1e-12);
  ExpectDisplayList(d, Join(Profiles(), {Dot(50, 57), Dot(50, 43), Dot(50, 50.235), Dot(50, 49.765), Dot(39.115, 50),
                                           Dot(60.885, 50), Dot(42.53, 50), Dot(57.47, 50)}));
}

TEST(Veltra3Shape, EveryPlateAtItsPlace) {
  // HPL1 300*10, HPL2 100*8, VPL1 120*10, VPL2 100*6 (mm).
  Drawing d = DrawWith({{3, "300"}, {4, "10"}, {5, "100"}, {6, "8"}, {7, "120"}, {8, "10"}, {9, "100"}, {10, "6"}});
  EXPECT_NEAR(d.extent, 32, 1e-12);
  ExpectDisplayList(d, Join(Profiles(), {
                                              Red(35, 57, 65, 58), Red(35, 42, 65, 43),                  // HPL1
                                              Red(45, 50.235, 55, 51.035), Red(45, 48.965, 55, 49.765),  // HPL2
                                              Red(38.115, 44, 39.115, 56), Red(60.885, 44, 61.885, 56),  // VPL1
                                              Red(41.93, 45, 42.53, 55), Red(57.47, 45, 58.07, 55),      // VPL2
                                          }));
}

// The view's half-size: 10, then B1, W = tw1 + H2 + bf1 + t3 and
// V = 2 t1 + H1 against the current value, each strictly greater.
struct ExtentCase {
  const char* name;
  Edits edits;
  double extent;
};

void PrintTo(const ExtentCase& c, std::ostream* os) { *os << c.name; }

class Veltra3Extent : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(Veltra3Extent, HalfSize) { EXPECT_NEAR(DrawWith(GetParam().edits).extent, GetParam().extent, 1e-12); }

INSTANTIATE_TEST_SUITE_P(
    Cases, Veltra3Extent,
    ::testing::Values(ExtentCase{"WideHPL1", {{3, "300"}}, 32},
                      ExtentCase{"HPL1WiderThanTheProfiles", {{3, "230"}}, 25},
                      ExtentCase{"VPL1WidensTheSection", {{8, "10"}}, 24.77},
                      ExtentCase{"ThickHPL1", {{4, "60"}}, 28},
                      // B1 + 2 = 21.77 = W: W does not grow it.
                      ExtentCase{"ProfilesAsWideAsTheView", {{3, "197.7"}}, 21.77},
                      ExtentCase{"UnknownTurnedProfile", {{2, "ipe140"}}, 16}),
    [](const ::testing::TestParamInfo<ExtentCase>& info) { return std::string(info.param.name); });

// IPE-SEC2 outside the table: a point at the centre, the IPE-SEC1 profiles
// at 50 -+ tw1/2 and HPL2 at 50 -+ t2/2.
TEST(Veltra3Shape, UnknownTurnedProfileDrawsAPoint) {
  Drawing d = DrawWith({{2, "ipe140"}, {5, "100"}, {6, "8"}});
  std::vector<Prim> expected = Join(UprightIpe140At(49.765), UprightIpe140At(50.235));
  for (int k = 0; k < 3; ++k) expected.push_back(Blue(50, 50, 50, 50));
  for (Prim p : {Dot(50, 57), Dot(50, 43), Red(45, 50, 55, 50.8), Red(45, 49.2, 55, 50), Dot(46.115, 50),
                 Dot(53.885, 50), Dot(49.53, 50), Dot(50.47, 50)})
    expected.push_back(p);
  ExpectDisplayList(d, expected);
}

}  // namespace
}  // namespace veltra
