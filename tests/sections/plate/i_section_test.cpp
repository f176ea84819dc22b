// The welded I-section program: RN's report, checks, warnings and guard, and
// the SHOW SHAPE display list in millimetres.
#include "i_section.h"

#include <gtest/gtest.h>

#include "effects.h"
#include "program_tables.h"

namespace veltra {
namespace {

using namespace program_test;

// Tests the welded I-section program through one shared ProgramSpec: edit the start texts by box
// number, run, and compare either all effects or only the report lines. Input checks stop with an
// ERRORE BOX message, and the B5 check also moves focus and resets box 10. The optional plates
// TPL2, WPL2 and BPL2 change the description, Sy and Zx, and add warnings after the 17 property
// lines. Further tests pin slenderness limits that depend on the web ratio and on FY, the guard,
// the mm display list and its extent, and the window and file data.
const ProgramSpec& Spec() {
  static const ProgramSpec spec = ISectionProgram();
  return spec;
}

// Effects compare as strings such as "show", "line:..." and "msg[caption]:...". LinesWith keeps
// only the report text.
std::vector<std::string> RunWith(const Edits& edits) { return Describe(Spec().run(Texts(Spec(), edits))); }
std::vector<std::string> LinesWith(const Edits& edits) { return Lines(Spec().run(Texts(Spec(), edits))); }

// These are the 17 report lines of the start texts. Tests expect exactly these back when an
// optional plate contributes nothing.
const std::vector<std::string> kStartReport = {
    "SECTION1:1PL 15* 1AS TPL1+1PL 20* 0.8AS WPL1",
    "+1PL 15* 1AS BPL1",
    "H= 22cm",
    "Y= 11cm",
    "ATOT= 46cm^2",
    "Ix= 3843cm^4",
    "Iy= 563cm^4",
    "Sxtop= 349cm^3",
    "Sxbot= 349cm^3",
    "Sy= 75cm^3",
    "rx= 9.14cm",
    "ry= 3.5cm",
    "Avx= 25cm^2",
    "Avy= 16cm^2",
    "Zx= 395cm^3",
    "Zy= 116cm^3",
    "J= 13.4cm^4",
};

TEST(ISectionRun, StartTextsListSeventeenLinesAndNoWarning) {
  EXPECT_EQ(RunWith({}), Concat({"show", "clear"}, AsLines(kStartReport)));
}

TEST(ISectionRun, SlenderWebLowersTheFlangeLimit) {
  // Web ratio 125: kc about 0.439, limit about 10.76 against outstands of 12.5.
  std::vector<std::string> got = RunWith({{2, "300"}, {3, "12"}, {4, "1000"}, {5, "8"}, {6, "300"}, {7, "12"}});
  // Two effects and 17 report lines come first, then one message-and-line pair for each flange.
  ASSERT_EQ(got.size(), 2u + 17u + 4u);
  EXPECT_EQ(got[18], "line:J= 51.6cm^4");
  std::vector<std::string> tail(got.begin() + 19, got.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"msg[]:WARNING!! TPL1 IS SLENDER", "line:WARNING!! TPL1 IS SLENDER",
                                            "msg[]:WARNING!! BPL1 IS SLENDER", "line:WARNING!! BPL1 IS SLENDER"}));
}

TEST(ISectionRun, WebRatioOfSeventyKeepsKcAtOne) {
  // Outstands of 15 lie between the limit 12.29 (kc of a ratio of 70) and 16.23 (kc = 1).
  const Edits flanges = {{2, "300"}, {3, "10"}, {6, "300"}, {7, "10"}};
  Edits exact = flanges, decimal = flanges, above = flanges;
  // 56 cm over 0.8 cm gives a web ratio of exactly 70.
  exact.insert(exact.end(), {{4, "560"}, {5, "8"}});
  decimal.insert(decimal.end(), {{4, "392"}, {5, "5.6"}});  // 39.2 / 0.56 is 70.000000000000014
  above.insert(above.end(), {{4, "561"}, {5, "8"}});
  // Exactly 70 and the decimal just above it both list 17 lines, so kc stays 1 there. At 561 / 8 =
  // 70.125 the lower limit flags both 15 outstands, which adds two lines.
  EXPECT_EQ(LinesWith(exact).size(), 17u);
  EXPECT_EQ(LinesWith(decimal).size(), 17u);
  EXPECT_EQ(LinesWith(above).size(), 19u);
}

