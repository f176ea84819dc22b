// RUN of the two-IPE program: report lines, design warnings in order, the
// unknown-designation check and the guard for sections without properties.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "two_ipe.h"

namespace veltra {

// gtest finds this printer through argument-dependent lookup because it sits in namespace veltra;
// it prints an Effect's kind as a number with its text, title and box, so failing Effects
// comparisons are readable.
static void PrintTo(const Effect& e, std::ostream* os) {
  *os << "{kind " << static_cast<int>(e.kind) << " \"" << e.text << "\" \"" << e.title << "\" box " << e.box << "}";
}

namespace {

// RUN of the program.
Effects RN(const Boxes& boxes) { return TwoIpeProgram().run(boxes); }

// Starts from the program's start texts and overrides boxes by number; the Boxes index is the box
// number, and the numbers are not range-checked.
Boxes Inputs(std::initializer_list<std::pair<int, const char*>> changes = {}) {
  Boxes boxes = TwoIpeProgram().StartTexts();
  for (auto [n, text] : changes) boxes[static_cast<std::size_t>(n)] = text;
  return boxes;
}

// A run that lists its report: RESULTS shown and cleared, the lines, then
// each warning's box followed by its line.
Effects Listed(const std::vector<std::string>& lines, const std::vector<std::string>& warnings) {
  // Built with the same Run recorder the program uses, so the expected Effects match effect for
  // effect, in order.
  Run run;
  run.ShowResults();
  run.ClearResults();
  for (const std::string& line : lines) run.Line(line);
  // Each Warning adds its message followed by a line of the same text, which TwoIpeWarnings checks
  // pair by pair.
  for (const std::string& w : warnings) run.Warning(w);
  return run.Take();
}

// A run that stops at a message before anything is listed.
Effects Stopped(const std::string& message, int focus = 0) {
  // Same opening as Listed, then the message and no lines; a focus of 0 adds no focus effect.
  Run run;
  run.ShowResults();
  run.ClearResults();
  run.Message(message);
  if (focus) run.Focus(focus);
  return run.Take();
}

std::vector<std::string> MessagesOf(const Effects& effects) {
  std::vector<std::string> texts;
  for (const Effect& e : effects) {
    // Only message effects are collected; each must also carry an empty title and the OK button
    // alone.
    if (e.kind == Effect::Kind::Message) {
      EXPECT_EQ(e.title, "");  // the program's title shows
      EXPECT_EQ(e.buttons, Buttons::Ok);
      texts.push_back(e.text);
    }
  }
  return texts;
}

std::vector<std::string> LinesOf(const Effects& effects) {
  std::vector<std::string> lines;
  for (const Effect& e : effects)
    if (e.kind == Effect::Kind::AppendLine) lines.push_back(e.text);
  return lines;
}

// The fourteen report lines RUN lists for the start texts: IPE140, D of 73 and no plates.
const std::vector<std::string> kDefaultReport = {
    "SECTION1",       "2IPE140(D= 7.3cm)", "A= 32.8CM^2",   "IX= 1082CM^4",  "IY= 527CM^4",
    "SX= 155CM^3",    "SY= 72CM^3",        "rx= 5.74CM",    "ry= 4.01CM",    "AVX= 16.8CM^2",
    "AVY= 13.2CM^2",  "Zx= 177CM^3",       "Zy= 120CM^3",   "J= 519.1CM^4",
};

TEST(TwoIpeRun, Defaults) { EXPECT_EQ(RN(Inputs()), Listed(kDefaultReport, {})); }

TEST(TwoIpeRun, AllFourPlatePairs) {
  // Widths and thicknesses are typed in mm and shown in cm in the description: B1 of 300 and t1 of
  // 20 become "30* 2CM".
  Boxes boxes = Inputs({{1, "IPE200"}, {2, "150"}, {3, "300"}, {4, "20"}, {5, "200"}, {6, "10"},
                        {7, "140"}, {8, "10"}, {9, "120"}, {10, "10"}});
  EXPECT_EQ(RN(boxes),
            Listed({"SECTION1",
                    "2IPE200(D= 15cm)+2PL 30* 2CM AS FPL+2PL 20* 1CM AS WPL1+2PL 14* 1CM AS WPL2"
                    "+2PL 12* 1CM AS WPL3",
                    "A= 269CM^2", "IX= 20519CM^4", "IY= 22261CM^4", "SX= 1710CM^3", "SY= 1484CM^3",
                    "rx= 8.73CM", "ry= 9.1CM", "AVX= 148.3CM^2", "AVY= 114.4CM^2", "Zx= 2132CM^3",
                    "Zy= 2241CM^3", "J= 16320.2CM^4"},
                   {}));
}

TEST(TwoIpeRun, SectionNameIsTheFirstLineAsTyped) {
  // The section name goes out untrimmed, inner and outer spaces kept.
  std::vector<std::string> lines = LinesOf(RN(Inputs({{11, " BEAM  A-1 "}})));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], " BEAM  A-1 ");
}

