// The box section program: RN's report, checks, warnings and guard, and the
// SHOW SHAPE display list.
#include "box.h"

#include <gtest/gtest.h>

#include "effects.h"
#include "program_tables.h"

namespace veltra {
namespace {

using namespace program_test;

// The spec is built once, as a function-local static, and shared by every test in this file.
const ProgramSpec& Spec() {
  static const ProgramSpec spec = BoxProgram();
  return spec;
}

// Edits are applied by box number over the start texts, and run returns its effects. Describe
// turns them into strings such as "show", "clear", "msg[title]:text", "line:text", "focus:n" and
// "set:n=text".
std::vector<std::string> RunWith(const Edits& edits) { return Describe(Spec().run(Texts(Spec(), edits))); }

// These are the start boxes: TPL1 150*10, WPL1 200*8, BPL1 150*10 mm. H = 1 + 20 + 1 = 22 cm, and
// Y = 11 because the section is symmetric. ATOT = 15 + 2*20*0.8 + 15 = 62 cm². Sxtop equals Sxbot
// for the same reason.
const std::vector<std::string> kStartReport = {
    "SECTION1:1PL 15* 1AS TPL1+2PL 20* 0.8AS WPL1",
    "+1PL 15* 1AS BPL1",
    "H= 22cm",
    "Y= 11cm",
    "ATOT= 62cm^2",
    "Ix= 4377cm^4",
    "Iy= 2364cm^4",
    "Sxtop= 398cm^3",
    "Sxbot= 398cm^3",
    "Sy= 299cm^3",
    "rx= 8.4cm",
    "ry= 6.18cm",
    "Avx= 25cm^2",
    "Avy= 32cm^2",
    "Zx= 475cm^3",
    "Zy= 352cm^3",
    "J= 5124.7cm^4",
};

TEST(BoxRun, StartTextsListSeventeenLinesAndNoWarning) {
  // With no warnings, the effects are only show, clear and the seventeen report lines.
  EXPECT_EQ(RunWith({}), Concat({"show", "clear"}, AsLines(kStartReport)));
}

// H = 1.2 + 1 + 20 + 1 + 1.2 = 24.4 cm, and ATOT = 62 + 20*1.2 + 2*16*0.6 + 22*1.2 = 131.6 cm².
// The description gets a second line for the three extra plates.
TEST(BoxRun, EveryPlatePresent) {
  EXPECT_EQ(RunWith({{8, "200"}, {9, "12"}, {10, "160"}, {11, "6"}, {12, "220"}, {13, "12"}}),
            Concat({"show", "clear"}, AsLines({
                                          "SECTION1:1PL 15* 1AS TPL1+2PL 20* 0.8AS WPL1",
                                          "+1PL 15* 1AS BPL1+1PL 20* 1.2AS TPL2+2PL 16* 0.6AS WPL2+1PL 22* 1.2AS BPL2",
                                          "H= 24.4cm",
                                          "Y= 11.99cm",
                                          "ATOT= 131.6cm^2",
                                          "Ix= 11568cm^4",
                                          "Iy= 5521cm^4",
                                          "Sxtop= 932cm^3",
                                          "Sxbot= 965cm^3",
                                          "Sy= 502cm^3",
                                          "rx= 9.38cm",
                                          "ry= 6.48cm",
                                          "Avx= 67cm^2",
                                          "Avy= 51.2cm^2",
                                          "Zx= 1136cm^3",
                                          "Zy= 775cm^3",
                                          "J= 11049.4cm^4",
                                      })));
}

// Input errors: each stops the run after its message, RESULTS shown and empty.
struct ErrorCase {
  const char* name;
  Edits edits;
  // The effect strings compared here exclude the "show" and "clear" that open every run.
  std::vector<std::string> effects;  // after "show", "clear"
};

// When B5 fails, the run focuses box 10 and writes B2's text into it.
const char* kB5Message =
    "NOT ACCEPTABLE DATA FOR B5;((B5)) MUST BE SMALLER THAN ((B2));PLEASE MODIFY ((B5)) THEN RUN PROGRAM";
const char* kDMessage =
    "NOT ACCEPTABLE DATA FOR D;((D)) MUST BE SMALLER THAN ((B1)) AND ((B3);PLEASE MODIFY ((D)) THEN RUN PROGRAM";
// The main-plates message covers empty or non-numeric sizes of TPL1, WPL1 and BPL1. The next
// message covers any negative plate size, and neither message moves the focus.
const char* kMainMessage = "ERRORE!! THE DIMENTION OF TPL1&WPL1&BPL1 MUST BE GREATER THAN ZERO";
const char* kNegativeMessage = "ERRORE!! THE DIMENTION OF ALL PLATES  MUST BE GREATER THAN ZERO";

// PrintTo makes gtest print a failing case by its name.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class BoxInputError : public testing::TestWithParam<ErrorCase> {};

TEST_P(BoxInputError, StopsWithItsMessage) {
  EXPECT_EQ(RunWith(GetParam().edits), Concat({"show", "clear"}, GetParam().effects));
}

// B5's limit is B2, 200 mm. B2's text is copied as typed (" 200.0mm" unchanged), and only the
// first failing check is reported. An empty B1 reads as zero, so the D check fails before the
// main-plates check is reached.
INSTANTIATE_TEST_SUITE_P(
    Checks, BoxInputError,
    testing::Values(
        ErrorCase{"B5AboveB2", {{10, "200.1"}, {11, "6"}},
                  {std::string("msg[ERRORE BOX]:") + kB5Message, "focus:10", "set:10=200"}},
        ErrorCase{"B5AboveB2WithoutT5", {{10, "250"}}, {std::string("msg[ERRORE BOX]:") + kB5Message, "focus:10", "set:10=200"}},
        ErrorCase{"B5CopiesB2TextAsTyped", {{4, " 200.0mm"}, {10, "300"}},
                  {std::string("msg[ERRORE BOX]:") + kB5Message, "focus:10", "set:10= 200.0mm"}},
        ErrorCase{"B5AndT1ZeroShowOnlyTheFirst", {{10, "300"}, {3, ""}},
                  {std::string("msg[ERRORE BOX]:") + kB5Message, "focus:10", "set:10=200"}},
        ErrorCase{"DAboveB1", {{15, "151"}}, {std::string("msg[ERRORE BOX]:") + kDMessage, "focus:15"}},
        ErrorCase{"DAboveB3", {{6, "140"}}, {std::string("msg[ERRORE BOX]:") + kDMessage, "focus:15"}},
        ErrorCase{"EmptyB1FailsTheDCheckFirst", {{2, ""}}, {std::string("msg[ERRORE BOX]:") + kDMessage, "focus:15"}},
        ErrorCase{"LetterInT1", {{3, "x"}}, {std::string("msg[ERRORE BOX]:") + kMainMessage}},
        ErrorCase{"EmptyT2", {{5, ""}}, {std::string("msg[ERRORE BOX]:") + kMainMessage}},
        ErrorCase{"NegativeT4", {{9, "-5"}}, {std::string("msg[ERRORE BOX]:") + kNegativeMessage}},
        ErrorCase{"NegativeB6", {{12, "-1"}, {13, "10"}}, {std::string("msg[ERRORE BOX]:") + kNegativeMessage}},
        // Sizes typed beyond the largest double still meet their own checks.
        ErrorCase{"B5BeyondTheLargestDouble", {{10, std::string(400, '9')}},
                  {std::string("msg[ERRORE BOX]:") + kB5Message, "focus:10", "set:10=200"}},
        ErrorCase{"DBeyondTheLargestDouble", {{15, std::string(400, '9')}},
                  {std::string("msg[ERRORE BOX]:") + kDMessage, "focus:15"}}),
    [](const testing::TestParamInfo<ErrorCase>& i) { return std::string(i.param.name); });

// Each run yields exactly 17 lines, the full report with no warning line, so values equal to their
// limits pass.
TEST(BoxRun, LimitsThemselvesPass) {
  // B5 equal to B2, and D equal to B1 and B3.
  EXPECT_EQ(Lines(Spec().run(Texts(Spec(), {{10, "200"}, {11, "6"}}))).size(), 17u);
  EXPECT_EQ(Lines(Spec().run(Texts(Spec(), {{2, "150"}, {6, "150"}, {15, "150"}}))).size(), 17u);
  EXPECT_EQ(Lines(Spec().run(Texts(Spec(), {{2, "120"}, {6, "120"}, {15, "120"}}))).size(), 17u);
}

// The SetBox effect comes last. Putting its text into box 10 makes B5 equal B2, so the second run
// lists the full report. Boxes is indexed by box number.
TEST(BoxRun, WrittenBackB5PassesTheNextRun) {
  Boxes texts = Texts(Spec(), {{10, "260"}, {11, "6"}});
  Effects first = Spec().run(texts);
  ASSERT_EQ(first.back().kind, Effect::Kind::SetBox);
  texts[10] = first.back().text;
  EXPECT_EQ(Lines(Spec().run(texts)).size(), 17u);
}

TEST(BoxRun, ThinTopPlateRaisesTheFirstWarningOnly) {
  std::vector<std::string> got = RunWith({{3, "3"}});
  // The 21 effects are show, clear, 17 report lines, and then one message and one list line for
  // the single warning.
  ASSERT_EQ(got.size(), 2u + 17u + 2u);
  // The title is empty, and the text ends with a space.
  EXPECT_EQ(got[19], "msg[]:WARNING!! D/T1>1995/FY^0.5 ");
  EXPECT_EQ(got[20], "line:WARNING!! D/T1>1995/FY^0.5 ");
}

TEST(BoxRun, CoverPlateWithoutThickness) {
  // No TPL2 part, warning 5, and Sy taken from the 30 cm of B4.
  std::vector<std::string> lines = Lines(Spec().run(Texts(Spec(), {{8, "300"}})));
  // The 18 lines are the report plus one warning line. Without a thickness, TPL2 is left out of
  // the description but its width still sets Sy.
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[1], "+1PL 15* 1AS BPL1");
  EXPECT_EQ(lines[9], "Sy= 158cm^3");  // 2364.33 / 15
  EXPECT_EQ(lines[17], "WARNING!! NOT ACCEPTABLE DATA FOR TPL2");
}

TEST(BoxRun, SlenderCoverPlatesAndIncompletePlatesInOrder) {
  std::vector<std::string> got = RunWith({{8, "150"}, {9, "2"}, {10, "100"}, {12, "150"}, {13, "3"}});
  // The last six effects are in a fixed order: TPL2 slender, BPL2 slender, then the WPL2 warning
  // for B5 typed without t5. Each warning gives a message followed by its list line.
  std::vector<std::string> tail(got.end() - 6, got.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"msg[]:WARNING!! TPL2 IS SLENDER", "line:WARNING!! TPL2 IS SLENDER",
                                            "msg[]:WARNING!! BPL2 IS SLENDER", "line:WARNING!! BPL2 IS SLENDER",
                                            "msg[]:WARNING!! NOT ACCEPTABLE DATA FOR WPL2",
                                            "line:WARNING!! NOT ACCEPTABLE DATA FOR WPL2"}));
}