struct ErrorCase {
  const char* name;
  Edits edits;
  std::vector<std::string> effects;  // after "show", "clear"
};

// The expected effects after this message move focus to box 10 and set it back to B2's 200.
const std::string kB5Message =
    "msg[ERRORE BOX]:NOT ACCEPTABLE DATA FOR B5;((B5)) MUST BE SMALLER THAN ((B2));PLEASE MODIFY ((B5)) THEN RUN PROGRAM";
const std::string kMainMessage = "msg[ERRORE BOX]:ERRORE!! THE DIMENTION OF TPL1&WPL1&BPL1 MUST BE GREATER THAN ZERO";
const std::string kNegativeMessage = "msg[ERRORE BOX]:ERRORE!! THE DIMENTION OF ALL PLATES  MUST BE GREATER THAN ZERO";

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class ISectionInputError : public testing::TestWithParam<ErrorCase> {};

TEST_P(ISectionInputError, StopsWithItsMessage) {
  EXPECT_EQ(RunWith(GetParam().edits), Concat({"show", "clear"}, GetParam().effects));
}

// B5AboveB2AndT1ZeroShowOnlyTheFirst shows that the B5 check runs before the zero check and stops
// the run. NegativeT5 shows that an optional plate takes part in the negative check.
INSTANTIATE_TEST_SUITE_P(
    Checks, ISectionInputError,
    testing::Values(ErrorCase{"B5AboveB2", {{10, "201"}, {11, "6"}}, {kB5Message, "focus:10", "set:10=200"}},
                    ErrorCase{"B5AboveB2AndT1ZeroShowOnlyTheFirst", {{10, "201"}, {3, "0"}},
                              {kB5Message, "focus:10", "set:10=200"}},
                    ErrorCase{"EmptyT2", {{5, ""}}, {kMainMessage}},
                    ErrorCase{"EmptyB3", {{6, ""}}, {kMainMessage}},
                    ErrorCase{"NegativeT5", {{10, "100"}, {11, "-6"}}, {kNegativeMessage}},
                    ErrorCase{"NegativeB1", {{2, "-150"}}, {kNegativeMessage}}),
    [](const testing::TestParamInfo<ErrorCase>& i) { return std::string(i.param.name); });

// B5 equal to B2 passes, so the check fails only when B5 is greater. WPL2 then joins the second
// description line.
TEST(ISectionRun, B5EqualToB2Passes) {
  std::vector<std::string> lines = LinesWith({{10, "200"}, {11, "6"}});
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[1], "+1PL 15* 1AS BPL1+1PL 20* 0.6AS WPL2");
}

// Incomplete and slender optional plates: the description's second line and
// the warnings after the property lines.
struct OptionalCase {
  const char* name;
  Edits edits;
  // A plate joins this line when its thickness is given, even with no width, as in "0* 1.2AS
  // TPL2".
  std::string line2;
  std::vector<std::string> warnings;  // message and line each
  // The expected Sy line, which is report index 9 after the two leading effects.
  std::string sy;
};

void PrintTo(const OptionalCase& c, std::ostream* os) { *os << c.name; }

class ISectionOptionalPlate : public testing::TestWithParam<OptionalCase> {};

TEST_P(ISectionOptionalPlate, DescriptionAndWarnings) {
  const OptionalCase& c = GetParam();
  std::vector<std::string> got = RunWith(c.edits);
  // Nineteen covers the two effects and the 17 report lines, and warnings begin at index 19.
  ASSERT_GE(got.size(), 19u);
  EXPECT_EQ(got[3], "line:" + c.line2);
  EXPECT_EQ(got[11], "line:" + c.sy);
  std::vector<std::string> expected;
  for (const std::string& w : c.warnings) {
    expected.push_back("msg[]:" + w);
    expected.push_back("line:" + w);
  }
  EXPECT_EQ(std::vector<std::string>(got.begin() + 19, got.end()), expected);
}

