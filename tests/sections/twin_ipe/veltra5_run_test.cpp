// RUN of Veltra5: the worked reports, the input checks and their corrections,
// the description lines, the design warnings in order, the designation that
// is not in the table and the sections without properties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_tables.h"
#include "twin_base_plate.h"
#include "twin_runs.h"

namespace veltra {
namespace {

using namespace program_test;
using namespace twin_test;

// Spec() returns the base-plate program under test.
constexpr auto Spec = SpecOf<TwinBasePlateProgram>;

// Binds the spec, so each case below gives only its edits.
std::vector<std::string> RunOf(const Edits& edits) { return twin_test::RunOf(Spec(), edits); }

// IPE200 with webs 200 mm apart and every plate given. The first input check case starts from it
// and changes only B2.
const Edits kExample = {{1, "IPE200"}, {12, "200"}, {3, "300"}, {4, "20"}, {5, "250"}, {6, "10"}, {7, "150"}, {8, "10"}};

// Boxes are read in millimetres and listed in centimetres: B1 300 and t1 20 list "30* 2cm". With
// three plates, the description runs over two lines.
TEST(Veltra5Run, WorkedReports) {
  EXPECT_EQ(RunOf({}), Listed({"SECTION1:2IPE140", "Y= 7cm", "ATOT= 32.8cm^2", "Ix= 1082cm^4", "Iy= 527cm^4",
                               "Sxtop= 155cm^3", "Sxbot= 155cm^3", "Sy= 72cm^3", "rx= 5.74cm", "ry= 4.01cm",
                               "Avx= 16.78cm^2", "Avy= 13.16cm^2", "Zx= 177cm^3", "Zy= 120cm^3", "J= 519.1cm^4"}));
  // TPL's half width, 15 cm, is no farther out than the flange tips: Sy stays.
  EXPECT_EQ(RunOf(kExample),
            Listed({"SECTION1:2IPE200+1PL 30* 2cm AS TPL", "+1PL 25* 1cm AS BPL+2PL 15* 1cm AS WPL", "Y= 13.31cm",
                    "ATOT= 172cm^2", "Ix= 13562cm^4", "Iy= 15275cm^4", "Sxtop= 1400cm^3", "Sxbot= 1019cm^3",
                    "Sy= 1018cm^3", "rx= 8.88cm", "ry= 9.42cm", "Avx= 99.17cm^2", "Avy= 47.4cm^2", "Zx= 1597cm^3",
                    "Zy= 1500cm^3", "J= 14727.1cm^4"}));
}

// Each bad input writes one corrected value, focuses its box and lists no report. The worked
// values: 73 is bf of IPE140, and 77 is D 150 - bf 73. A B1 of -300 with the start D gives 73 - 73
// = 0. 100 is D 200 - bf 100 of IPE200, and 126.2 is H 140 - 2·6.9.
TEST(Veltra5Run, InputChecksCorrectOneBoxAndStop) {
  struct Case {
    const char* name;
    Edits edits;
    std::vector<std::string> effects;
  };
  // Shared by every case whose D check speaks first.
  const std::string d = "ERRORE!! D<bf , PLEASE MODIFY VALUE OF D BEFORE RUN PROGRAM";
  const Case cases[] = {
      {"WebsCloserThanTheFlanges", {{12, "72"}}, Corrected(d, 12, " 73")},
      {"TplNarrowerThanTheGap", {{12, "150"}, {3, "50"}},
       Corrected("ERRORE!! B1<D-bf ,PLEASE MODIFY VALUE OF B1 BEFORE RUN PROGRAM", 3, " 77")},
      {"NegativeTpl", {{3, "-300"}, {5, "-1"}},
       Corrected("ERRORE!! B1<D-bf ,PLEASE MODIFY VALUE OF B1 BEFORE RUN PROGRAM", 3, " 0")},
      {"BplNarrowerThanTheGap", With(kExample, {{5, "90"}}),
       Corrected("ERRORE!! B2<D-bf ,PLEASE MODIFY VALUE OF B2 BEFORE RUN PROGRAM", 5, " 100")},
      {"WplHigherThanTheWeb", {{7, "130"}},
       Corrected("ERRORE!! B4<H-2tf ,PLEASE MODIFY VALUE OF B4 BEFORE RUN PROGRAM", 7, " 126.2")},
      {"FirstCheckOnly", {{12, "72"}, {3, "10"}}, Corrected(d, 12, " 73")},
      {"CheckBeforeTheGuard", {{12, "72"}, {8, "-4.7"}}, Corrected(d, 12, " 73")},
      {"CorrectionRoundedToSixDecimals", {{1, "IPE120"}, {12, "65"}, {5, "0.5"}},
       Corrected("ERRORE!! B2<D-bf ,PLEASE MODIFY VALUE OF B2 BEFORE RUN PROGRAM", 5, " 1")},
  };
  // Each case is traced by name, so a failure shows which input produced the wrong effects.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunOf(c.edits), c.effects);
  }
  // The limits pass: D equal to bf, B1 and B2 equal to D - bf, B3 equal to H - 2·tf.
  EXPECT_EQ(ReportLines(Spec(), {{12, "73"}, {7, "126.2"}, {8, "10"}}).size(), 16u);
  // D 150 with B1 and B2 both at 150 - 73 = 77 passes. The 16 lines are two description lines and
  // fourteen properties.
  EXPECT_EQ(ReportLines(Spec(), {{12, "150"}, {3, "77"}, {4, "10"}, {5, "77"}, {6, "10"}}).size(), 16u);
}

// D runs from 60.0 to 400.x mm with tenths from mm % 7, across five profiles. The B1 and B2 of 1
// and the B4 of 10000 each fail a check. Each correction is written back until a run writes
// nothing, at most five rounds.
TEST(Veltra5Run, ChecksAcceptTheirOwnCorrections) {
  for (const char* profile : {"IPE120", "IPE160", "IPE240", "CIPE160-430", "CIPE270-605"}) {
    for (int mm = 60; mm <= 400; mm += 1) {
      const std::string D = std::to_string(mm) + "." + std::to_string(mm % 7);
      EXPECT_TRUE(SettlesOnItsCorrections(Spec(), Texts(Spec(), {{1, profile}, {12, D}, {3, "1"}, {5, "1"}, {7, "10000"}})))
          << profile << " D " << D;
    }
  }
}

// Each case ends with the cannot-compute message and no report.
TEST(Veltra5Run, SectionsWithoutProperties) {
  const std::string huge(400, '9');
  const Edits cases[] = {
      {{8, "-4.7"}},                // tw + t3 = 0: the webs' walls vanish
      {{4, "-6.9"}},                // tf + t1 = 0
      {{6, "-6.9"}},                // tf + t2 = 0
      {{12, huge}, {3, "100"}},     // B1 would be corrected to an infinite width
      {{12, huge}},
      {{3, "99999999999"}, {4, "1"}},
  };
  // The cases are untraced; a failure names only the expectation.
  for (const Edits& edits : cases) EXPECT_EQ(RunOf(edits), CannotCompute());
}

// B4 = 50 mm is also given, but the designation's message comes out, not anything about the plate.
TEST(Veltra5Run, DesignationNotInTheTableStopsBeforeAnyCheck) {
  for (const char* d : {"ipe140", "", "CIPE200-280 "}) {
    SCOPED_TRACE(d);
    // NotInTable repeats the designation exactly as typed, trailing space included.
    EXPECT_EQ(RunOf({{1, d}, {7, "50"}}), NotInTable(d));
  }
}

class Veltra5Report : public ::testing::TestWithParam<ReportCase> {};

// Each case's run goes to ExpectReport together with the case itself.
TEST_P(Veltra5Report, DescriptionAndWarnings) { ExpectReport(RunOf(GetParam().edits), GetParam(), "Y=", "J="); }

INSTANTIATE_TEST_SUITE_P(
    Cases, Veltra5Report,
    ::testing::Values(
        ReportCase{"BplAlone", {{5, "250"}, {6, "10"}}, {"SECTION1:2IPE140", "+1PL 25* 1cm AS BPL"}, {}},
        ReportCase{"WplAlone", {{7, "100"}, {8, "10"}}, {"SECTION1:2IPE140", "+2PL 10* 1cm AS WPL"}, {}},
        ReportCase{"TplAlone", {{3, "300"}, {4, "20"}}, {"SECTION1:2IPE140+1PL 30* 2cm AS TPL"}, {}},
        ReportCase{"ThicknessWithoutWidth", {{6, "10"}}, {"SECTION1:2IPE140", "+1PL 0* 1cm AS BPL"}, {}},
        ReportCase{"WidthsWithoutThickness",
                   {{3, "300"}, {5, "300"}, {7, "100"}},
                   {"SECTION1:2IPE140"},
                   Warned("Veltra", {"WARNING!! NOT ACCEPTABLE DATA FOR t1", "WARNING!! NOT ACCEPTABLE DATA FOR t2",
                                     "WARNING!! NOT ACCEPTABLE DATA FOR t4"})},
        ReportCase{"WplRatio50", {{7, "100"}, {8, "2"}}, {}, Warned("Veltra", {"WARNING!! B4/t4>41"})},
        ReportCase{"RatioOfExactly41", {{3, "410"}, {4, "10"}}, {}, {}},
        ReportCase{"RatioOf41Point1", {{3, "411"}, {4, "10"}}, {}, Warned("Veltra", {"WARNING!! B1/t1>41"})},
        ReportCase{"EachRatio",
                   {{3, "500"}, {4, "10"}, {5, "500"}, {6, "10"}, {7, "100"}, {8, "2"}},
                   {},
                   Warned("Veltra", {"WARNING!! B1/t1>41", "WARNING!! B2/t2>41", "WARNING!! B4/t4>41"})},
        ReportCase{"EveryNegative",
                   {{4, "-1"}, {6, "-1"}, {7, "-1"}, {8, "-1"}},
                   {},
                   Concat({"msg[Veltra]:WARNING!! NOT ACCEPTABLE DATA FOR t1",
                           "line:WARNING!! NOT ACCEPTABLE DATA FOR T1"},
                          Warned("Veltra", {"WARNING!! NOT ACCEPTABLE DATA FOR t2", "WARNING!! NOT ACCEPTABLE DATA FOR B4",
                                            "WARNING!! NOT ACCEPTABLE DATA FOR t4"}))}),
    CaseName);

}  // namespace
}  // namespace veltra