TEST(BoxRun, EmptyNameStartsTheFirstLineWithAColon) {
  // An empty name is still followed by the colon.
  EXPECT_EQ(Lines(Spec().run(Texts(Spec(), {{1, ""}})))[0], ":1PL 15* 1AS TPL1+2PL 20* 0.8AS WPL1");
}

TEST(BoxRun, NegativeDIsComputedAsTyped) {
  std::vector<std::string> lines = Lines(Spec().run(Texts(Spec(), {{15, "-150"}})));
  ASSERT_EQ(lines.size(), 17u);
  // A D of -150 gives the same Iy as the start D of 150.
  EXPECT_EQ(lines[6], "Iy= 2364cm^4");
}

// J's denominator D/(t4+t1) + D/(t6+t3) + 2H/(t5+t2) vanishes for D = -H/t2.
TEST(BoxRun, GuardStopsWhenJCannotBeComputed) {
  // With the start boxes, H = 22 and t2 = 0.8. That gives D = -27.5 cm = -275 mm, and the
  // denominator is -27.5 - 27.5 + 44/0.8 = 0. Only the guard message follows show and clear, with
  // no focus and no hide.
  EXPECT_EQ(RunWith({{15, "-275"}}),
            (std::vector<std::string>{"show", "clear", std::string("msg[ERRORE BOX]:") + kCannotCompute}));
}