// Sy divides Iy by the half width of the widest plate. A 300 mm TPL2 width without thickness moves
// the divisor from 7.5 to 15 cm while adding nothing to Iy.
INSTANTIATE_TEST_SUITE_P(
    Plates, ISectionOptionalPlate,
    testing::Values(
        OptionalCase{"Tpl2WidthWithoutThickness", {{8, "300"}}, "+1PL 15* 1AS BPL1",
                     {"WARNING!! NOT ACCEPTABLE DATA FOR TPL2"}, "Sy= 38cm^3"},  // 563.33 / 15
        OptionalCase{"Tpl2ThicknessWithoutWidth", {{9, "12"}}, "+1PL 15* 1AS BPL1+1PL 0* 1.2AS TPL2",
                     {"WARNING!! NOT ACCEPTABLE DATA FOR TPL2"}, "Sy= 75cm^3"},
        OptionalCase{"Wpl2HeightWithoutThickness", {{10, "150"}}, "+1PL 15* 1AS BPL1",
                     {"WARNING!! NOT ACCEPTABLE DATA FOR WPL2"}, "Sy= 75cm^3"},
        OptionalCase{"Bpl2ThicknessWithoutWidth", {{13, "10"}}, "+1PL 15* 1AS BPL1+1PL 0* 1AS BPL2",
                     {"WARNING!! NOT ACCEPTABLE DATA FOR BPL2"}, "Sy= 75cm^3"},
        OptionalCase{"WiderTpl2SetsSy", {{8, "250"}, {9, "10"}}, "+1PL 15* 1AS BPL1+1PL 25* 1AS TPL2", {},
                     "Sy= 149cm^3"},  // 1865.42 / 12.5
        OptionalCase{"SlenderCoverPlates",
                     {{8, "150"}, {9, "3"}, {12, "150"}, {13, "3"}},
                     "+1PL 15* 1AS BPL1+1PL 15* 0.3AS TPL2+1PL 15* 0.3AS BPL2",
                     {"WARNING!! TPL2 IS SLENDER", "WARNING!! BPL2 IS SLENDER"},
                     "Sy= 98cm^3"}),
    [](const testing::TestParamInfo<OptionalCase>& i) { return std::string(i.param.name); });

TEST(ISectionRun, Wpl2WithoutHeightAddsOnlyItsZxTerms) {
  // In the symmetric start section Y lies at the web's mid-height, so the two
  // Zx terms of a WPL2 without height add nothing there; move Y with a cover plate.
  std::vector<std::string> base = LinesWith({{8, "150"}, {9, "10"}});
  std::vector<std::string> with = LinesWith({{8, "150"}, {9, "10"}, {11, "6"}});
  // Index 1, the second description line, is left out of the comparison. Past it only the Zx line
  // differs, and the one extra line is the warning.
  ASSERT_EQ(with.size(), base.size() + 1);
  for (std::size_t i = 2; i < base.size(); ++i) {
    if (base[i].rfind("Zx=", 0) == 0) {
      EXPECT_NE(with[i], base[i]);
    } else {
      EXPECT_EQ(with[i], base[i]);
    }
  }
  EXPECT_EQ(with.back(), "WARNING!! NOT ACCEPTABLE DATA FOR WPL2");
  // Y = 843.5 / 61 lies 2.83 cm above the web's mid-height: t5 * 2.83^2, about 4.8, more.
  EXPECT_EQ(base[14], "Zx= 531cm^3");
  EXPECT_EQ(with[14], "Zx= 536cm^3");
}

// A WPL2 height without thickness leaves the report exactly as for the start texts and adds only
// its warning.
TEST(ISectionRun, Wpl2WithoutThicknessAddsNothingToAnyProperty) {
  std::vector<std::string> lines = LinesWith({{10, "150"}});
  std::vector<std::string> expected = kStartReport;
  expected.push_back("WARNING!! NOT ACCEPTABLE DATA FOR WPL2");
  EXPECT_EQ(lines, expected);
}