// A plate pair with a thickness but no width adds no area, yet its
// thickness moves the outer fibre and is named in the description.
TEST(TwoIpeRun, ThicknessWithoutWidth) {
  std::vector<std::string> lines = LinesOf(RN(Inputs({{4, "10"}})));
  ASSERT_EQ(lines.size(), kDefaultReport.size());
  // The empty B1 shows as a width of 0 next to the 1 cm thickness.
  EXPECT_EQ(lines[1], "2IPE140(D= 7.3cm)+2PL 0* 1CM AS FPL");
  EXPECT_EQ(lines[2], "A= 32.8CM^2");
  EXPECT_EQ(lines[3], "IX= 1082CM^4");
  EXPECT_EQ(lines[5], "SX= 135CM^3");  // 1082 / (7 + 1)
  // J differs from the default even though A and IX do not.
  EXPECT_NE(lines[13], kDefaultReport[13]);
}

// name becomes the instance's test name, changes override the start texts by box number, and
// warnings lists the messages in the order they must appear.
struct WarningCase {
  const char* name;
  std::vector<std::pair<int, const char*>> changes;
  std::vector<std::string> warnings;
};

class TwoIpeWarnings : public ::testing::TestWithParam<WarningCase> {};

TEST_P(TwoIpeWarnings, InOrderAfterTheReport) {
  const WarningCase& c = GetParam();
  Boxes boxes = Inputs();
  // Box numbers index Boxes directly, as in Inputs.
  for (auto [n, text] : c.changes) boxes[static_cast<std::size_t>(n)] = text;
  Effects effects = RN(boxes);
  EXPECT_EQ(MessagesOf(effects), c.warnings);
  // The report's fourteen lines come first; each warning's line repeats
  // its box and follows it at once.
  std::vector<std::string> lines = LinesOf(effects);
  // None of these cases shortens the report: all fourteen lines come first, then one line per
  // warning.
  ASSERT_EQ(lines.size(), kDefaultReport.size() + c.warnings.size());
  for (std::size_t i = 0; i < c.warnings.size(); ++i) EXPECT_EQ(lines[kDefaultReport.size() + i], c.warnings[i]);
  // Each message must be followed at once by a line of the same text.
  for (std::size_t i = 0; i + 1 < effects.size(); ++i) {
    if (effects[i].kind == Effect::Kind::Message) {
      EXPECT_EQ(effects[i + 1].kind, Effect::Kind::AppendLine);
      EXPECT_EQ(effects[i + 1].text, effects[i].text);
    }
  }
}

// The cases show the comparisons are strict (D equal to bf, B2 or B3 equal to H, and a ratio of
// exactly 41 all pass) and fix the order: D<bf, the B2<H and B3/B4>H checks, zero thicknesses,
// ratios over 41, then errors for negative data. A zero-thickness warning comes only with a
// nonzero width, and the last lambda names each instance from its name field.
INSTANTIATE_TEST_SUITE_P(
    Checks, TwoIpeWarnings,
    ::testing::Values(
        WarningCase{"FlangesTouch", {{2, "73"}}, {}},
        WarningCase{"WebsCloserThanTheFlanges", {{2, "72"}}, {"WARNING!! D<bf"}},
        WarningCase{"ShortWpl1WithoutThickness", {{5, "100"}},
                    {"WARNING!! B2<H", "warning!! the value of t2 equall to zero"}},
        WarningCase{"Wpl1AsDeepAsTheProfile", {{5, "140"}, {6, "10"}}, {}},
        WarningCase{"NegativeWpl2", {{7, "-10"}},
                    {"warning!! the value of t3 equall to zero", "ERRORE!! NOT ACCEPTABLE DATA FOR B3"}},
        WarningCase{"Wpl2AndWpl3Deeper", {{7, "150"}, {8, "10"}, {9, "141"}, {10, "10"}},
                    {"WARNING!! B3>H", "WARNING!! B4>H"}},
        WarningCase{"Wpl2AsDeepAsTheProfile", {{7, "140"}, {8, "10"}}, {}},
        WarningCase{"RatioOfExactly41", {{3, "410"}, {4, "10"}}, {}},
        WarningCase{"RatioOver41", {{3, "420"}, {4, "10"}}, {"WARNING!!B1/t1>41"}},
        // 12.3 / 0.3 is a hair above 41 in binary; it is 41 as typed.
        WarningCase{"TypedRatioOf41",
                    {{3, "12.3"}, {4, "0.3"}, {5, "287"}, {6, "7"}, {7, "2.87"}, {8, "0.07"}, {9, "12.3"}, {10, "0.3"}},
                    {}},
        WarningCase{"EachRatio",
                    {{3, "500"}, {4, "10"}, {5, "500"}, {6, "10"}, {7, "120"}, {8, "2"}, {9, "130"}, {10, "3"}},
                    {"WARNING!!B1/t1>41", "WARNING!!B2/t2>41", "WARNING!!B3/t3>41", "WARNING!!B4/t4>41"}},
        WarningCase{"EachNegative",
                    {{3, "-1"}, {4, "-1"}, {5, "-1"}, {6, "-1"}, {7, "-1"}, {8, "-1"}, {9, "-1"}, {10, "-1"}},
                    {"WARNING!! B2<H", "ERRORE!! NOT ACCEPTABLE DATA FOR B1", "ERRORE!! NOT ACCEPTABLE DATA FOR t1",
                     "ERRORE!! NOT ACCEPTABLE DATA FOR B2", "ERRORE!! NOT ACCEPTABLE DATA FOR t2",
                     "ERRORE!! NOT ACCEPTABLE DATA FOR B3", "ERRORE!! NOT ACCEPTABLE DATA FOR t3",
                     "ERRORE!! NOT ACCEPTABLE DATA FOR B4", "ERRORE!! NOT ACCEPTABLE DATA FOR t4"}},
        WarningCase{"EveryKindInItsPlace",
                    {{2, "50"}, {3, "-5"}, {5, "100"}, {7, "200"}, {8, "-1"}, {9, "500"}, {10, "10"}},
                    {"WARNING!! D<bf", "WARNING!! B2<H", "WARNING!! B3>H", "WARNING!! B4>H",
                     "warning!! the value of t1 equall to zero", "warning!! the value of t2 equall to zero",
                     "WARNING!!B4/t4>41", "ERRORE!! NOT ACCEPTABLE DATA FOR B1",
                     "ERRORE!! NOT ACCEPTABLE DATA FOR t3"}}),
    [](const ::testing::TestParamInfo<WarningCase>& info) { return std::string(info.param.name); });

