// Veltra8, two angles back to back on a plate: RN's report, its checks,
// guard and warnings, and the SHOW SHAPE display list on its leftward view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "angles_on_plate.h"
#include "effects.h"
#include "profile_table.h"
#include "program_tables.h"
#include "two_angle_cases.h"
#include "view.h"

namespace veltra {
namespace {

using namespace program_test;

const ProgramSpec& Spec() {
  static const ProgramSpec spec = AnglesOnPlateProgram();
  return spec;
}

// Whole runs: the report of the worked sections, or the check that stops
// the run with RESULTS shown and empty.
class Veltra8Runs : public testing::TestWithParam<RunCase> {};

TEST_P(Veltra8Runs, Effects) { ExpectRun(Spec(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Worked, Veltra8Runs,
    testing::Values(
        // Without a plate the centroid lies at the angles' own centroid
        // height: Zx is 0.
        RunCase{"TwoAnglesWithoutPlate",
                {},
                AsLines({"SECTION1:2L 6", "Y= 1.69cm", "ATOT= 13.82cm^2", "Ix= 46cm^4", "Iy= 85cm^4", "Sxtop= 11cm^3",
                         "Sxbot= 27cm^3", "Sy= 14cm^3", "rx= 1.82cm", "ry= 2.48cm", "Avx= 7.2cm^2", "Avy= 7.2cm^2",
                         "Zx= 0cm^3", "Zy= 23cm^3", "J= 1.6cm^4"})},
        RunCase{"PlateNarrowerThanTheAngles",
                {{2, "20"}, {3, "100"}, {4, "10"}},
                AsLines({"SECTION1:2L 6+1PL 10* 1cm AS PL1", "Y= 1.77cm", "ATOT= 23.82cm^2", "Ix= 74cm^4",
                         "Iy= 229cm^4", "Sxtop= 14cm^3", "Sxbot= 42cm^3", "Sy= 33cm^3", "rx= 1.77cm", "ry= 3.1cm",
                         "Avx= 15.53cm^2", "Avy= 7.2cm^2", "Zx= 25cm^3", "Zy= 62cm^3", "J= 5cm^4"})},
        // A plate wider than the two angles raises no warning; its edges,
        // 15 cm from the axis, bound the section about y (not the legs' 6).
        RunCase{"PlateWiderThanTheAngles",
                {{3, "300"}, {4, "10"}},
                AsLines({"SECTION1:2L 6+1PL 30* 1cm AS PL1", "Y= 1.19cm", "ATOT= 43.82cm^2", "Ix= 93cm^4",
                         "Iy= 2335cm^4", "Sxtop= 16cm^3", "Sxbot= 78cm^3", "Sy= 156cm^3", "rx= 1.46cm", "ry= 7.3cm",
                         "Avx= 32.2cm^2", "Avy= 7.2cm^2", "Zx= 41cm^3", "Zy= 248cm^3", "J= 11.6cm^4"})},
        RunCase{"L100OnAPlateWithinTheLegs",
                {{1, "L100*100*10"}, {2, "40"}, {3, "160"}, {4, "12"}, {11, "CHORD"}},
                AsLines({"CHORD:2L 10+1PL 16* 1.2cm AS PL1", "Y= 2.88cm", "ATOT= 57.5cm^2", "Ix= 505cm^4",
                         "Iy= 1653cm^4", "Sxtop= 61cm^3", "Sxbot= 176cm^3", "Sy= 138cm^3", "rx= 2.96cm", "ry= 5.36cm",
                         "Avx= 36cm^2", "Avy= 20cm^2", "Zx= 87cm^3", "Zy= 261cm^3", "J= 21.9cm^4"})},
        // The plate's 1/12 and 1/3 are quotients multiplied into its terms:
        // (1/3)·7·1.8^3 puts J exactly on 16.65, which rounds to even (with
        // a division by 3 it would land a hair above and list 16.7).
        RunCase{"JOnAHalfRoundsToEven",
                {{1, "L70*70*7"}, {3, "70"}, {4, "18"}},
                AsLines({"SECTION1:2L 7+1PL 7* 1.8cm AS PL1", "Y= 2.62cm", "ATOT= 31.39cm^2", "Ix= 150cm^4",
                         "Iy= 209cm^4", "Sxtop= 24cm^3", "Sxbot= 57cm^3", "Sy= 30cm^3", "rx= 2.19cm", "ry= 2.58cm",
                         "Avx= 20.3cm^2", "Avy= 9.8cm^2", "Zx= 43cm^3", "Zy= 59cm^3", "J= 16.6cm^4"})}),
    RunCaseName);

// A wide plate without thickness is not there for Sy.
TEST(Veltra8Run, PlateWithoutThicknessLeavesSy) {
  const std::vector<std::string> lines = Lines(Spec().run(Texts(Spec(), {{3, "300"}})));
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0], "SECTION1:2L 6");
  EXPECT_EQ(lines[7], "Sy= 14cm^3");
}

// The moduli divide by the farthest edge of material, measured as a
// distance, where it lies beyond the formulas' distances: the angles stand
// on the plate's top face (y = t1) and are b high, the backs of their
// vertical legs at x = -+E/2 and their horizontal legs b long outward; the
// plate lies from y = 0 to t1, B1 wide, and counts only with both sizes.
// Expected values: the second moments divided by those distances worked
// out by hand.
TEST(Veltra8Run, ModuliToTheFarthestEdge) {
  struct Case {
    const char* name;
    Edits edits;
    std::vector<std::string> moduli;  // Sxtop, Sxbot, Sy
  };
  const Case cases[] = {
      // E -100: the backs of the legs sit 5 cm out, their ends 1 cm:
      // 196.99 / 5 (E/2 + b is 1 and listed 197).
      {"NegativeGapBacksOutside", {{2, "-100"}}, {"Sxtop= 11cm^3", "Sxbot= 27cm^3", "Sy= 39cm^3"}},
      // E = -2b: E/2 + b is 0 (and stopped at the guard) while the backs of
      // the legs are b out: 953.01 / 8 for L80, 302.30 / 6 for L60.
      {"L80BacksWhereTheSumIsZero",
       {{1, "L80*80*8"}, {2, "-160"}},
       {"Sxtop= 25cm^3", "Sxbot= 64cm^3", "Sy= 119cm^3"}},
      {"L60BacksWhereTheSumIsZero", {{2, "-120"}}, {"Sxtop= 11cm^3", "Sxbot= 27cm^3", "Sy= 50cm^3"}},
      // t1 -5 with no plate width: the angles stand at y = -0.5, 1.69
      // below the centroid (Y = 1.19): 45.58 / 1.69, not / 1.19 (38).
      {"NegativeThicknessWithoutPlate", {{4, "-5"}}, {"Sxtop= 11cm^3", "Sxbot= 27cm^3", "Sy= 14cm^3"}},
      // t1 10 without a width: no material below the angles' 1 cm, 1.69
      // under the centroid; the formulas' Y (2.69) stays the larger.
      {"ThicknessWithoutPlateKeepsY", {{4, "10"}}, {"Sxtop= 11cm^3", "Sxbot= 17cm^3", "Sy= 14cm^3"}},
      // A plate 1 m wide reaches 50 cm out: 85267.5 / 50.
      {"PlateWiderThanTheAngles",
       {{2, "200"}, {3, "1000"}, {4, "10"}},
       {"Sxtop= 18cm^3", "Sxbot= 146cm^3", "Sy= 1705cm^3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines = Lines(Spec().run(Texts(Spec(), c.edits)));
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.begin() + 8), c.moduli);
  }
}

const std::string kB1Message =
    "msg[ERRORE BOX]:NOT ACCEPTABLE DATA FOR B1;((B1)) MUST BE GREATER THAN ((E));PLEASE MODIFY ((B1)) THEN RUN "
    "PROGRAM";
const std::string kCannot = std::string("msg[ERRORE BOX]:") + kCannotCompute;

// The checks before the computation.
INSTANTIATE_TEST_SUITE_P(
    Checks, Veltra8Runs,
    testing::Values(
        RunCase{"B1SmallerThanE", {{2, "100"}, {3, "50"}}, {kB1Message, "focus:3", "set:3=100"}},
        RunCase{"B1JustUnderE", {{2, "100.001"}, {3, "100"}, {4, "10"}}, {kB1Message, "focus:3", "set:3=100.001"}},
        RunCase{"DesignationNotInTheTable",
                {{1, "l60*60*6"}, {2, "100"}, {3, "50"}},
                {"msg[ERRORE BOX]:" + NotInTableMessage("l60*60*6"), "focus:1"}},
        // The plate's area cancels the angles': no centroid.
        RunCase{"NoArea", {{2, "-200"}, {3, "-10"}, {4, "138.2"}}, {kCannot}},
        RunCase{"ThicknessBeyondTheLargestDouble", {{3, "100"}, {4, std::string(400, '9')}}, {kCannot}},
        // A plate so wide that Iy lies beyond what a listed value can hold.
        RunCase{"PlateTooWideToList", {{3, "100000000"}, {4, "10"}}, {kCannot}}),
    RunCaseName);

TEST(Veltra8Run, B1EqualToEOrEmptyPasses) {
  for (const Edits& edits : {Edits{{2, "100"}, {3, "100"}, {4, "10"}},
                             Edits{{2, "100.00000000000001"}, {3, "100"}, {4, "10"}}, Edits{{2, "100"}}}) {
    EXPECT_EQ(Lines(Spec().run(Texts(Spec(), edits))).size(), 15u);
  }
}

// The warnings after the report: each in a box titled "Veltra", then its
// line.
class Veltra8Warnings : public testing::TestWithParam<RunCase> {};

TEST_P(Veltra8Warnings, FollowTheReport) { ExpectAfterReport(Spec(), GetParam()); }

const std::string kB1Data = "WARNING!! NOT ACCEPTABLE DATA FOR B1";
const std::string kT1Data = "WARNING!! NOT ACCEPTABLE DATA FOR t1";

INSTANTIATE_TEST_SUITE_P(
    Plates, Veltra8Warnings,
    testing::Values(RunCase{"WidthWithoutThickness", {{3, "50"}}, Warned("Veltra", {kT1Data})},
                    RunCase{"ThicknessWithoutWidth", {{4, "5"}}, Warned("Veltra", {kB1Data})},
                    RunCase{"NegativeThickness",
                            {{3, "50"}, {4, "-5"}},
                            {"msg[Veltra]:" + kT1Data, "line:WARNING!! NOT ACCEPTABLE DATA FOR T1"}},
                    RunCase{"NegativeWidth", {{2, "-100"}, {3, "-50"}, {4, "5"}}, Warned("Veltra", {kB1Data})},
                    RunCase{"Slender", {{3, "420"}, {4, "10"}}, Warned("Veltra", {"WARNING!! B1/t1>41"})},
                    RunCase{"RatioOfExactly41", {{3, "41"}, {4, "1"}}, {}},
                    // 28.7 mm over 0.7 mm is a hair above 41 in doubles: 41 all the same.
                    RunCase{"RatioOf41AHairAboveInDoubles", {{3, "28.7"}, {4, "0.7"}}, {}},
                    // No test of B1 against the angle's width here.
                    RunCase{"WiderThanTheLegs", {{3, "400"}, {4, "10"}}, {}}),
    RunCaseName);

// The plate's part of the description needs a thickness: a width alone
// leaves it out, a thickness alone lists a width of 0.
TEST(Veltra8Run, DescriptionOfThePlate) {
  ExpectDescriptions(Spec(), {
                                 {{{3, "50"}}, "SECTION1:2L 6"},
                                 {{{4, "5"}}, "SECTION1:2L 6+1PL 0* 0.5cm AS PL1"},
                                 {{{2, "-100"}, {3, "-50"}, {4, "5"}}, "SECTION1:2L 6+1PL-5* 0.5cm AS PL1"},
                             });
}

// ---- SHOW SHAPE ----

// Each angle two red boxes, the horizontal leg first, the backs of the
// vertical legs E apart about x = 50, the horizontal legs' undersides at
// 50 - b/2; the plate in blue under them.
TEST(Veltra8Shape, AnglesInRedOnTheBluePlate) {
  const Drawing d = Spec().draw(Texts(Spec(), {{2, "20"}, {3, "100"}, {4, "10"}}));
  ExpectDisplayList(d, {
                           Red(43, 47, 49, 47.6),
                           Red(48.4, 47.6, 49, 53),
                           Red(51, 47, 57, 47.6),
                           Red(51, 47.6, 51.6, 53),
                           Blue(45, 46, 55, 47),
                       });
  EXPECT_DOUBLE_EQ(d.extent, 14);
}

TEST(Veltra8Shape, ViewExtent) {
  struct Case {
    const char* name;
    Edits edits;
    double extent;
  };
  const Case cases[] = {
      {"start", {}, 12},
      {"a plate wider than E + 2b", {{2, "20"}, {3, "200"}}, 20},
      {"L120 with a gap", {{1, "L120*120*12"}, {2, "30"}}, 27},
      // A plate 20 cm thick reaches down to y = 27: 23 from the centre.
      {"thick plate", {{3, "60"}, {4, "200"}}, 25},
  };
  for (const Case& c : cases) EXPECT_NEAR(Spec().draw(Texts(Spec(), c.edits)).extent, c.extent, 1e-9) << c.name;
  // The plate of the start texts is a point at y = 47.
  const Drawing d = Spec().draw(Spec().StartTexts());
  ASSERT_EQ(d.items.size(), 5u);
  EXPECT_EQ(d.items[4], (Primitive{Primitive::Kind::Box, kBlue, 50, 47, 50, 47}));
}

TEST(Veltra8Shape, UnknownDesignationDrawsAnglesOfNoSize) {
  const Drawing d = Spec().draw(Texts(Spec(), {{1, "L75*75*8"}, {2, "40"}, {3, "80"}, {4, "10"}}));
  ExpectDisplayList(
      d, {Red(48, 50, 48, 50), Red(48, 50, 48, 50), Red(52, 50, 52, 50), Red(52, 50, 52, 50), Blue(46, 49, 54, 50)});
}

// On the shape window x grows to the left: the angle drawn toward -x
// appears in the right half of the window, its mirror in the left half,
// and the plate across the middle.
TEST(Veltra8Shape, LeftwardViewPutsTheFirstAngleOnTheRight) {
  ASSERT_TRUE(Spec().shape.xGrowsLeft);
  const Drawing d = Spec().draw(Spec().StartTexts());
  // The shell's shape window: 392 x 373 pixels; 24 units span the height's
  // rows 0 to 372, about the middle (195.5, 186).
  const View view{d.extent, 392, 373, Spec().shape.xGrowsLeft, Spec().shape.yGrowsDown};
  const std::vector<PixelPrimitive> px = PixelsOf(d, view);
  ASSERT_EQ(px.size(), 5u);
  const double unit = 372.0 / 24, mid = 195.5;
  // LSHAPE1's horizontal leg, x 44 to 50 and y 47 to 47.6.
  EXPECT_DOUBLE_EQ(px[0].a.x, mid + 6 * unit);
  EXPECT_DOUBLE_EQ(px[0].b.x, mid);
  EXPECT_NEAR(px[0].a.y, 186 + 3 * unit, 1e-4);
  // LSHAPE2's horizontal leg, x 50 to 56.
  EXPECT_DOUBLE_EQ(px[2].a.x, mid);
  EXPECT_DOUBLE_EQ(px[2].b.x, mid - 6 * unit);
  for (int i : {0, 1})
    EXPECT_GE(std::min(px[static_cast<std::size_t>(i)].a.x, px[static_cast<std::size_t>(i)].b.x), mid);
  for (int i : {2, 3})
    EXPECT_LE(std::max(px[static_cast<std::size_t>(i)].a.x, px[static_cast<std::size_t>(i)].b.x), mid);
}

}  // namespace
}  // namespace veltra