TEST(BoxRun, GuardStopsOnValuesBeyondRounding) {
  // A 2 m deep box of 100 mm plates: Ix beyond the 32-bit range.
  EXPECT_EQ(RunWith({{2, "20000"}, {3, "1000"}, {4, "20000"}, {5, "1000"}, {6, "20000"}, {7, "1000"}}),
            (std::vector<std::string>{"show", "clear", std::string("msg[ERRORE BOX]:") + kCannotCompute}));
  // A number too long for a double reads as infinity.
  EXPECT_EQ(RunWith({{5, std::string(400, '9')}}),
            (std::vector<std::string>{"show", "clear", std::string("msg[ERRORE BOX]:") + kCannotCompute}));
}

// SCOPED_TRACE labels any failure with the FY text being tried.
TEST(BoxRun, YieldStressOfZeroOrBelowReplacesTheSlendernessWarnings) {
  for (const char* fy : {"", "0", "-2400"}) {
    SCOPED_TRACE(fy);
    // t1 = 3 mm would raise warning 1; the TPL2 width without thickness raises warning 5.
    std::vector<std::string> got = RunWith({{14, fy}, {3, "3"}, {8, "100"}});
    // The tail starts after show, clear and the 17 report lines. The FY warning takes the place of
    // the D/t1 warning, and the TPL2 warning still follows it.
    std::vector<std::string> tail(got.begin() + 19, got.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"msg[]:WARNING!! NOT ACCEPTABLE DATA FOR FY",
                                              "line:WARNING!! NOT ACCEPTABLE DATA FOR FY",
                                              "msg[]:WARNING!! NOT ACCEPTABLE DATA FOR TPL2",
                                              "line:WARNING!! NOT ACCEPTABLE DATA FOR TPL2"}));
  }
}

