// RUN of Veltra6: the worked reports, the web plate's check and its
// correction, the description lines, the design warnings in order, the
// designation that is not in the table and the sections without properties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "one_profile.h"
#include "program_tables.h"
#include "twin_runs.h"

namespace veltra {
namespace {

using namespace program_test;
using namespace twin_test;

// Spec() returns the one-profile program under test.
constexpr auto Spec = SpecOf<OneProfileProgram>;

// Binds the spec, so each case gives only its edits.
std::vector<std::string> RunOf(const Edits& edits) { return twin_test::RunOf(Spec(), edits); }

// IPE200 with every plate. In this program, box 7 holds the web plate's width B4.
const Edits kExample = {{1, "IPE200"}, {3, "200"}, {4, "10"}, {5, "150"}, {6, "12"}, {7, "120"}, {8, "10"}};

// A single IPE140 lists 1IPE140, and its ATOT of 16.4 is half the twin programs' 32.8.
TEST(Veltra6Run, WorkedReports) {
  EXPECT_EQ(RunOf({}), Listed({"SECTION1:1IPE140", "Y= 7cm", "ATOT= 16.4cm^2", "Ix= 541cm^4", "Iy= 45cm^4",
                               "Sxtop= 77cm^3", "Sxbot= 77cm^3", "Sy= 12cm^3", "rx= 5.74cm", "ry= 1.65cm",
                               "Avx= 8.39cm^2", "Avy= 6.58cm^2", "Zx= 88cm^3", "Zy= 19cm^3", "J= 2.4cm^4"}));
  // Sy over TPL's half width, 10 cm, not over the flange tips at 5 cm: 1147 /
  // 10 lists 115 (229 over the flange tips).
  EXPECT_EQ(RunOf(kExample),
            Listed({"SECTION1:1IPE200+1PL 20* 1cm AS TPL", "+1PL 15* 1.2cm AS BPL+1PL 12* 1cm AS WPL", "Y= 11.44cm",
                    "ATOT= 78.5cm^2", "Ix= 6311cm^4", "Iy= 1147cm^4", "Sxtop= 587cm^3", "Sxbot= 551cm^3",
                    "Sy= 115cm^3", "rx= 8.97cm", "ry= 3.82cm", "Avx= 45.84cm^2", "Avy= 21.2cm^2", "Zx= 667cm^3",
                    "Zy= 215cm^3", "J= 26.2cm^4"}));
}

// The correction is H - 2·tf of the selected profile.
TEST(Veltra6Run, WebPlateHigherThanTheWeb) {
  const std::string message = "ERRORE!! B4<H-2tf ,PLEASE MODIFY VALUE OF B4 BEFORE RUN PROGRAM";
  // IPE200: 200 - 2·8.5 = 183.
  EXPECT_EQ(RunOf(With(kExample, {{7, "190"}})), Corrected(message, 7, " 183"));
  // The start texts' IPE140: 140 - 2·6.9 = 126.2.
  EXPECT_EQ(RunOf({{7, "130"}}), Corrected(message, 7, " 126.2"));
  // The limit passes, and so does what the check writes.
  EXPECT_EQ(ReportLines(Spec(), With(kExample, {{7, "183"}})).size(), 16u);
}

// B4 = 10000 mm is too high for every profile listed. The first run writes H - 2·tf, and the
// second run must accept that value and list the report.
TEST(Veltra6Run, ChecksAcceptTheirOwnCorrections) {
  for (const char* profile : {"IPE120", "IPE140", "IPE160", "IPE180", "IPE200", "IPE220", "IPE240", "IPE270", "IPE300",
                              "CIPE140-210", "CIPE180-460", "CIPE220-530", "CIPE240-360", "CIPE300-450"})
    EXPECT_TRUE(SettlesOnItsCorrections(Spec(), Texts(Spec(), {{1, profile}, {7, "10000"}}))) << profile;
}

// 1640 mm × -1 mm is -16.4 cm², which cancels IPE140's 16.4 cm² and leaves ATOT at 0.
TEST(Veltra6Run, SectionsWithoutProperties) {
  const Edits cases[] = {
      {{3, "1640"}, {4, "-1"}},         // ATOT = 0
      {{3, "99999999999"}, {4, "1"}},
      {{5, std::string(400, '9')}, {6, "1"}},
  };
  // Every case ends with the cannot-compute message.
  for (const Edits& edits : cases) EXPECT_EQ(RunOf(edits), CannotCompute());
}

// Without the check the flange width of 0 would divide Sy.
TEST(Veltra6Run, DesignationNotInTheTableStopsBeforeTheCheck) {
  // Lowercase, empty and spaced designations all miss the table.
  for (const char* d : {"ipe140", "", "IPE 140"}) {
    SCOPED_TRACE(d);
    // B4 = 50 mm passes its check anyway; only the designation is reported.
    EXPECT_EQ(RunOf({{1, d}, {7, "50"}}), NotInTable(d));
  }
}

class Veltra6Report : public ::testing::TestWithParam<ReportCase> {};

// Each case's run goes to ExpectReport together with the case itself.
TEST_P(Veltra6Report, DescriptionAndWarnings) { ExpectReport(RunOf(GetParam().edits), GetParam(), "Y=", "J="); }

// Unlike Veltra5, a thickness without its width here lists the 0 width part and also warns for B.
// 120/2 = 60 warns for B4, while 41/1 = 41 stays silent. A negative B2 warns as not acceptable and
// gives no ratio warning. t4 = 0 with B4 = 80 also warns as not acceptable.
INSTANTIATE_TEST_SUITE_P(
    Cases, Veltra6Report,
    ::testing::Values(
        ReportCase{"BplAndWplAbsent", {{3, "200"}, {4, "10"}}, {"SECTION1:1IPE140+1PL 20* 1cm AS TPL"}, {}},
        ReportCase{"WplAlone", {{7, "100"}, {8, "10"}}, {"SECTION1:1IPE140", "+1PL 10* 1cm AS WPL"}, {}},
        ReportCase{"ThicknessWithoutWidth",
                   {{4, "10"}},
                   {"SECTION1:1IPE140+1PL 0* 1cm AS TPL"},
                   Warned("Veltra", {"WARNING!! NOT ACCEPTABLE DATA FOR B1"})},
        ReportCase{"WidthWithoutThickness",
                   {{3, "200"}},
                   {"SECTION1:1IPE140"},
                   Warned("Veltra", {"WARNING!! NOT ACCEPTABLE DATA FOR t1"})},
        ReportCase{"WebPlateRatio60", {{7, "120"}, {8, "2"}}, {}, Warned("Veltra", {"WARNING!! B4/t4>41"})},
        ReportCase{"RatioOfExactly41", {{5, "41"}, {6, "1"}}, {}, {}},
        ReportCase{"RatioOf41Point1", {{5, "41.1"}, {6, "1"}}, {}, Warned("Veltra", {"WARNING!! B2/t2>41"})},
        ReportCase{"EveryNegative",
                   {{3, "-1"}, {4, "-1"}, {5, "-1"}, {6, "-1"}, {7, "-1"}, {8, "-1"}},
                   {},
                   Concat(Concat(Warned("Veltra", {"WARNING!! NOT ACCEPTABLE DATA FOR B1"}),
                                 {"msg[Veltra]:WARNING!! NOT ACCEPTABLE DATA FOR t1",
                                  "line:WARNING!! NOT ACCEPTABLE DATA FOR T1"}),
                          Warned("Veltra", {"WARNING!! NOT ACCEPTABLE DATA FOR B2", "WARNING!! NOT ACCEPTABLE DATA FOR t2",
                                            "WARNING!! NOT ACCEPTABLE DATA FOR B4",
                                            "WARNING!! NOT ACCEPTABLE DATA FOR t4"}))},
        ReportCase{"EveryKindInItsPlace",
                   {{3, "500"}, {4, "10"}, {5, "-20"}, {6, "2"}, {7, "80"}, {8, "0"}},
                   {},
                   Warned("Veltra", {"WARNING!! B1/t1>41", "WARNING!! NOT ACCEPTABLE DATA FOR B2",
                                     "WARNING!! NOT ACCEPTABLE DATA FOR t4"})},
        ReportCase{"ThicknessesWithoutWidths",
                   {{4, "10"}, {6, "10"}, {8, "10"}},
                   {"SECTION1:1IPE140+1PL 0* 1cm AS TPL", "+1PL 0* 1cm AS BPL+1PL 0* 1cm AS WPL"},
                   Warned("Veltra", {"WARNING!! NOT ACCEPTABLE DATA FOR B1", "WARNING!! NOT ACCEPTABLE DATA FOR B2",
                                     "WARNING!! NOT ACCEPTABLE DATA FOR B4"})}),
    CaseName);

}  // namespace
}  // namespace veltra
