// Veltra9, two turned angles with four plates: RN's report, its checks,
// guard and warnings, and the SHOW SHAPE display list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "angles_four_plates.h"
#include "effects.h"
#include "profile_table.h"
#include "program_tables.h"
#include "two_angle_cases.h"

namespace veltra {
namespace {

using namespace program_test;

const ProgramSpec& Spec() {
  static const ProgramSpec spec = AnglesFourPlatesProgram();
  return spec;
}

// Whole runs: the report of the worked sections, or the check that stops
// the run with RESULTS shown and empty.
class Veltra9Runs : public testing::TestWithParam<RunCase> {};

TEST_P(Veltra9Runs, Effects) { ExpectRun(Spec(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Worked, Veltra9Runs,
    testing::Values(RunCase{"TwoAnglesWithoutPlates",
                            {},
                            AsLines({"SECTION1:2L 6", "ATOT= 13.82cm^2", "Ix= 72cm^4", "Iy= 65cm^4", "Sx= 17cm^3",
                                     "Sy= 16cm^3", "rx= 2.29cm", "ry= 2.17cm", "Avx= 8.43cm^2", "Avy= 8.43cm^2",
                                     "Zx= 29cm^3", "Zy= 29cm^3", "J= 1.6cm^4"})},
                    // B1 equal to b is allowed. The plates' outer corners reach 4.55 cm
                    // from x and 5.55 cm from y, past the leg tips (4.2) and the heels
                    // (5.2): Sx and Sy divide by them.
                    RunCase{"FourPlatesAsWideAsTheLegs",
                            {{2, "20"}, {3, "60"}, {4, "10"}},
                            AsLines({"SECTION1:2L 6+4PL 6* 1cm AS PL1", "ATOT= 37.82cm^2", "Ix= 213cm^4", "Iy= 395cm^4",
                                     "Sx= 47cm^3", "Sy= 71cm^3", "rx= 2.37cm", "ry= 3.23cm", "Avx= 23.07cm^2",
                                     "Avy= 23.07cm^2", "Zx= 79cm^3", "Zy= 117cm^3", "J= 9.6cm^4"})},
                    // Plates that stay inside the tips and heels leave the divisors.
                    RunCase{"SmallPlatesInsideTheTips",
                            {{3, "10"}, {4, "5"}, {11, "S"}},
                            AsLines({"S:2L 6+4PL 1* 0.5cm AS PL1", "ATOT= 15.82cm^2", "Ix= 81cm^4", "Iy= 74cm^4",
                                     "Sx= 19cm^3", "Sy= 18cm^3", "rx= 2.26cm", "ry= 2.17cm", "Avx= 9.65cm^2",
                                     "Avy= 9.65cm^2", "Zx= 33cm^3", "Zy= 33cm^3", "J= 1.8cm^4"})},
                    // The largest angle with plates as wide as its legs: their corners
                    // reach 8.82 cm, past the tips' 8.4.
                    RunCase{
                        "L120WithPlatesAsWideAsTheLegs",
                        {{1, "L120*120*12"}, {3, "120"}, {4, "12"}},
                        AsLines({"SECTION1:2L 12+4PL 12* 1.2cm AS PL1", "ATOT= 112.68cm^2", "Ix= 2516cm^4",
                                 "Iy= 2382cm^4", "Sx= 285cm^3", "Sy= 270cm^3", "rx= 4.73cm", "ry= 4.6cm",
                                 "Avx= 68.73cm^2", "Avy= 68.73cm^2", "Zx= 472cm^3", "Zy= 472cm^3", "J= 53.9cm^4"})}),
    RunCaseName);

// Sx and Sy divide by the farthest edge of material, measured as a
// distance, where it lies beyond the tips (0.7·b) or the heels
// (E/2 + 0.7·b). The angles reach from their tips on x = -+E/2 to their
// heels 0.7·b farther out, and 0.7·b above and below the axis; each plate's
// corners reach 0.7·(|B1| + |t1|)/2 from its centroid (-+(E/2 + 0.35·b),
// +-0.35·b). Expected
// values: the second moments divided by those distances worked out by
// hand.
TEST(Veltra9Run, ModuliToTheFarthestEdge) {
  const ListedCase cases[] = {
      // E -200: the tips sit 10 cm out, the heels 5.8: 940.43 / 10 (the
      // heels' sum E/2 + 0.7·b is -5.8 and listed -162).
      {"NegativeGapTipsOutside", Spec, {{2, "-200"}}, {"Sx= 17cm^3", "Sy= 94cm^3"}},
      // E -84 puts the heels on the axis, the tips 4.2 cm out: 96.22 / 4.2
      // (the heels' sum is 0 and stopped at the guard).
      {"HeelsOnTheAxis", Spec, {{2, "-84"}}, {"Sx= 17cm^3", "Sy= 23cm^3"}},
      // Plates 200 by 10 mm reach 2.1 + 7.35 = 9.45 cm from either axis:
      // 1705.53 / 9.45 and 1698.68 / 9.45.
      {"PlatesWiderThanTheLegs", Spec, {{3, "200"}, {4, "10"}}, {"Sx= 180cm^3", "Sy= 180cm^3"}},
      // A plate counts only when both its sizes are there: a wide plate
      // without thickness leaves Sx and Sy as the angles give them.
      {"PlateWithoutThickness", Spec, {{3, "200"}}, {"Sx= 17cm^3", "Sy= 16cm^3"}},
  };
  for (const ListedCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectListedLines(c);
  }
}

// Plates typed with both sizes negative are the same plates about the same
// centroids: every property is that of the plates typed positive (Sx
// 212.61 / (2.1 + 2.45), Sy 393.80 / (2.9 + 2.45), past the tips 5 cm out).
TEST(Veltra9Run, NegativePlateSizesListTheSameProperties) {
  const std::vector<std::string> positive = Lines(Spec().run(Texts(Spec(), {{2, "-100"}, {3, "60"}, {4, "10"}})));
  const std::vector<std::string> negative = Lines(Spec().run(Texts(Spec(), {{2, "-100"}, {3, "-60"}, {4, "-10"}})));
  ASSERT_GE(positive.size(), 13u);
  ASSERT_GE(negative.size(), 13u);
  EXPECT_EQ(std::vector<std::string>(negative.begin() + 1, negative.begin() + 13),
            std::vector<std::string>(positive.begin() + 1, positive.begin() + 13));
  EXPECT_EQ(positive[4], "Sx= 47cm^3");
  EXPECT_EQ(positive[5], "Sy= 74cm^3");
}

const char* kB1Message =
    "msg[ERRORE BOX]:NOT ACCEPTABLE DATA FOR B1;((B1)) MUST BE GREATER THAN ((E));PLEASE MODIFY ((B1)) THEN RUN "
    "PROGRAM";

// The checks before the computation; each ends the run with RESULTS shown
// and empty.
INSTANTIATE_TEST_SUITE_P(
    Checks, Veltra9Runs,
    testing::Values(
        RunCase{"B1SmallerThanE", {{2, "100"}, {3, "50"}}, {kB1Message, "focus:3", "set:3=100"}},
        RunCase{"B1TakesEsTextAsTyped", {{2, " 100.0 mm"}, {3, "50"}}, {kB1Message, "focus:3", "set:3= 100.0 mm"}},
        RunCase{"NegativeB1BelowNegativeE", {{2, "-10"}, {3, "-20"}, {4, "5"}}, {kB1Message, "focus:3", "set:3=-10"}},
        // A designation that is not in the table (from an opened file) is
        // reported first, in the same style, with the focus on its box.
        RunCase{"DesignationNotInTheTable",
                {{1, "L60*60*6 "}, {2, "100"}, {3, "50"}},
                {"msg[ERRORE BOX]:" + NotInTableMessage("L60*60*6 "), "focus:1"}},
        RunCase{"EmptyDesignation", {{1, ""}}, {"msg[ERRORE BOX]:" + NotInTableMessage(""), "focus:1"}},
        RunCase{"OptionCaptionIsNotTheKey",
                {{1, "L120*120*1.2"}},
                {"msg[ERRORE BOX]:" + NotInTableMessage("L120*120*1.2"), "focus:1"}},
        // Results that cannot be computed: plates of negative area cancel
        // the angles' ATOT.
        RunCase{"NoArea", {{3, "-10"}, {4, "34.55"}, {2, "-100"}}, {std::string("msg[ERRORE BOX]:") + kCannotCompute}},
        RunCase{"SizesBeyondTheLargestDouble",
                {{3, std::string(400, '9')}, {4, "10"}},
                {std::string("msg[ERRORE BOX]:") + kCannotCompute}},
        // Plates so wide that ATOT lies beyond what a listed value can hold.
        RunCase{"PlatesTooWideToList",
                {{3, "100000000"}, {4, "10"}},
                {std::string("msg[ERRORE BOX]:") + kCannotCompute}}),
    RunCaseName);

// B1 equal to E passes, within the shared tolerance; an empty B1 passes.
TEST(Veltra9Run, B1EqualToEOrEmptyPasses) {
  for (const Edits& edits : {Edits{{2, "60"}, {3, "60"}, {4, "10"}},
                             Edits{{2, "60.00000000000001"}, {3, "60"}, {4, "10"}}, Edits{{2, "100"}, {3, ""}}}) {
    EXPECT_EQ(Lines(Spec().run(Texts(Spec(), edits))).size(), 13u);
  }
}

TEST(Veltra9Run, WrittenBackB1PassesTheNextRun) {
  Boxes texts = Texts(Spec(), {{1, "L120*120*12"}, {2, "100"}, {3, "50"}, {4, "10"}});
  const Effects first = Spec().run(texts);
  ASSERT_EQ(first.back().kind, Effect::Kind::SetBox);
  texts[3] = first.back().text;
  EXPECT_EQ(Lines(Spec().run(texts)).size(), 13u);
}

// The warnings after the report: each in a box titled "Veltra", then its
// line.
class Veltra9Warnings : public testing::TestWithParam<RunCase> {};

TEST_P(Veltra9Warnings, FollowTheReport) { ExpectAfterReport(Spec(), GetParam()); }

const std::string kB1Data = "WARNING!! NOT ACCEPTABLE DATA FOR B1";
const std::string kT1Data = "WARNING!! NOT ACCEPTABLE DATA FOR t1";
const std::string kWiderThanLeg = "WARNING!! NOT ACCEPTABLE DATA FOR B1;B1 MUST BE LESS OR EQUALL TO WIDTH OF ANGLE";

INSTANTIATE_TEST_SUITE_P(
    Plates, Veltra9Warnings,
    testing::Values(
        RunCase{"WiderThanTheLeg", {{3, "70"}, {4, "10"}}, Warned("Veltra", {kWiderThanLeg})},
        RunCase{"WidthWithoutThickness", {{3, "50"}}, Warned("Veltra", {kT1Data})},
        RunCase{"ThicknessWithoutWidth", {{4, "5"}}, Warned("Veltra", {kB1Data})},
        RunCase{"NegativeThickness",
                {{3, "50"}, {4, "-5"}},
                {"msg[Veltra]:" + kT1Data, "line:WARNING!! NOT ACCEPTABLE DATA FOR T1"}},
        RunCase{"NegativeWidthAboveNegativeE", {{2, "-100"}, {3, "-50"}, {4, "5"}}, Warned("Veltra", {kB1Data})},
        RunCase{"Slender", {{3, "42"}, {4, "1"}}, Warned("Veltra", {"WARNING!! B1/t1>41"})},
        // 4.1 / 0.1 is 41 but for rounding: no warning. Nor for B1 equal to b.
        RunCase{"RatioOfExactly41", {{3, "41"}, {4, "1"}}, {}},
        // 28.7 mm over 0.7 mm is a hair above 41 in doubles: 41 all the same.
        RunCase{"RatioOf41AHairAboveInDoubles", {{3, "28.7"}, {4, "0.7"}}, {}},
        RunCase{"AsWideAsTheLeg", {{3, "60.0000000000001"}, {4, "10"}}, {}},
        RunCase{"SlenderAndWiderThanTheLeg",
                {{3, "82"}, {4, "1"}},
                Warned("Veltra", {"WARNING!! B1/t1>41", kWiderThanLeg})}),
    RunCaseName);

// The plates' part of the description needs a thickness; their sizes are
// listed in cm as read.
TEST(Veltra9Run, DescriptionOfThePlates) {
  ExpectDescriptions(Spec(), {
      {{{3, "50"}}, "SECTION1:2L 6"},
      {{{4, "5"}}, "SECTION1:2L 6+4PL 0* 0.5cm AS PL1"},
      {{{3, "50"}, {4, "-5"}}, "SECTION1:2L 6+4PL 5*-0.5cm AS PL1"},
      {{{2, "-100"}, {3, "-50"}, {4, "5"}}, "SECTION1:2L 6+4PL-5* 0.5cm AS PL1"},
      {{{3, "60.0000000000001"}, {4, "10"}}, "SECTION1:2L 6+4PL 6.00000000000001* 1cm AS PL1"},
      {{{1, "L80*80*8"}, {3, "8 0"}, {4, "10"}, {11, ""}}, ":2L 8+4PL 0.8* 1cm AS PL1"},
  });
}

// ---- SHOW SHAPE ----

// The plates' primitives: four red lines each, after the two angles' six
// blue lines each.
TEST(Veltra9Shape, AnglesInBlueLinesThenFourPlatesInRed) {
  const Drawing d = Spec().draw(Texts(Spec(), {{2, "20"}, {3, "60"}, {4, "10"}}));
  ASSERT_EQ(d.items.size(), 12u + 16u);
  for (std::size_t i = 0; i < d.items.size(); ++i) {
    EXPECT_EQ(d.items[i].kind, Primitive::Kind::Line);
    EXPECT_EQ(d.items[i].colour, i < 12 ? kBlue : kRed) << i;
  }
  // The left angle's heel at 50 - 1 - 0.7·6.6, the right one's mirrored;
  // the tips on x = 49 and x = 51.
  EXPECT_NEAR(d.items[1].x2, 44.38, 1e-5);
  EXPECT_NEAR(d.items[7].x2, 55.62, 1e-5);
  EXPECT_NEAR(d.items[0].x1, 49, 1e-5);
  EXPECT_NEAR(d.items[6].x1, 51, 1e-5);
  // Each plate's inner long edge (its fourth line, P2 to P1) has its
  // midpoint at (50 -+ (1 + 0.35·6 + 0.7·0.6), 50 +- 0.35·6), and its
  // thickness lies outward: upper left, lower left, lower right, upper right.
  struct Plate {
    double x, y, sx, sy;
  };
  const double in = 1 + 2.1 + 0.42;
  const Plate plates[] = {
      {50 - in, 52.1, -1, +1}, {50 - in, 47.9, -1, -1}, {50 + in, 47.9, +1, -1}, {50 + in, 52.1, +1, +1}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("plate " + std::to_string(k + 1));
    const Primitive& edge = d.items[12 + 4 * k + 3];
    EXPECT_NEAR((edge.x1 + edge.x2) / 2, plates[k].x, 1e-9);
    EXPECT_NEAR((edge.y1 + edge.y2) / 2, plates[k].y, 1e-9);
    EXPECT_NEAR(std::hypot(edge.x2 - edge.x1, edge.y2 - edge.y1), 0.707 * 6 * std::sqrt(2.0), 1e-9);
    const Primitive& side = d.items[12 + 4 * k];
    EXPECT_NEAR(side.x2 - side.x1, plates[k].sx * 0.707, 1e-9);
    EXPECT_NEAR(side.y2 - side.y1, plates[k].sy * 0.707, 1e-9);
  }
  EXPECT_DOUBLE_EQ(d.extent, 14);
}

// The view: 10, E + 2b where larger, then B1 where larger still, with no
// margin; grown only when a drawn edge lies beyond it.
TEST(Veltra9Shape, ViewExtent) {
  struct Case {
    const char* name;
    Edits edits;
    double extent;
  };
  const Case cases[] = {
      {"start", {}, 12},
      {"E and a wide plate", {{2, "20"}, {3, "200"}}, 20},
      {"small angle, no plate", {{1, "L60*60*6"}, {2, "-40"}}, 10},
      {"L120", {{1, "L120*120*12"}}, 24},
      // Plates 30 cm thick reach 47.48 - 0.707·3 - 0.707·30 from the
      // left: beyond the 12 of E + 2b, so the view grows to that plus 2.
      {"thick plates", {{3, "60"}, {4, "300"}}, 50 - (47.48 - 0.707 * 3 - 0.707 * 30) + 2},
  };
  for (const Case& c : cases) EXPECT_NEAR(Spec().draw(Texts(Spec(), c.edits)).extent, c.extent, 1e-9) << c.name;
}

// A designation not in the table draws each angle at a single point.
TEST(Veltra9Shape, UnknownDesignationDrawsAnglesOfNoSize) {
  const Drawing d = Spec().draw(Texts(Spec(), {{1, "L65*65*6"}, {2, "40"}}));
  ASSERT_EQ(d.items.size(), 12u + 16u);
  for (std::size_t i = 0; i < 12; ++i) {
    const Primitive& p = d.items[i];
    EXPECT_DOUBLE_EQ(p.x1, i < 6 ? 48 : 52);
    EXPECT_DOUBLE_EQ(p.x2, p.x1);
    EXPECT_DOUBLE_EQ(p.y1, 50);
    EXPECT_DOUBLE_EQ(p.y2, 50);
  }
  EXPECT_DOUBLE_EQ(d.extent, 10);
}

}  // namespace
}  // namespace veltra
