// The cruciform section program: RN's report, checks, warnings and guard, and
// the SHOW SHAPE display list.
#include "cruciform.h"

#include <gtest/gtest.h>

#include "effects.h"
#include "program_tables.h"

namespace veltra {
namespace {

using namespace program_test;

// Tests the cruciform section program through one shared ProgramSpec. RunWith and LinesWith edit
// the start texts by box number, run the program, and compare either every effect or only the
// report lines. Parameterised cases check that bad input stops the run with a message, a beep and
// sometimes a focus move. Other tests pin the slenderness warnings at their ratio boundaries,
// section moduli taken from the farthest plate edge, and the guard. The draw tests check the view
// extent and the eleven display-list boxes, and the data tests check the window layout, the
// new-section values and the file fields.
const ProgramSpec& Spec() {
  static const ProgramSpec spec = CruciformProgram();
  return spec;
}

// Each edit pairs a box number with the text that box gets. Describe turns every effect of the run
// into a string such as "show", "line:...", "msg[]:..." or "beep", so a test can compare the whole
// run at once.
std::vector<std::string> RunWith(const Edits& edits) { return Describe(Spec().run(Texts(Spec(), edits))); }
// Only the report text is kept, so index 0 is the description's first line. The start texts give
// 14 lines.
std::vector<std::string> LinesWith(const Edits& edits) { return Lines(Spec().run(Texts(Spec(), edits))); }

// With no edits the run shows and clears the results, then lists two description lines and twelve
// property lines, with no warning after them.
TEST(CruciformRun, StartTexts) {
  EXPECT_EQ(RunWith({}), Concat({"show", "clear"}, AsLines({
                                                       "SECTION1:1PL 30* 0.8AS WPL1+2PL 15* 0.8AS WPL2",
                                                       "+2PL 10* 1.2AS FPL1+2PL 10* 1.2AS FPL2",
                                                       "ATOT= 96cm^2",
                                                       "Ix= 8296cm^4",
                                                       "Iy= 7845cm^4",
                                                       "Sx= 500cm^3",
                                                       "Sy= 484cm^3",
                                                       "rx= 9.3cm",
                                                       "ry= 9.04cm",
                                                       "Avx= 44cm^2",
                                                       "Avy= 44cm^2",
                                                       "Zx= 634cm^3",
                                                       "Zy= 619cm^3",
                                                       "J= 33.3cm^4",
                                                   })));
}

// An outer plate pair adds a third description line in cm, so 100 by 10 mm becomes "10* 1". When
// both pairs are given, FPL3 comes before FPL4 on that same line.
TEST(CruciformRun, OuterPlatesMakeAThirdLine) {
  EXPECT_EQ(LinesWith({{10, "100"}, {11, "10"}})[2], "+2PL 10* 1AS FPL3");
  EXPECT_EQ(LinesWith({{12, "80"}, {13, "10"}})[2], "+2PL 8* 1AS FPL4");
  EXPECT_EQ(LinesWith({{10, "100"}, {11, "10"}, {12, "80"}, {13, "10"}})[2], "+2PL 10* 1AS FPL3+2PL 8* 1AS FPL4");
}

// The name becomes the generated test name and is the only thing PrintTo shows.
struct ErrorCase {
  const char* name;
  Edits edits;
  std::vector<std::string> effects;  // after "show", "clear"
};

// Printing just the name lets a failing case be reported by name rather than as raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class CruciformInputError : public testing::TestWithParam<ErrorCase> {};

// The whole effect list is compared, so a failed check must write no report line after its
// message.
TEST_P(CruciformInputError, StopsWithMessageBeepAndFocus) {
  EXPECT_EQ(RunWith(GetParam().edits), Concat({"show", "clear"}, GetParam().effects));
}

// NegativeBeforeZero shows that the negative check runs before the empty-box check. Only the
// half-given outer pairs move focus, and they move it to the missing partner: 11 for t5, 10 for
// B5, 13 for t6 and 12 for B6.
INSTANTIATE_TEST_SUITE_P(
    Checks, CruciformInputError,
    testing::Values(
        ErrorCase{"NegativeBeforeZero", {{13, "-5"}, {2, ""}}, {"msg[]:ERRORE!!ALL DIMENTIONS MUST BE GREATER THAN ZERO", "beep"}},
        ErrorCase{"EmptyB1", {{2, ""}}, {"msg[]:ERRORE!! DIMENSION OF WPL1&WPL2&FPL1&FPL2 MUST BE GREATER THAN ZERO", "beep"}},
        ErrorCase{"EmptyT4", {{9, ""}}, {"msg[]:ERRORE!! DIMENSION OF WPL1&WPL2&FPL1&FPL2 MUST BE GREATER THAN ZERO", "beep"}},
        ErrorCase{"B5WithoutT5",
                  {{10, "100"}},
                  {"msg[]:ERRORE!!NOT ACCEPTABLE DATA FOR t5;PLEASE MODIFY VALUE OF t5 THEN AGAIN RUN PROGRAM", "beep",
                   "focus:11"}},
        ErrorCase{"T5WithoutB5",
                  {{11, "10"}},
                  {"msg[]:ERRORE!!NOT ACCEPTABLE DATA FOR B5;PLEASE MODIFY VALUE OF B5 THEN AGAIN RUN PROGRAM", "beep",
                   "focus:10"}},
        ErrorCase{"B6WithoutT6",
                  {{12, "100"}},
                  {"msg[]:ERRORE!!NOT ACCEPTABLE DATA FOR t6;PLEASE MODIFY VALUE OF t6 THEN AGAIN RUN PROGRAM", "beep",
                   "focus:13"}},
        ErrorCase{"T6WithoutB6",
                  {{13, "10"}},
                  {"msg[]:ERRORE!!NOT ACCEPTABLE DATA FOR B6;PLEASE MODIFY VALUE OF B6 THEN AGAIN RUN PROGRAM", "beep",
                   "focus:12"}}),
    [](const testing::TestParamInfo<ErrorCase>& i) { return std::string(i.param.name); });

// B5/t5 and B6/t6 are both 120 / 2 = 60, above 41. The message box names HPL and VPL while the
// listed line names FPL3 and FPL4, and these four effects end the run.
TEST(CruciformRun, SlenderOuterPlatesShowOneTextAndListAnother) {
  std::vector<std::string> got = RunWith({{10, "120"}, {11, "2"}, {12, "120"}, {13, "2"}});
  EXPECT_EQ(std::vector<std::string>(got.end() - 4, got.end()),
            (std::vector<std::string>{"msg[]:WARNING!!B5/t5>41; HPL IS SLENDER", "line:WARNING!!B5/t5>41; FPL3 IS SLENDER",
                                      "msg[]:WARNING!!B6/t6>41; VPL IS SLENDER",
                                      "line:WARNING!!B6/t6>41; FPL4 IS SLENDER"}));
}

TEST(CruciformRun, RatioOfFortyOneRaisesNoWarningForAnyTypedPair) {
  // 2.87 / 0.07 and 5.74 / 0.14 come out above 41 in doubles.
  for (const auto& [b, t] : std::vector<std::pair<std::string, std::string>>{{"41", "1"}, {"28.7", "0.7"}, {"57.4", "1.4"},
                                                                            {"410", "10"}}) {
    SCOPED_TRACE(b + "/" + t);
    // Fifteen lines are the start report's 14 plus the third description line. A warning would
    // make 16.
    EXPECT_EQ(LinesWith({{10, b}, {11, t}}).size(), 15u);
    EXPECT_EQ(LinesWith({{12, b}, {13, t}}).size(), 15u);
  }
  // 41.1 / 1 is just above 41, so the warning becomes the last report line.
  EXPECT_EQ(LinesWith({{10, "41.1"}, {11, "1"}}).back(), "WARNING!!B5/t5>41; FPL3 IS SLENDER");
}

TEST(CruciformRun, WebRatioOfSeventyCountsForBothCoefficients) {
  // (B1/2)/t1 = 700 / 10 gives a web ratio of exactly 70. FPL1's outstand is 198 / 12 = 16.5 and
  // FPL2's is 150 / 12 = 12.5.
  const Edits at70 = {{2, "1400"}, {3, "10"}, {4, "150"}, {5, "8"}, {6, "396"}, {7, "12"}, {8, "300"}, {9, "12"}};
  // kc2 about 0.574 (limit 12.29) against 12.5; kc1 about 1.052 (limit 16.64) against 16.5.
  std::vector<std::string> got = RunWith(at70);
  EXPECT_EQ(std::vector<std::string>(got.end() - 2, got.end()),
            (std::vector<std::string>{"msg[]:WARNING!! FPL2 IS SLENDER", "line:WARNING!! FPL2 IS SLENDER"}));
  // Two effects, then 14 report lines, then a single message-and-line pair, so only one plate is
  // named.
  EXPECT_EQ(got.size(), 2u + 14u + 2u);

  Edits below = at70;
  // 699 / 10 = 69.9 falls below 70, so FPL1's 16.5 now exceeds 16.23 while FPL2's 12.5 passes.
  below[0].second = "1398";  // both coefficients 1, limit 16.23
  got = RunWith(below);
  EXPECT_EQ(std::vector<std::string>(got.end() - 2, got.end()),
            (std::vector<std::string>{"msg[]:WARNING!! FPL1 IS SLENDER", "line:WARNING!! FPL1 IS SLENDER"}));
  EXPECT_EQ(got.size(), 2u + 14u + 2u);

  // 70 in decimal whose double falls below 70: (B1/2)/t1 = 68.6/0.98 is 69.999999999999986.
  Edits decimal = at70;
  decimal[0].second = "1372";
  decimal[1].second = "9.8";
  // The expected FPL2 warning is the at-70 outcome, so this ratio counts as 70 even though its
  // double is just under it.
  EXPECT_EQ(LinesWith(decimal).back(), "WARNING!! FPL2 IS SLENDER");
}

// Sx and Sy divide the moment of inertia by the distance to the farthest plate edge, not by half
// the overall size.
TEST(CruciformRun, TallVerticalCapSetsSx) {
  // The 500 mm FPL2 reaches 25 cm from the x axis, beyond Hy/2 = 16.6 cm.
  EXPECT_EQ(LinesWith({{8, "500"}})[5], "Sx= 1324cm^3");
  // A wide FPL1 likewise for Sy.
  std::vector<std::string> wide = LinesWith({{6, "500"}});
  EXPECT_EQ(wide[6], "Sy= 1306cm^3");  // 32645 / 25
}

// An oversized WPL1 trips the guard. The run ends with kCannotCompute and a beep, shaped like an
// input error, with no report lines and no focus move.
TEST(CruciformRun, GuardStopsWithTheInputErrorStyle) {
  EXPECT_EQ(RunWith({{2, "60000"}, {3, "1000"}}),
            (std::vector<std::string>{"show", "clear", std::string("msg[]:") + kCannotCompute, "beep"}));
}

TEST(CruciformShape, StartTexts) {
  Drawing d = Spec().draw(Spec().StartTexts());
  // The extent starts at 10 cm, and a width or height sum greater than it sets it to that sum plus
  // 2. The width sum B1 + 2*t4 = 30 + 2.4 = 32.4 gives 34.4. The height sum 2*B2 + t1 + 2*t3 = 30
  // + 0.8 + 2.4 = 33.2 does not exceed that.
  EXPECT_NEAR(d.extent, 34.4, 1e-12);
  ExpectDisplayList(d, {
                           Red(35, 49.6, 65, 50.4),      // WPL1
                           Red(49.6, 50, 50.4, 65),      // WPL2 upper
                           Red(49.6, 35, 50.4, 50),      // WPL2 lower
                           Red(45, 65, 55, 66.2),        // FPL1 upper
                           Red(45, 33.8, 55, 35),        // FPL1 lower
                           Blue(50, 66.2, 50, 66.2),     // FPL3 upper, absent
                           Blue(50, 33.8, 50, 33.8),     // FPL3 lower, absent
                           Red(33.8, 45, 35, 55),        // FPL2 left
                           Red(65, 45, 66.2, 55),        // FPL2 right
                           Blue(33.8, 50, 33.8, 50),     // FPL4 left, absent
                           Blue(66.2, 50, 66.2, 50),     // FPL4 right, absent
                       });
}

TEST(CruciformShape, OuterPlatesOutsideTheCaps) {
  // FPL3 140 x 10 and FPL4 80 x 10 mm: width sum 34.4 gives c = 36.4, the height sum 35.2 keeps it.
  Drawing d = Spec().draw(Texts(Spec(), {{10, "140"}, {11, "10"}, {12, "80"}, {13, "10"}}));
  EXPECT_NEAR(d.extent, 36.4, 1e-12);
  ASSERT_EQ(d.items.size(), 11u);
  // Only items 5, 6, 9 and 10, the FPL3 and FPL4 boxes, are compared. FPL3, 14 cm wide, spans 43
  // to 57 and sits 1 cm thick outside FPL1's face at 66.2.
  ExpectDisplayList(Drawing{d.extent, {d.items[5], d.items[6], d.items[9], d.items[10]}},
                    {
                        Blue(43, 66.2, 57, 67.2),   // FPL3 upper at y = 66.7
                        Blue(43, 32.8, 57, 33.8),   // FPL3 lower at y = 33.3
                        Blue(32.8, 46, 33.8, 54),   // FPL4 left at x = 33.3
                        Blue(66.2, 46, 67.2, 54),   // FPL4 right at x = 66.7
                    });
}

TEST(CruciformShape, ViewExtent) {
  auto extent = [](const Edits& e) { return Spec().draw(Texts(Spec(), e)).extent; };
  // B2 = 250 mm makes the height sum 50 + 0.8 + 2.4 = 53.2, which passes 34.4, so the extent
  // becomes 55.2.
  EXPECT_NEAR(extent({{4, "250"}}), 55.2, 1e-12);
  // Width sum 7.6 + 2.4 = 10 and height sum 6 + 0.8 + 2.4 = 9.2: c stays 10.
  EXPECT_EQ(extent({{2, "76"}, {4, "30"}}), 10);
  // With every plate box empty both sums are zero, and the extent keeps its starting 10.
  EXPECT_EQ(extent({{2, ""}, {3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, ""}, {8, ""}, {9, ""}}), 10);
}

TEST(CruciformProgramData, NewAndFile) {
  const ProgramSpec& s = Spec();
  EXPECT_EQ(s.caption, "Veltra13: CRUCIFORM SECTION");
  // All 13 boxes are listed, with the FPL3 and FPL4 boxes starting empty.
  std::vector<std::pair<int, std::string>> values = {{1, "SECTION1"}, {2, "300"}, {3, "8"},   {4, "150"}, {5, "8"},
                                                     {6, "100"},      {7, "12"},  {8, "100"}, {9, "12"},  {10, ""},
                                                     {11, ""},        {12, ""},   {13, ""}};
  EXPECT_EQ(s.newSection.values, values);
  EXPECT_EQ(s.file.type, "VLT13");
  EXPECT_EQ(s.file.lines.size(), 13u);
  EXPECT_EQ(s.focusRing.back(), 13);
}


TEST(CruciformProgramData, Window) {
  const ProgramSpec& s = Spec();
  EXPECT_EQ(s.title, "Veltra13");
  EXPECT_EQ(s.caption, "Veltra13: CRUCIFORM SECTION");
  EXPECT_EQ(std::vector<int>({s.window.x, s.window.y, s.window.w, s.window.h}), std::vector<int>({1770, 2340, 11400, 8145}));
  EXPECT_EQ(std::vector<int>({s.results.x, s.results.y, s.results.w, s.results.h}), std::vector<int>({120, 3960, 4935, 4050}));
  EXPECT_EQ(std::vector<int>({s.saveFlag.x, s.saveFlag.y}), std::vector<int>({5640, 6960}));
  // The focus ring and the file lines both run over boxes 1 to 13 in order.
  std::vector<int> ring;
  for (int n = 1; n <= 13; ++n) ring.push_back(n);
  EXPECT_EQ(s.focusRing, ring);
  EXPECT_EQ(s.file.lines, ring);
  // Each row gives the box number, its top position, caption, start text and unit.
  ExpectInputColumn(s, {
      {1, 120, "SECTIONNAME", "SECTION1", ""},
      {2, 600, "WIDTH OF WPL1: B1=", "300", "mm"},
      {3, 960, "THICKNESS OF WPL1: t1=", "8", "mm"},
      {4, 1440, "WIDTH OF WPL2: B2=", "150", "mm"},
      {5, 1800, "THICKNESS OF WPL2: t2=", "8", "mm"},
      {6, 2280, "WIDTH OF FPL1: B3=", "100", "mm"},
      {7, 2640, "THICKNESS OF FPL1: t3=", "12", "mm"},
      {8, 3120, "WIDTH OF FPL2: B4=", "100", "mm"},
      {9, 3480, "THICKNESSH OF FPL2: t4=", "12", "mm"},
      {10, 4440, "WIDTH OF FPL3: B5=", "", "mm"},
      {11, 4800, "THICKNESSH OF FPL3: t5=", "", "mm"},
      {12, 5280, "WIDTH OF FPL4: B6=", "", "mm"},
      {13, 5640, "THICKNESSH OF FPL4: t6=", "", "mm"},
  });
  // The first argument is shared by every group label, and each pair gives a label and its own
  // position.
  ExpectGroupLabels(s, 5160, {{"WPL1", 720}, {"WPL2", 1560}, {"FPL1", 2400}, {"FPL2", 3240}, {"FPL3", 4560}, {"FPL4", 5400}});
  ExpectFrameButtons(s, {9000, 6360, 1575, 375}, 6960, {6840, 7920, 9000, 10080});
}

}  // namespace
}  // namespace veltra