// The limit is 1995/√2500 = 1995/50 = 39.9. With t1 = 2.9 mm, D/t1 = 11.97/0.29 ≈ 41.3, which is
// above the limit, so the last line is the warning.
TEST(BoxRun, RatioEqualToTheLimitInDecimalRaisesNoWarning) {
  // FY 2500 gives the limit 39.9; D/t1 = 11.97/0.3 is 39.900000000000006 in doubles.
  EXPECT_EQ(Lines(Spec().run(Texts(Spec(), {{14, "2500"}, {3, "3"}, {15, "119.7"}}))).size(), 17u);
  EXPECT_EQ(Lines(Spec().run(Texts(Spec(), {{14, "2500"}, {3, "2.9"}, {15, "119.7"}}))).back(),
            "WARNING!! D/T1>1995/FY^0.5 ");
}

TEST(BoxShape, StartTexts) {
  // Main plates are drawn blue and second plates red. An absent plate becomes a zero-size point at
  // its place. WPL1 walls are centred at 50 ± 15/2, so the left wall spans 42.5 ∓ 0.4, that is
  // 42.1 to 42.9, and rises 20 cm, from 40 to 60.
  Drawing d = Spec().draw(Spec().StartTexts());
  EXPECT_EQ(d.extent, 22);
  ExpectDisplayList(d, {
                           Blue(42.1, 40, 42.9, 60),     // left WPL1
                           Blue(57.1, 40, 57.9, 60),     // right WPL1
                           Red(42.1, 50, 42.1, 50),      // left WPL2, absent
                           Red(57.9, 50, 57.9, 50),      // right WPL2, absent
                           Blue(42.5, 60, 57.5, 61),     // TPL1
                           Red(50, 61, 50, 61),          // TPL2, absent
                           Blue(42.5, 39, 57.5, 40),     // BPL1
                           Red(50, 39, 50, 39),          // BPL2, absent
                       });
}