// Web plates that only warn leave the report of the start texts whole: every
// line of it, then the warnings.
TEST(TwoIpeRun, WarningsAfterTheWholeReport) {
  // The case layout matches WarningCase, but the loop below compares whole Effects.
  struct Case {
    const char* name;
    std::vector<std::pair<int, const char*>> changes;
    std::vector<std::string> warnings;
  };
  const Case cases[] = {
      {"ShortWpl1WithoutThickness", {{5, "100"}}, {"WARNING!! B2<H", "warning!! the value of t2 equall to zero"}},
      {"NegativeWpl2WithoutThickness",
       {{7, "-10"}},
       {"warning!! the value of t3 equall to zero", "ERRORE!! NOT ACCEPTABLE DATA FOR B3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boxes boxes = Inputs();
    for (auto [n, text] : c.changes) boxes[static_cast<std::size_t>(n)] = text;
    // Whole Effects equality also checks show, clear, ordering and no focus, which the
    // parameterised test does not.
    EXPECT_EQ(RN(boxes), Listed(kDefaultReport, c.warnings));
  }
}

TEST(TwoIpeRun, DesignationNotInTheTable) {
  // The lookup is exact: lower case, a trailing space, an empty text or a longer text all fail,
  // and the message quotes the text as typed.
  for (const char* designation : {"ipe140", "IPE140 ", "", "CIPE140-210"}) {
    SCOPED_TRACE(designation);
    // The run stops before listing anything and puts focus on box 1.
    EXPECT_EQ(RN(Inputs({{1, designation}})),
              Stopped(std::string("ERRORE!! THE SECTION ((") + designation +
                          ")) IS NOT IN THE TABLE; PLEASE SELECT A SECTION",
                      1));
  }
}

TEST(TwoIpeRun, SectionWithoutProperties) {
  const char* kCannot = "ERRORE!! THE SECTION PROPERTIES CAN NOT BE COMPUTED FOR THESE DATA";
  // Four hundred nines exceed the largest double, so D cannot be held as a finite number.
  static const std::string kHuge(400, '9');
  struct Case {
    const char* name;
    std::vector<std::pair<int, const char*>> changes;
  };
  const Case cases[] = {
      {"NegativeSecondMoment", {{5, "-500"}, {6, "1"}}},     // Ix < 0 < A: no rx
      {"FlangeWallOfNoThickness", {{4, "-6.9"}}},           // tf + t1 = 0
      {"WebWallOfNoThickness", {{8, "-4.7"}}},              // tw + t3 + t4 = 0
      {"NoArea", {{3, "1640"}, {4, "-1"}}},                 // A = 0
      {"Overflow", {{3, "99999999999"}, {4, "1"}}},
      {"Infinite", {{2, kHuge.c_str()}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boxes boxes = Inputs();
    for (auto [n, text] : c.changes) boxes[static_cast<std::size_t>(n)] = text;
    // Each case stops at the same message with no focus and no listed lines.
    EXPECT_EQ(RN(boxes), Stopped(kCannot));
  }
}

}  // namespace
}  // namespace veltra
