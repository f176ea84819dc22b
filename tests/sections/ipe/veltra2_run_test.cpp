// RUN of the three-IPE program: the report, the height warnings, the check
// on D that stops the run, the plate warnings after it, the unknown
// designation and the guard for sections without properties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects.h"
#include "ipe_table.h"
#include "program_tables.h"
#include "three_ipe.h"

namespace veltra {
namespace {

using namespace program_test;

const ProgramSpec& Spec() {
  static const ProgramSpec spec = ThreeIpeProgram();
  return spec;
}

std::vector<std::string> RunWith(const Edits& edits) { return Describe(Spec().run(Texts(Spec(), edits))); }

// A warning as the run gives it: its box (no title of its own), then its line.
std::vector<std::string> Warned(const std::vector<std::string>& texts) { return program_test::Warned("", texts); }

const std::vector<std::string> kStartReport = {
    "3IPE140(D= 14.6cm)", "A= 49.2CM^2", "IX= 1623CM^4", "IY= 1883CM^4", "SX= 232CM^3",  "SY= 172CM^3",
    "rx= 5.74CM",         "ry= 6.19CM",  "AVX= 25.2CM^2", "AVY= 19.7CM^2", "Zx= 265CM^3", "Zy= 259CM^3",
    "J= 1036.6CM^4",
};

// Every plate pair present: 300*10 FPL, 140*10 WPL1, 120*10 for the others.
const Edits kAllPlates = {{4, "300"}, {5, "10"},  {6, "140"},  {7, "10"},  {8, "120"},
                          {9, "10"},  {10, "120"}, {11, "10"}, {12, "120"}, {13, "10"}};

TEST(Veltra2Run, StartTextsListThirteenLinesAndNoWarning) {
  EXPECT_EQ(RunWith({}), Concat({"show", "clear"}, AsLines(kStartReport)));
}

TEST(Veltra2Run, EveryPlatePairTakesTwoDescriptionLines) {
  EXPECT_EQ(RunWith(kAllPlates),
            Concat({"show", "clear"}, AsLines({
                                          "3IPE140(D= 14.6cm)+2PL 30* 1CM AS FPL+2PL 14* 1CM AS WPL1+2PL 12* 1CM AS WPL2",
                                          "+2PL 12* 1CM AS WPL3+2PL 12* 1CM AS WPL4",
                                          "A= 209.2CM^2",
                                          "IX= 6324CM^4",
                                          "IY= 12659CM^4",
                                          "SX= 791CM^3",
                                          "SY= 844CM^3",
                                          "rx= 5.5CM",
                                          "ry= 7.78CM",
                                          "AVX= 75.2CM^2",
                                          "AVY= 119.7CM^2",
                                          "Zx= 1029CM^3",
                                          "Zy= 1397CM^3",
                                          "J= 4873.8CM^4",
                                      })));
}

class Veltra2Report : public ::testing::TestWithParam<ReportCase> {};

// The description lines (before "A=") and what follows the "J=" line.
TEST_P(Veltra2Report, DescriptionAndWarnings) { ExpectReport(RunWith(GetParam().edits), GetParam(), "A=", "J="); }

const char* kDMessage = "ERRORE!! NOT ACCEPTABLE DATA FOR D; PLEASE MODIFY VALUE OF D,THEN RERUN PROGRAM";

INSTANTIATE_TEST_SUITE_P(
    Cases, Veltra2Report,
    ::testing::Values(
        ReportCase{"WPL1LowerThanTheProfile", With(kAllPlates, {{6, "130"}}), {}, Warned({"WARNING!! B2<H"})},
        ReportCase{"WPL1AsHighAsTheProfile", kAllPlates, {}, {}},
        ReportCase{"WPL2HigherThanTheProfile", With(kAllPlates, {{8, "150"}}), {}, Warned({"WARNING!! B3>H"})},
        ReportCase{"WPL3AndWPL4HigherThanTheProfile",
                   With(kAllPlates, {{10, "150"}, {12, "141"}}),
                   {},
                   Warned({"WARNING!! B4>H", "WARNING!! B5>H"})},
        ReportCase{"OnlyWPL3GivesASecondLineOfItsOwn",
                   {{10, "120"}, {11, "10"}},
                   {"3IPE140(D= 14.6cm)", "+2PL 12* 1CM AS WPL3"},
                   {}},
        ReportCase{"OnlyWPL1StaysOnTheFirstLine",
                   {{6, "140"}, {7, "10"}},
                   {"3IPE140(D= 14.6cm)+2PL 14* 1CM AS WPL1"},
                   {}},
        ReportCase{"OnlyWPL4", {{12, "80"}, {13, "6"}}, {"3IPE140(D= 14.6cm)", "+2PL 8* 0.6CM AS WPL4"}, {}},
        ReportCase{"FlangePlateTooSlender", {{4, "500"}, {5, "10"}}, {}, Warned({"WARNING!!B1/t1>41"})},
        ReportCase{"RatioOfExactly41Passes", {{4, "410"}, {5, "10"}}, {}, {}},
        // 12.3 / 0.3 is a little above 41 in binary; in decimal it is 41.
        ReportCase{"RatioOf41InDecimalPasses", {{4, "12.3"}, {5, "0.3"}}, {}, {}},
        ReportCase{"RatioJustAbove41", {{4, "12.4"}, {5, "0.3"}}, {}, Warned({"WARNING!!B1/t1>41"})},
        ReportCase{"ThicknessWithoutWidth",
                   {{5, "10"}},
                   {"3IPE140(D= 14.6cm)+2PL 0* 1CM AS FPL"},
                   {}},
        ReportCase{"WidthWithoutThickness",
                   {{8, "120"}},
                   {"3IPE140(D= 14.6cm)"},
                   Warned({"warning!! the value of t3 equall to zero"})},
        ReportCase{"NegativeThicknessOfWPL4",
                   {{13, "-10"}},
                   {"3IPE140(D= 14.6cm)", "+2PL 0*-1CM AS WPL4"},
                   Warned({"ERRORE!! NOT ACCEPTABLE DATA FOR t5"})},
        // Heights, then missing thicknesses, then ratios, then signs.
        ReportCase{"WarningsInTheirOrder",
                   {{4, "-500"}, {5, "-10"}, {6, "100"}, {12, "-20"}},
                   {},
                   Warned({"WARNING!! B2<H", "warning!! the value of t2 equall to zero",
                           "warning!! the value of t5 equall to zero", "WARNING!!B1/t1>41",
                           "ERRORE!! NOT ACCEPTABLE DATA FOR B1", "ERRORE!! NOT ACCEPTABLE DATA FOR t1",
                           "ERRORE!! NOT ACCEPTABLE DATA FOR B5"})},
        // D too small: the report and the height warnings stay, the check
        // writes the smallest D back and nothing after it runs.
        ReportCase{"IPE160WithD146",
                   {{2, "IPE160"}},
                   {"3IPE160(D= 14.6cm)"},
                   {"msg[]:" + std::string(kDMessage), "focus:3", "set:3= 164"}},
        ReportCase{"DTooSmallAfterHeightWarningsStopsThePlateWarnings",
                   {{3, "100"}, {6, "130"}, {8, "120"}, {4, "500"}, {5, "10"}, {7, "-10"}},
                   {},
                   Concat(Warned({"WARNING!! B2<H"}), {"msg[]:" + std::string(kDMessage), "focus:3", "set:3= 146"})},
        ReportCase{"DOfTwoFlangeWidthsPasses", {{2, "IPE300"}, {3, "300"}}, {"3IPE300(D= 30cm)"}, {}},
        ReportCase{"DWrittenBackPassesTheNextRun", {{2, "IPE160"}, {3, " 164"}}, {"3IPE160(D= 16.4cm)"}, {}}),
    CaseName);

TEST(Veltra2Run, ThicknessWithoutWidthKeepsTheAreasButNotTheModulus) {
  std::vector<std::string> plain = Lines(Spec().run(Texts(Spec())));
  std::vector<std::string> thick = Lines(Spec().run(Texts(Spec(), {{5, "10"}})));
  ASSERT_EQ(plain.size(), thick.size());
  for (std::size_t i = 1; i < plain.size(); ++i) {
    const std::string label = plain[i].substr(0, plain[i].find('='));
    if (label == "SX" || label == "J")
      EXPECT_NE(plain[i], thick[i]) << label;
    else
      EXPECT_EQ(plain[i], thick[i]) << label;
  }
}

TEST(Veltra2Run, SecondRunRepeatsTheFirst) {
  Boxes in = Texts(Spec(), kAllPlates);
  EXPECT_EQ(Spec().run(in), Spec().run(in));
}

// A designation outside the table stops the run before anything is
// computed; the message has no title of its own and the focus goes to the
// designation box.
TEST(Veltra2Run, UnknownDesignationStopsBeforeComputing) {
  for (const char* d : {"ipe140", "IPE140 ", "", "CIPE140-210", "IPE 140"}) {
    SCOPED_TRACE(d);
    EXPECT_EQ(RunWith({{2, d}}), (std::vector<std::string>{"show", "clear", "msg[]:" + NotInTableMessage(d), "focus:2"}));
  }
}

// Properties that cannot be listed end the run with the shared message.
TEST(Veltra2Run, SectionsWithoutPropertiesStopAtTheGuard) {
  const std::vector<std::string> stopped = {"show", "clear", std::string("msg[]:") + kCannotCompute};
  // A negative WPL1 thickness makes IX negative while A stays positive: no rx.
  EXPECT_EQ(RunWith({{6, "1000"}, {7, "-1"}}), stopped);
  // A plate so wide that IX leaves the range of a listed value.
  EXPECT_EQ(RunWith({{4, "999999999"}, {5, "10"}}), stopped);
  // Plates that cancel a wall of the closed cells: no torsion constant.
  EXPECT_EQ(RunWith({{5, "-6.9"}}), stopped);                 // flange 0.69 with FPL
  EXPECT_EQ(RunWith({{9, "-2.7"}, {11, "-2"}}), stopped);     // outer web 0.47 with WPL2 and WPL3
  EXPECT_EQ(RunWith({{13, "-2.35"}}), stopped);               // middle web with two WPL4
  EXPECT_EQ(RunWith({{7, "5"}, {9, "-2.7"}, {11, "-2"}}), stopped);  // ... also with WPL1
}

}  // namespace
}  // namespace veltra