TEST(ISectionRun, GuardStopsOnValuesBeyondRounding) {
  // Every main plate at 30000 by 1000 mm trips the guard. The run stops with kCannotCompute under
  // the ERRORE BOX caption, with no beep and no report lines.
  EXPECT_EQ(RunWith({{2, "30000"}, {3, "1000"}, {4, "30000"}, {5, "1000"}, {6, "30000"}, {7, "1000"}}),
            (std::vector<std::string>{"show", "clear", std::string("msg[ERRORE BOX]:") + kCannotCompute}));
}

TEST(ISectionRun, YieldStressOfZeroOrBelowReplacesTheSlendernessWarnings) {
  for (const char* fy : {"", "-1"}) {
    SCOPED_TRACE(fy);
    // A slender web and flanges, a slender TPL2 and a BPL2 without width.
    std::vector<std::string> got = RunWith({{14, fy}, {2, "300"}, {3, "12"}, {4, "1000"}, {6, "300"}, {7, "12"},
                                            {8, "150"}, {9, "2"}, {13, "10"}});
    // The FY warning takes the place of the web, flange and TPL2 slenderness warnings. The BPL2
    // data warning, which needs no FY, still follows it.
    EXPECT_EQ(std::vector<std::string>(got.begin() + 19, got.end()),
              (std::vector<std::string>{"msg[]:WARNING!! NOT ACCEPTABLE DATA FOR FY",
                                        "line:WARNING!! NOT ACCEPTABLE DATA FOR FY",
                                        "msg[]:WARNING!! NOT ACCEPTABLE DATA FOR BPL2",
                                        "line:WARNING!! NOT ACCEPTABLE DATA FOR BPL2"}));
  }
}

TEST(ISectionRun, CoverPlateRatioEqualToTheLimitInDecimalRaisesNoWarning) {
  // FY 2500: limit 39.9; B4/t4 = 11.97/0.3 is 39.900000000000006 in doubles.
  EXPECT_EQ(LinesWith({{14, "2500"}, {8, "119.7"}, {9, "3"}}).size(), 17u);
  // 119.7 / 2.9 is about 41.3, above the limit, so the warning becomes the last line.
  EXPECT_EQ(LinesWith({{14, "2500"}, {8, "119.7"}, {9, "2.9"}}).back(), "WARNING!! TPL2 IS SLENDER");
}

TEST(ISectionShape, StartTextsInMillimetres) {
  Drawing d = Spec().draw(Spec().StartTexts());
  // B2 = 200 mm sets the extent to 200 + 2. No other start dimension passes it, and the boxes
  // centre the web on (50, 50).
  EXPECT_EQ(d.extent, 202);
  ExpectDisplayList(d, {
                           Blue(46, -50, 54, 150),    // WPL1 8 x 200 at (50, 50)
                           Red(46, 50, 46, 50),       // WPL2, absent
                           Blue(-25, 150, 125, 160),  // TPL1 at (50, 155)
                           Red(50, 160, 50, 160),     // TPL2, absent
                           Blue(-25, -60, 125, -50),  // BPL1 at (50, -55)
                           Red(50, -60, 50, -60),     // BPL2, absent
                       });
}

TEST(ISectionShape, EveryPlatePresent) {
  Drawing d = Spec().draw(Texts(Spec(), {{8, "200"}, {9, "12"}, {10, "120"}, {11, "6"}, {12, "220"}, {13, "12"}}));
  EXPECT_EQ(d.extent, 222);  // 152 after B1, 202 after B4, 222 after B6
  ExpectDisplayList(d, {
                           Blue(46, -50, 54, 150),    // WPL1
                           Red(40, -10, 46, 110),     // WPL2 against the web's left face, at x = 43
                           Blue(-25, 150, 125, 160),  // TPL1
                           Red(-50, 160, 150, 172),   // TPL2 at y = 166
                           Blue(-25, -60, 125, -50),  // BPL1
                           Red(-60, -72, 160, -60),   // BPL2 at y = -66
                       });
}

TEST(ISectionShape, TallWpl2IsInView) {
  Drawing d = Spec().draw(Texts(Spec(), {{10, "300"}, {11, "6"}}));
  EXPECT_EQ(d.extent, 302);
  // A 300 mm WPL2 raises the extent to 302 and is drawn from -100 to 200, centred on the web's
  // mid-height.
  EXPECT_EQ(d.items[1], (Primitive{Primitive::Kind::Box, kRed, 40, -100, 46, 200}));
}