TEST(BoxShape, EveryPlatePresent) {
  Drawing d = Spec().draw(Texts(Spec(), {{8, "200"}, {9, "12"}, {10, "160"}, {11, "6"}, {12, "220"}, {13, "12"}}));
  EXPECT_EQ(d.extent, 22);  // 17 after B1, 22 after B4; B2 = 20 and B6 = 22 are not greater
  // WPL2, 16 cm high and 0.6 thick, sits outside each wall, from 41.5 to 42.1. TPL2 (20 wide, 1.2
  // thick) lies on TPL1 from 61 to 62.2. BPL2 (22 wide) lies under BPL1 from 37.8 to 39.
  ExpectDisplayList(d, {
                           Blue(42.1, 40, 42.9, 60),
                           Blue(57.1, 40, 57.9, 60),
                           Red(41.5, 42, 42.1, 58),
                           Red(57.9, 42, 58.5, 58),
                           Blue(42.5, 60, 57.5, 61),
                           Red(40, 61, 60, 62.2),
                           Blue(42.5, 39, 57.5, 40),
                           Red(39, 37.8, 61, 39),
                       });
}

TEST(BoxShape, ViewExtent) {
  auto extent = [](const Edits& e) { return Spec().draw(Texts(Spec(), e)).extent; };
  // The view never drops below 10, and a value equal to the current half-size leaves it unchanged.
  EXPECT_EQ(extent({{10, "300"}}), 32);                                            // B5 above all
  EXPECT_EQ(extent({{2, "100"}, {4, "100"}, {6, "90"}}), 10);                       // equal does not grow
  EXPECT_EQ(extent({{2, ""}, {3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, ""}, {15, ""}}), 10);
  EXPECT_EQ(extent({{2, "143"}, {4, "163"}, {6, "100"}}), 16.3);                   // B2 equals 16.3 after B1
}

TEST(BoxProgramData, NewAndFile) {
  const ProgramSpec& s = Spec();
  // NEW's values leave out box 15, so D keeps its text. The save flag is cleared before the
  // question is asked.
  EXPECT_EQ(s.newSection.question, "ARE YOU SURE TO START WITH NEW SECTION");
  EXPECT_TRUE(s.newSection.clearSaveBeforeQuestion);
  std::vector<std::pair<int, std::string>> values = {{1, "SECTION1"}, {2, "150"}, {3, "10"}, {4, "200"}, {5, "8"},
                                                     {6, "150"},      {7, "10"},  {8, ""},    {9, ""},     {10, ""},
                                                     {11, ""},        {12, ""},   {13, ""},   {14, "2400"}};
  EXPECT_EQ(s.newSection.values, values);  // D keeps its text
  EXPECT_EQ(s.file.type, "VLT11");
  EXPECT_EQ(s.file.lines, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  // Slot 0 of Boxes is unused, so box n sits at index n. Box 15, D, starts at 150.
  EXPECT_EQ(s.StartTexts(), (Boxes{"", "SECTION1", "150", "10", "200", "8", "150", "10", "", "", "", "", "", "", "2400",
                                   "150"}));
}


TEST(BoxProgramData, Window) {
  const ProgramSpec& s = Spec();
  EXPECT_EQ(s.title, "Veltra11");
  EXPECT_EQ(s.caption, "Veltra11:  BOX  SECTION ");
  // The window, RESULTS and save-flag geometry are compared as exact integers in the spec's own
  // units.
  EXPECT_EQ(std::vector<int>({s.window.x, s.window.y, s.window.w, s.window.h}), std::vector<int>({1770, 2340, 11400, 8145}));
  EXPECT_EQ(std::vector<int>({s.results.x, s.results.y, s.results.w, s.results.h}), std::vector<int>({120, 4320, 5175, 3765}));
  EXPECT_EQ(std::vector<int>({s.saveFlag.x, s.saveFlag.y}), std::vector<int>({5280, 7320}));
  std::vector<int> ring;
  for (int n = 1; n <= 15; ++n) ring.push_back(n);
  // Both the focus ring and the file line order run through boxes 1 to 15 in order.
  EXPECT_EQ(s.focusRing, ring);
  EXPECT_EQ(s.file.lines, ring);
  // Each row gives the box number, its y position, the label text exactly as shown, the start text
  // and the unit.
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
    {15, 6480, "D=", "150", "mm"},
  });
  ExpectGroupLabels(s, 5280, {{"TPL1", 720}, {"WPL1", 1680}, {"BPL1", 2520}, {"TPL2", 3600}, {"WPL2", 4440}, {"BPL2", 5280}});
  ExpectFrameButtons(s, {9000, 6960, 1575, 375}, 7560, {6600, 7680, 8760, 9840});
}

}  // namespace
}  // namespace veltra
