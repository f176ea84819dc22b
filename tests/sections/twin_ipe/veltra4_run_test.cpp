// RUN of Veltra4: the worked reports, the input checks and the corrections
// they write back, the description lines, the design warnings in order, the
// designation that is not in the table and the sections without properties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numbers.h"
#include "program_tables.h"
#include "twin_runs.h"
#include "twin_inner_plate.h"

namespace veltra {
namespace {

using namespace program_test;
using namespace twin_test;

constexpr auto Spec = SpecOf<TwinInnerPlateProgram>;

std::vector<std::string> RunOf(const Edits& edits) { return twin_test::RunOf(Spec(), edits); }

const std::vector<std::string> kDefaultProperties = {
    "Y= 7cm",         "ATOT= 32.8cm^2", "Ix= 1082cm^4",     "Iy= 527cm^4",     "Sxtop= 155cm^3",
    "Sxbot= 155cm^3", "Sy= 72cm^3",     "rx= 5.74cm",       "ry= 4.01cm",      "Avx= 16.78cm^2",
    "Avy= 13.16cm^2", "Zx= 177cm^3",    "Zy= 120cm^3",      "J= 519.1cm^4",
};

const Edits kSecondExample = {{12, "200"}, {3, "300"}, {4, "12"}, {5, "150"}, {6, "10"},
                              {7, "50"},   {8, "10"},  {9, "100"}, {10, "10"}};

TEST(Veltra4Run, Defaults) {
  EXPECT_EQ(RunOf({}), Listed(Concat({"SECTION1:2IPE140"}, kDefaultProperties)));
}

// Sy reaches the outer edge of BPL2, 15.235 cm from the axis, not the flange
// tips at 13.65: 10300 / 15.235 lists 676 (755 over the flange tips).
TEST(Veltra4Run, EveryPlate) {
  EXPECT_EQ(RunOf(kSecondExample),
            Listed({"SECTION1:2IPE140+1PL 30* 1.2cm AS TPL", "+1PL 15* 1cm AS BPL1+2PL 5* 1cm AS BPL2",
                    "+2PL 10* 1cm AS WPL", "Y= 8.13cm", "ATOT= 113.8cm^2", "Ix= 4034cm^4", "Iy= 10300cm^4",
                    "Sxtop= 570cm^3", "Sxbot= 496cm^3", "Sy= 676cm^3", "rx= 5.95cm", "ry= 9.51cm",
                    "Avx= 67.61cm^2", "Avy= 29.83cm^2", "Zx= 693cm^3", "Zy= 1009cm^3", "J= 7568.1cm^4"}));
}

TEST(Veltra4Run, InputChecksCorrectOneBoxAndStop) {
  struct Case {
    const char* name;
    Edits edits;
    std::vector<std::string> effects;
  };
  const Case cases[] = {
      {"WebsCloserThanTheFlanges", {{12, "72"}},
       Corrected("ERRORE!! D<bf , PLEASE MODIFY VALUE OF D BEFORE RUN PROGRAM", 12, " 73")},
      {"NegativeD", {{12, "-5"}}, Corrected("ERRORE!! D<bf , PLEASE MODIFY VALUE OF D BEFORE RUN PROGRAM", 12, " 73")},
      {"Bpl1WiderThanTheGap", {{12, "100"}, {5, "96"}},
       Corrected("ERRORE!! B2>D-tw ,PLEASE MODIFY VALUE OF B2 BEFORE RUN PROGRAM", 5, " 95.3")},
      {"TplNarrowerThanTheGap", {{12, "150"}, {3, "50"}},
       Corrected("ERRORE!! B1<D-bf ,PLEASE MODIFY VALUE OF B1 BEFORE RUN PROGRAM", 3, " 77")},
      {"NegativeTpl", {{3, "-10"}}, Corrected("ERRORE!! B1<D-bf ,PLEASE MODIFY VALUE OF B1 BEFORE RUN PROGRAM", 3, " 0")},
      {"Bpl1NarrowerThanTheGap", With(kSecondExample, {{5, "100"}}),
       Corrected("ERRORE!! B2<D-bf ,PLEASE MODIFY VALUE OF B2 BEFORE RUN PROGRAM", 5, " 127")},
      {"WplHigherThanTheWeb", {{9, "130"}},
       Corrected("ERRORE!! B4<H-2tf ,PLEASE MODIFY VALUE OF B4 BEFORE RUN PROGRAM", 9, " 126.2")},
      // One chain: only the first check that holds speaks.
      {"FirstCheckOnly", {{12, "72"}, {3, "10"}, {5, "10"}, {9, "200"}},
       Corrected("ERRORE!! D<bf , PLEASE MODIFY VALUE OF D BEFORE RUN PROGRAM", 12, " 73")},
      // The checks come before the guard: D too small with a web cancelled
      // by its plate still asks for D.
      {"CheckBeforeTheGuard", {{12, "72"}, {10, "-4.7"}},
       Corrected("ERRORE!! D<bf , PLEASE MODIFY VALUE OF D BEFORE RUN PROGRAM", 12, " 73")},
      // 10 · (6.5 - 6.4) is 0.999999999999996 in binary; the box gets 1.
      {"CorrectionRoundedToSixDecimals", {{1, "IPE120"}, {12, "65"}, {3, "0.5"}},
       Corrected("ERRORE!! B1<D-bf ,PLEASE MODIFY VALUE OF B1 BEFORE RUN PROGRAM", 3, " 1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunOf(c.edits), c.effects);
  }
}

// A value the checks write back passes them on the next run, whatever D and
// the profile: the limits are tested with the shared tolerance.
TEST(Veltra4Run, ChecksAcceptTheirOwnCorrections) {
  for (const char* profile : {"IPE120", "IPE140", "IPE220", "IPE270", "CIPE140-410", "CIPE220-330", "CIPE300-650"}) {
    for (int mm = 60; mm <= 400; mm += 1) {
      const std::string D = std::to_string(mm) + "." + std::to_string(mm % 10);
      // B1 becomes D - bf, B2 D - tw then D - bf... as written, B4 H - 2·tf.
      EXPECT_TRUE(SettlesOnItsCorrections(
          Spec(), Texts(Spec(), {{1, profile}, {12, D}, {3, "1"}, {5, "10000"}, {9, "10000"}})))
          << profile << " D " << D;
    }
  }
}

TEST(Veltra4Run, SizeBeyondTheLargestDoubleStopsAtTheGuard) {
  const std::string huge(400, '9');
  // B1 < D - bf would ask for an infinite B1: nothing is written.
  EXPECT_EQ(RunOf({{12, huge}, {3, "100"}}), CannotCompute());
  EXPECT_EQ(RunOf({{12, huge}}), CannotCompute());
  // A finite correction is written as ever.
  EXPECT_EQ(RunOf({{12, "-" + huge}}),
            Corrected("ERRORE!! D<bf , PLEASE MODIFY VALUE OF D BEFORE RUN PROGRAM", 12, " 73"));
}

TEST(Veltra4Run, SectionsWithoutProperties) {
  struct Case {
    const char* name;
    Edits edits;
  };
  const Case cases[] = {
      {"WebCancelledByItsPlate", {{10, "-4.7"}}},    // tw + t4 = 0
      {"TopFlangeCancelledByTpl", {{4, "-6.9"}}},    // tf + t1 = 0
      {"BottomFlangeCancelledByBpl1", {{6, "-6.9"}}},  // tf + t2 = 0
      {"NoArea", {{9, "100"}, {10, "-16.4"}}},        // ATOT = 0
      {"Overflow", {{7, "99999999999"}, {8, "1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunOf(c.edits), CannotCompute());
  }
}

TEST(Veltra4Run, DesignationNotInTheTableStopsBeforeAnyCheck) {
  for (const char* d : {"ipe140", "IPE140 ", "", "CIPE140 210", "IPE100"}) {
    SCOPED_TRACE(d);
    // D too small too: the designation is reported, not D.
    EXPECT_EQ(RunOf({{1, d}, {12, "-5"}}), NotInTable(d));
  }
}

TEST(Veltra4Run, CastellatedProfile) {
  std::vector<std::string> lines = ReportLines(Spec(), {{1, "CIPE300-650"}, {12, "150"}});
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[0], "SECTION1:2CIPE300-650");
  EXPECT_EQ(lines[1], "Y= 32.5cm");
  EXPECT_EQ(lines[2], "ATOT= 82.46cm^2");
  EXPECT_EQ(lines[3], "Ix= 80204cm^4");
}

class Veltra4Report : public ::testing::TestWithParam<ReportCase> {};

TEST_P(Veltra4Report, DescriptionAndWarnings) {
  ExpectReport(RunOf(GetParam().edits), GetParam(), "Y=", "J=");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Veltra4Report,
    ::testing::Values(
        ReportCase{"Bpl1Alone", {{12, "200"}, {5, "150"}, {6, "10"}}, {"SECTION1:2IPE140", "+1PL 15* 1cm AS BPL1"}, {}},
        ReportCase{"Bpl2Alone", {{7, "50"}, {8, "10"}}, {"SECTION1:2IPE140", "+2PL 5* 1cm AS BPL2"}, {}},
        ReportCase{"WplAlone", {{9, "100"}, {10, "10"}}, {"SECTION1:2IPE140", "+2PL 10* 1cm AS WPL"}, {}},
        ReportCase{"TplAndWpl",
                   {{12, "200"}, {3, "300"}, {4, "12"}, {9, "100"}, {10, "10"}},
                   {"SECTION1:2IPE140+1PL 30* 1.2cm AS TPL", "+2PL 10* 1cm AS WPL"},
                   {}},
        ReportCase{"NameAndDesignationAsTyped", {{11, " GIRDER  7 "}}, {" GIRDER  7 :2IPE140"}, {}},
        // A thickness without its width: the part with a width of 0, no warning.
        ReportCase{"ThicknessWithoutWidth", {{8, "10"}}, {"SECTION1:2IPE140", "+2PL 0* 1cm AS BPL2"}, {}},
        // A width without its thickness: no part, a warning.
        ReportCase{"WidthsWithoutThickness",
                   {{12, "200"}, {3, "300"}, {5, "150"}, {7, "50"}, {9, "100"}},
                   {"SECTION1:2IPE140"},
                   Warned("Veltra", {"WARNING!! NOT ACCEPTABLE DATA FOR t1", "WARNING!! NOT ACCEPTABLE DATA FOR t2",
                                     "WARNING!! NOT ACCEPTABLE DATA FOR t3", "WARNING!! NOT ACCEPTABLE DATA FOR t4"})},
        ReportCase{"RatioOfExactly41", {{7, "41"}, {8, "1"}}, {}, {}},
        ReportCase{"TypedRatioOf41", {{7, "12.3"}, {8, "0.3"}}, {}, {}},
        ReportCase{"RatioOf41Point1", {{7, "41.1"}, {8, "1"}}, {}, Warned("Veltra", {"WARNING!! B3/t3>41"})},
        ReportCase{"EachRatio",
                   {{12, "200"}, {3, "500"}, {4, "10"}, {5, "190"}, {6, "2"}, {7, "100"}, {8, "2"}, {9, "120"}, {10, "2"}},
                   {},
                   Warned("Veltra", {"WARNING!! B1/t1>41", "WARNING!! B2/t2>41", "WARNING!! B3/t3>41",
                                     "WARNING!! B4/t4>41"})},
        ReportCase{"EveryNegative",
                   {{4, "-1"}, {6, "-1"}, {7, "-1"}, {8, "-1"}, {9, "-1"}, {10, "-1"}},
                   {},
                   Concat(Concat({"msg[Veltra]:WARNING!! NOT ACCEPTABLE DATA FOR t1",
                                  "line:WARNING!! NOT ACCEPTABLE DATA FOR T1"},
                                 Warned("Veltra", {"WARNING!! NOT ACCEPTABLE DATA FOR t2",
                                                   "WARNING!! NOT ACCEPTABLE DATA FOR B3",
                                                   "WARNING!! NOT ACCEPTABLE DATA FOR t3",
                                                   "WARNING!! NOT ACCEPTABLE DATA FOR B4"})),
                          Warned("Veltra", {"WARNING!! NOT ACCEPTABLE DATA FOR t4"}))},
        ReportCase{"EveryKindInItsPlace",
                   {{12, "200"}, {3, "500"}, {4, "10"}, {5, "150"}, {7, "-10"}, {8, "1"}, {9, "100"}},
                   {},
                   Warned("Veltra", {"WARNING!! B1/t1>41", "WARNING!! NOT ACCEPTABLE DATA FOR B3",
                                     "WARNING!! NOT ACCEPTABLE DATA FOR t2", "WARNING!! NOT ACCEPTABLE DATA FOR t4"})}),
    CaseName);

}  // namespace
}  // namespace veltra