TEST(ISectionShape, EqualDimensionDoesNotGrowTheView) {
  Drawing d = Spec().draw(
      Texts(Spec(), {{2, "10"}, {3, "1"}, {4, "10"}, {5, "1"}, {6, "10"}, {7, "1"}, {8, "5"}, {9, "1"}}));
  // B1 = 10 equals the starting extent of 10, so the view does not grow. A dimension must exceed
  // the extent to set it.
  EXPECT_EQ(d.extent, 10);
}

TEST(ISectionProgramData, NewAndFile) {
  const ProgramSpec& s = Spec();
  EXPECT_EQ(s.caption, "Veltra10:  I SECTION ");
  EXPECT_EQ(s.newSection.question, "ARE YOU SURE TO START WITH NEW SECTION");
  // The new section gives one value for each of the 14 boxes, FY included, and the file stores 14
  // lines as VLT10.
  EXPECT_EQ(s.newSection.values.size(), 14u);
  EXPECT_EQ(s.file.type, "VLT10");
  EXPECT_EQ(s.file.lines.size(), 14u);
  EXPECT_EQ(s.focusRing.back(), 14);
}


TEST(ISectionProgramData, Window) {
  const ProgramSpec& s = Spec();
  EXPECT_EQ(s.title, "Veltra10");
  EXPECT_EQ(s.caption, "Veltra10:  I SECTION ");
  EXPECT_EQ(std::vector<int>({s.window.x, s.window.y, s.window.w, s.window.h}), std::vector<int>({1770, 2340, 11400, 8145}));
  EXPECT_EQ(std::vector<int>({s.results.x, s.results.y, s.results.w, s.results.h}), std::vector<int>({120, 3840, 5175, 4305}));
  EXPECT_EQ(std::vector<int>({s.saveFlag.x, s.saveFlag.y}), std::vector<int>({5400, 6720}));
  std::vector<int> ring;
  for (int n = 1; n <= 14; ++n) ring.push_back(n);
  EXPECT_EQ(s.focusRing, ring);
  EXPECT_EQ(s.file.lines, ring);
  ExpectInputColumn(s, {
    {1, 120, "SECTIONNAME", "SECTION1", ""},
    {2, 600, "WIDT OF TPL1 B1=", "150", "mm"},
    {3, 1080, "THICKNESS OF TPL1 t1=", "10", "mm"},
    {4, 1560, "WIDTH OF WPL1: B2=", "200", "mm"},
    {5, 1920, "THICKNESS OF WPL1: t2=", "8", "mm"},
    {6, 2400, "WIDTH OF BPL1: B3=", "150", "mm"},
    {7, 2760, "THICKNESS OF BPL1: t3=", "10", "mm"},
    {8, 3480, "WIDT OF TPL2 B4=", "", "mm"},
    {9, 3840, "THICKNESS OF TPL2 t4=", "", "mm"},
    {10, 4320, "WIDTH OF WPL2: B5=", "", "mm"},
    {11, 4680, "THICKNESS OF WPL2: t5=", "", "mm"},
    {12, 5160, "WIDTH OF BPL2: B6=", "", "mm"},
    {13, 5520, "THICKNESS OF BP21: t6=", "", "mm"},
    {14, 6000, "YIELD STRESS OF STEEL: FY=", "2400", "kg/cm^2"},
  });
  ExpectGroupLabels(s, 5280, {{"TPL1", 720}, {"WPL1", 1680}, {"BPL1", 2520}, {"TPL2", 3600}, {"WPL2", 4440}, {"BPL2", 5280}});
  ExpectFrameButtons(s, {9000, 6600, 1575, 375}, 7200, {6600, 7680, 8760, 9840});
  std::vector<std::pair<int, std::string>> values;
  // The new-section values must match each box's start text, which keeps the two tables in step.
  for (int n = 1; n <= 14; ++n) values.emplace_back(n, s.Box(n)->start);
  EXPECT_EQ(s.newSection.values, values);
}

}  // namespace
}  // namespace veltra
