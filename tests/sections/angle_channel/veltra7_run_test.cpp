// RUN of the two-channel program: the worked reports, the input checks, the
// guard, the moduli to the farthest fibre and the design warnings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects.h"
#include "program_tables.h"
#include "two_channel.h"

namespace veltra {
namespace {

using namespace program_test;

std::vector<std::string> RunWith(const Edits& edits) {
  ProgramSpec spec = TwoChannelProgram();
  return Describe(spec.run(Texts(spec, edits)));
}

// Boxes: 1 designation, 2 E, 3 B1, 4 t1, 5 B2, 6 t2, 11 name.
TEST(TwoChannelRun, WorkedReports) {
  struct Case {
    const char* name;
    Edits edits;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"ChannelsAlone",
       {},
       {"SECTION1:2UNP 8", "ATOT= 22cm^2", "Ix= 212cm^4", "Iy= 243cm^4", "Sx= 53cm^3", "Sy= 54cm^3", "rx= 3.1cm",
        "ry= 3.33cm", "Avx= 12cm^2", "Avy= 9.6cm^2", "Zx= 66cm^3", "Zy= 67cm^3", "J= 421.7cm^4"}},
      {"EveryPlate",
       {{2, "20"}, {3, "100"}, {4, "10"}, {5, "80"}, {6, "10"}},
       {"SECTION1:2UNP 8+2PL 10* 1cm AS HPL+2PL 8* 1cm AS VPL", "ATOT= 58cm^2", "Ix= 704cm^4", "Iy= 1144cm^4",
        "Sx= 141cm^3", "Sy= 176cm^3", "rx= 3.48cm", "ry= 4.44cm", "Avx= 28.67cm^2", "Avy= 22.93cm^2", "Zx= 188cm^3",
        "Zy= 235cm^3", "J= 1393.9cm^4"}},
      // No plates with the channels 50 mm apart: J is still that of the
      // closed box, now over the gap.
      {"ChannelsApart",
       {{2, "50"}},
       {"SECTION1:2UNP 8", "ATOT= 22cm^2", "Ix= 212cm^4", "Iy= 716cm^4", "Sx= 53cm^3", "Sy= 102cm^3", "rx= 3.1cm",
        "ry= 5.71cm", "Avx= 12cm^2", "Avy= 9.6cm^2", "Zx= 66cm^3", "Zy= 122cm^3", "J= 813.7cm^4"}},
      // The mended rows: UNP240's own Zx, UNP60's Avx of its flanges.
      {"Unp240",
       {{1, "UNP240"}, {11, "PAIR"}},
       {"PAIR:2UNP 24", "ATOT= 84.6cm^2", "Ix= 7200cm^4", "Iy= 3822cm^4", "Sx= 600cm^3", "Sy= 450cm^3",
        "rx= 9.23cm", "ry= 6.72cm", "Avx= 36.8cm^2", "Avy= 45.6cm^2", "Zx= 719cm^3", "Zy= 530cm^3",
        "J= 8683.5cm^4"}},
      {"Unp60",
       {{1, "UNP60"}},
       {"SECTION1:2UNP 6", "ATOT= 12.92cm^2", "Ix= 63cm^4", "Iy= 65cm^4", "Sx= 21cm^3", "Sy= 22cm^3",
        "rx= 2.21cm", "ry= 2.25cm", "Avx= 6cm^2", "Avy= 7.2cm^2", "Zx= 26cm^3", "Zy= 27cm^3", "J= 129.6cm^4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunWith(c.edits), Concat({"show", "clear"}, AsLines(c.lines)));
  }
}

// A plate with a width but no thickness adds nothing to any value: the
// property lines are those of the channels alone.
TEST(TwoChannelRun, PlateWithoutThicknessAddsNothing) {
  ProgramSpec spec = TwoChannelProgram();
  const std::vector<std::string> alone = Lines(spec.run(Texts(spec, {{2, "20"}})));
  ASSERT_EQ(alone.size(), 13u);
  const Edits cases[] = {{{3, "100"}}, {{5, "100"}}, {{3, "100"}, {5, "300"}}};
  for (const Edits& edits : cases) {
    std::vector<std::string> lines = Lines(spec.run(Texts(spec, With({{2, "20"}}, edits))));
    SCOPED_TRACE(lines.empty() ? "" : lines[0]);
    ASSERT_GE(lines.size(), alone.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 13), alone);
  }
}

const std::string kB1Error =
    "msg[ERRORE BOX]:NOT ACCEPTABLE DATA FOR B1;((B1)) MUST BE GREATER THAN ((E));PLEASE MODIFY ((B1)) THEN RUN "
    "PROGRAM";
const std::string kNotInTable = "ERRORE!! THE SECTION ((";

TEST(TwoChannelRun, B1AgainstTheGap) {
  struct Case {
    const char* name;
    Edits edits;
    bool fails;
  };
  const Case cases[] = {
      {"EqualPasses", {{2, "20"}, {3, "20"}, {4, "1"}}, false},
      {"EqualInDecimalPasses", {{2, "20.0000000001"}, {3, "20"}, {4, "1"}}, false},
      {"ZeroPassesWhateverE", {{2, "500"}, {3, "0"}, {4, "10"}}, false},
      {"EmptyPassesWhateverE", {{2, "500"}}, false},
      {"JustBelowFails", {{2, "20"}, {3, "19.9"}, {4, "1"}}, true},
      {"NegativeBelowFails", {{2, "0"}, {3, "-10"}, {4, "1"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> got = RunWith(c.edits);
    if (c.fails) {
      // The box, then the focus, then E's text as typed in B1; RESULTS
      // stays shown and empty.
      std::string e;
      for (const auto& [n, t] : c.edits)
        if (n == 2) e = t;
      EXPECT_EQ(got, (std::vector<std::string>{"show", "clear", kB1Error, "focus:3", "set:3=" + e}));
    } else {
      ASSERT_GE(got.size(), 15u);
      EXPECT_EQ(got[14].rfind("line:J=", 0), 0u) << got[14];
    }
  }
  // E's text is copied as typed, and the next run with it passes.
  ProgramSpec spec = TwoChannelProgram();
  Boxes boxes = Texts(spec, {{2, " 25.0mm"}, {3, "20"}, {4, "1"}});
  Effects first = spec.run(boxes);
  EXPECT_EQ(Describe(first).back(), "set:3= 25.0mm");
  boxes[3] = " 25.0mm";
  EXPECT_EQ(Lines(spec.run(boxes))[0], "SECTION1:2UNP 8+2PL 2.5* 0.1cm AS HPL");
}

// A designation that is not in the table stops the run first, before the
// input check: the box, then the focus on the designation.
TEST(TwoChannelRun, DesignationNotInTheTable) {
  for (const char* designation : {"UNP 80", "unp80", "", "UNP80 ", "L60*60*6"}) {
    SCOPED_TRACE(designation);
    std::vector<std::string> got = RunWith({{1, designation}, {2, "100"}, {3, "50"}});
    EXPECT_EQ(got, (std::vector<std::string>{
                       "show", "clear",
                       "msg[ERRORE BOX]:" + kNotInTable + designation + ")) IS NOT IN THE TABLE; PLEASE SELECT A SECTION",
                       "focus:1"}));
  }
}

// Results that cannot be computed stop at the guard in the input errors'
// style: nothing is listed, nothing is written back.
TEST(TwoChannelRun, Guard) {
  const std::string huge(400, '9');
  struct Case {
    const char* name;
    Edits edits;
  };
  const Case cases[] = {
      // A VPL as thick as minus the web, or an HPL as minus the flange:
      // the box over the gap has a wall of no thickness.
      {"VplCancelsTheWeb", {{5, "80"}, {6, "-6"}}},
      {"HplCancelsTheFlange", {{3, "100"}, {4, "-8"}}},
      {"HplCancelsTheFlangeInDecimal", {{3, "100"}, {4, "-7.99999999999"}}},
      // Negative plates that take the whole area away.
      {"NoArea", {{3, "110"}, {4, "-10"}}},
      {"NegativeIx", {{5, "10"}, {6, "-1000"}}},
      {"BeyondTheLargestDouble", {{3, huge}, {4, "10"}}},
      {"TooLargeToRound", {{5, "1000000"}, {6, "100"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunWith(c.edits),
              (std::vector<std::string>{"show", "clear", std::string("msg[ERRORE BOX]:") + kCannotCompute}));
  }
}

// Sx and Sy divide by the distance to the farthest fibre where a plate
// reaches beyond the flanges' HPL or the webs' VPL.
TEST(TwoChannelRun, ModuliToTheFarthestFibre) {
  constexpr auto TwoChannel = SpecOf<TwoChannelProgram>;
  const ListedCase cases[] = {
      // A VPL 300 mm tall: 4712 / 15, not 4712 / 4.
      {"TallVpl", TwoChannel, {{5, "300"}, {6, "10"}}, {"Sx= 314cm^3", "Sy= 318cm^3"}},
      // An HPL 300 mm wide: 4743.455 / 15, not / 4.5.
      {"WideHpl", TwoChannel, {{3, "300"}, {4, "10"}}, {"Sx= 286cm^3", "Sy= 316cm^3"}},
      // An HPL a little wider than the pair: 410.12 / 5, not / 4.5.
      {"HplWiderThanThePair", TwoChannel, {{3, "100"}, {4, "10"}}, {"Sx= 124cm^3", "Sy= 82cm^3"}},
      // A plate without thickness does not count.
      {"TallVplWithoutThickness", TwoChannel, {{5, "300"}}, {"Sx= 53cm^3", "Sy= 54cm^3"}},
      // A thickness without width keeps the formulas' divisor.
      {"HplThicknessOnly", TwoChannel, {{4, "10"}}, {"Sx= 42cm^3", "Sy= 54cm^3"}},
      // An HPL of negative thickness: 142.624 / 4 to the flanges' faces,
      // not / 3.6.
      {"NegativeHpl", TwoChannel, {{3, "60"}, {4, "-4"}}, {"Sx= 36cm^3", "Sy= 51cm^3"}},
      // A gap of -300 mm puts the toes 15 cm out, the webs 10.5: 3180.455 /
      // 15, not / -10.5.
      {"NegativeGap", TwoChannel, {{2, "-300"}}, {"Sx= 53cm^3", "Sy= 212cm^3"}},
  };
  for (const ListedCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectListedLines(c);
  }
}

const std::string kFor = "WARNING!! NOT ACCEPTABLE DATA FOR ";

class TwoChannelWarnings : public ::testing::TestWithParam<ReportCase> {};

TEST_P(TwoChannelWarnings, ReportThenWarnings) {
  const ReportCase& c = GetParam();
  ExpectReport(RunWith(c.edits), c, "ATOT=", "J=");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwoChannelWarnings,
    ::testing::Values(
        ReportCase{"EmptyPlates", {{3, ""}, {4, ""}, {5, ""}, {6, ""}}, {"SECTION1:2UNP 8"}, {}},
        ReportCase{"HplOnly", {{3, "100"}, {4, "10"}}, {"SECTION1:2UNP 8+2PL 10* 1cm AS HPL"}, {}},
        ReportCase{"HplRatioExactly41", {{3, "410"}, {4, "10"}}, {}, {}},
        ReportCase{"HplRatio41InDecimal", {{3, "12.3"}, {4, "0.3"}}, {}, {}},
        ReportCase{"HplRatioOver41", {{3, "411"}, {4, "10"}}, {}, Warned("Veltra", {"WARNING!! B1/t1>41"})},
        ReportCase{"VplRatioOver41", {{5, "411"}, {6, "10"}}, {}, Warned("Veltra", {"WARNING!! B2/t2>41"})},
        ReportCase{"HplWidthWithoutThickness",
                   {{3, "100"}},
                   {"SECTION1:2UNP 8"},
                   Warned("Veltra", {kFor + "t1"})},
        ReportCase{"HplThicknessWithoutWidth",
                   {{4, "10"}},
                   {"SECTION1:2UNP 8+2PL 0* 1cm AS HPL"},
                   Warned("Veltra", {kFor + "B1"})},
        ReportCase{"VplWidthWithoutThickness", {{5, "100"}}, {"SECTION1:2UNP 8"}, Warned("Veltra", {kFor + "t2"})},
        ReportCase{"VplThicknessWithoutWidth",
                   {{6, "10"}},
                   {"SECTION1:2UNP 8+2PL 0* 1cm AS VPL"},
                   Warned("Veltra", {kFor + "B2"})},
        // The box says t1, the line T1.
        ReportCase{"NegativeHplThickness",
                   {{3, "100"}, {4, "-5"}},
                   {"SECTION1:2UNP 8+2PL 10*-0.5cm AS HPL"},
                   {"msg[Veltra]:" + kFor + "t1", "line:" + kFor + "T1"}},
        ReportCase{"NegativeVplSizes",
                   {{5, "-100"}, {6, "-5"}},
                   {"SECTION1:2UNP 8+2PL-10*-0.5cm AS VPL"},
                   Warned("Veltra", {kFor + "B2", kFor + "t2"})},
        // Several at once, each its own box and line, in order.
        ReportCase{"NegativeHplAndSlenderVpl",
                   {{2, "-20"}, {3, "-10"}, {4, "10"}, {5, "500"}, {6, "10"}},
                   {},
                   Warned("Veltra", {"WARNING!! B2/t2>41", kFor + "B1"})}),
    CaseName);

}  // namespace
}  // namespace veltra
