// RUN of the H-section program: the report, the fit of the two profiles that
// empties and hides RESULTS, the twenty warnings in their order, unknown
// designations and the guard for sections without properties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects.h"
#include "h_section.h"
#include "ipe_table.h"
#include "program_tables.h"

namespace veltra {
namespace {

using namespace program_test;

const ProgramSpec& Spec() {
  static const ProgramSpec spec = HSectionProgram();
  return spec;
}

std::vector<std::string> RunWith(const Edits& edits) { return Describe(Spec().run(Texts(Spec(), edits))); }

// A warning as the run gives it: its box titled "Veltra", then its line.
std::vector<std::string> Warned(const std::vector<std::string>& texts) { return program_test::Warned("Veltra", texts); }

const std::vector<std::string> kStartReport = {
    "SECTION1:2IPE 140+IPE 140", "ATOT= 49.2cm^2", "Ix= 1127cm^4",   "Iy= 2348cm^4",  "Sx= 161cm^3",
    "Sy= 216cm^3",               "rx= 4.79cm",     "ry= 6.91cm",     "Avx= 23.36cm^2", "Avy= 21.55cm^2",
    "Zx= 196cm^3",               "Zy= 326cm^3",    "J= 1008.1cm^4",
};

// Two IPE140 with HPL1 500*10, HPL2 130*12, VPL1 120*10, VPL2 100*12 (mm).
const Edits kSecondExample = {{3, "500"}, {4, "10"}, {5, "130"}, {6, "12"},
                              {7, "120"}, {8, "10"}, {9, "100"}, {10, "12"}};

const std::vector<std::string> kSecondReport = {
    "SECTION1:2IPE 140+IPE 140+2PL 50* 1cm AS HPL1",
    "+2PL 13* 1.2cm AS HPL2+2PL 12* 1cm AS VPL1",
    "+2PL 10* 1.2cm AS VPL2",
    "ATOT= 228.4cm^2",
    "Ix= 7274cm^4",
    "Iy= 28299cm^4",
    "Sx= 909cm^3",
    "Sy= 1132cm^3",
    "rx= 5.64cm",
    "ry= 11.13cm",
    "Avx= 132.69cm^2",
    "Avy= 61.55cm^2",
    "Zx= 1104cm^3",
    "Zy= 2144cm^3",
    "J= 4366.7cm^4",
};

TEST(Veltra3Run, StartTextsListThirteenLinesAndNoWarning) {
  EXPECT_EQ(RunWith({}), Concat({"show", "clear"}, AsLines(kStartReport)));
}

TEST(Veltra3Run, EveryPlatePairWithThreeWarnings) {
  EXPECT_EQ(RunWith(kSecondExample),
            Concat(Concat({"show", "clear"}, AsLines(kSecondReport)),
                   Warned({"WARNING!! B1/t1>41", "WARNING!!B2 IS GREATER THAN MAXIMUM ALLOWABLE",
                           "WARNING!! B3 IS SMALLER FROM MINIMUM REQUIRE"})));
}

TEST(Veltra3Run, TwoProfilesOfDifferentSizes) {
  EXPECT_EQ(RunWith({{1, "IPE200"}, {2, "IPE160"}, {3, "400"}, {4, "12"}, {5, "100"}, {6, "12"}, {7, "200"},
                     {8, "10"}, {9, "150"}, {10, "10"}}),
            Concat({"show", "clear"}, AsLines({
                                          "SECTION1:2IPE 200+IPE 160+2PL 40* 1.2cm AS HPL1",
                                          "+2PL 10* 1.2cm AS HPL2+2PL 20* 1cm AS VPL1",
                                          "+2PL 15* 1cm AS VPL2",
                                          "ATOT= 267.1cm^2",
                                          "Ix= 16662cm^4",
                                          "Iy= 28125cm^4",
                                          "Sx= 1488cm^3",
                                          "Sy= 1406cm^3",
                                          "rx= 7.9cm",
                                          "ry= 10.26cm",
                                          "Avx= 136.34cm^2",
                                          "Avy= 90.84cm^2",
                                          "Zx= 1819cm^3",
                                          "Zy= 2439cm^3",
                                          "J= 10039.2cm^4",
                                      })));
}

class Veltra3Report : public ::testing::TestWithParam<ReportCase> {};

// The description lines (before "ATOT=") and what follows the "J=" line.
TEST_P(Veltra3Report, DescriptionAndWarnings) {
  ExpectReport(RunWith(GetParam().edits), GetParam(), "ATOT=", "J=");
}

const std::string kMisfit =
    "ERRORE!! IPE-SEC1 NOT COMPATIBLE WITH IPE-SEC2;PLEASE SELECT A GREATER IPE-SECTION FOR IPE-SEC2 OR AN SMALLER FOR "
    "IPE-SEC1";

INSTANTIATE_TEST_SUITE_P(
    Cases, Veltra3Report,
    ::testing::Values(
        // The flanges of two IPE300 overlap around an IPE120: the report is
        // written, then emptied and hidden; no warning runs.
        ReportCase{"ProfilesThatDoNotFit",
                   {{1, "IPE300"}, {2, "IPE120"}, {3, "500"}, {4, "10"}, {10, "-5"}},
                   {"SECTION1:2IPE 300+IPE 120+2PL 50* 1cm AS HPL1", "+2PL 0*-0.5cm AS VPL2"},
                   {"msg[Veltra]:" + kMisfit, "clear", "hide", "focus:2"}},
        ReportCase{"IPE300AroundIPE120",
                   {{1, "IPE300"}, {2, "IPE120"}},
                   {"SECTION1:2IPE 300+IPE 120"},
                   {"msg[Veltra]:" + kMisfit, "clear", "hide", "focus:2"}},
        ReportCase{"OnlyVPL1StandsOnTheSecondLine",
                   {{7, "130"}, {8, "10"}},
                   {"SECTION1:2IPE 140+IPE 140", "+2PL 13* 1cm AS VPL1"},
                   {}},
        ReportCase{"OnlyVPL2HasTheThirdLine",
                   {{9, "100"}, {10, "10"}},
                   {"SECTION1:2IPE 140+IPE 140", "+2PL 10* 1cm AS VPL2"},
                   {}},
        ReportCase{"HPL1WidthWithoutThickness",
                   {{3, "300"}},
                   {"SECTION1:2IPE 140+IPE 140"},
                   Warned({"WARNING!! NOT ACCEPTABLE DATA FOR t1"})},
        // The box says t1, the list T1; then B1 = 0 is narrower than the gap.
        ReportCase{"NegativeHPL1Thickness",
                   {{4, "-10"}},
                   {"SECTION1:2IPE 140+IPE 140+2PL 0*-1cm AS HPL1"},
                   {"msg[Veltra]:WARNING!! NOT ACCEPTABLE DATA FOR t1", "line:WARNING!! NOT ACCEPTABLE DATA FOR T1",
                    "msg[Veltra]:WARNING!!B1 IS SMALLER THAN MINIMUM REQUIRE",
                    "line:WARNING!!B1 IS SMALLER THAN MINIMUM REQUIRE"}},
        ReportCase{"NegativeVPL2Thickness", {{10, "-5"}}, {}, Warned({"WARNING!! NOT ACCEPTABLE DATA FOR t4"})},
        ReportCase{"VPL2WidthWithoutThickness",
                   {{9, "130"}},
                   {"SECTION1:2IPE 140+IPE 140"},
                   Warned({"WARNING!! NOT ACCEPTABLE DATA FOR t4", "WARNING!!B4 IS GREATER THAN MAXIMUM ALLOWABLE"})},
        ReportCase{"RatioOfExactly41Passes", {{3, "410"}, {4, "10"}}, {}, {}},
        ReportCase{"EveryRatioTooHigh",
                   {{3, "420"}, {4, "10"}, {5, "84"}, {6, "2"}, {7, "126.2"}, {8, "3"}, {9, "124"}, {10, "3"}},
                   {},
                   Warned({"WARNING!! B1/t1>41", "WARNING!! B2/t2>41", "WARNING!! B3/t3>41", "WARNING!! B4/t4>41"})},
        ReportCase{"EveryNegativeValue",
                   {{3, "-10"}, {4, "-1"}, {5, "-10"}, {6, "-1"}, {7, "-10"}, {8, "-1"}, {9, "-10"}, {10, "-1"}},
                   {},
                   {"msg[Veltra]:WARNING!! NOT ACCEPTABLE DATA FOR B1", "line:WARNING!! NOT ACCEPTABLE DATA FOR B1",
                    "msg[Veltra]:WARNING!! NOT ACCEPTABLE DATA FOR t1", "line:WARNING!! NOT ACCEPTABLE DATA FOR T1",
                    "msg[Veltra]:WARNING!! NOT ACCEPTABLE DATA FOR B2", "line:WARNING!! NOT ACCEPTABLE DATA FOR B2",
                    "msg[Veltra]:WARNING!! NOT ACCEPTABLE DATA FOR t2", "line:WARNING!! NOT ACCEPTABLE DATA FOR t2",
                    "msg[Veltra]:WARNING!! NOT ACCEPTABLE DATA FOR B3", "line:WARNING!! NOT ACCEPTABLE DATA FOR B3",
                    "msg[Veltra]:WARNING!! NOT ACCEPTABLE DATA FOR t3", "line:WARNING!! NOT ACCEPTABLE DATA FOR t3",
                    "msg[Veltra]:WARNING!! NOT ACCEPTABLE DATA FOR B4", "line:WARNING!! NOT ACCEPTABLE DATA FOR B4",
                    "msg[Veltra]:WARNING!! NOT ACCEPTABLE DATA FOR t4", "line:WARNING!! NOT ACCEPTABLE DATA FOR t4",
                    "msg[Veltra]:WARNING!!B1 IS SMALLER THAN MINIMUM REQUIRE",
                    "line:WARNING!!B1 IS SMALLER THAN MINIMUM REQUIRE",
                    "msg[Veltra]:WARNING!! B3 IS SMALLER FROM MINIMUM REQUIRE",
                    "line:WARNING!! B3 IS SMALLER FROM MINIMUM REQUIRE"}},
        ReportCase{"EveryWidthWithoutThickness",
                   {{3, "100"}, {5, "100"}, {7, "100"}, {9, "100"}},
                   {"SECTION1:2IPE 140+IPE 140"},
                   Warned({"WARNING!! NOT ACCEPTABLE DATA FOR t1", "WARNING!! NOT ACCEPTABLE DATA FOR t2",
                           "WARNING!! NOT ACCEPTABLE DATA FOR t3", "WARNING!! NOT ACCEPTABLE DATA FOR t4"})},
        // Plates at the limits of rows 17 to 20, typed as the limits are in
        // millimetres: X - bf1 = 71.7 and the clear depths 126.2.
        ReportCase{"PlatesAtTheirLimits",
                   {{3, "71.7"}, {4, "10"}, {5, "126.2"}, {6, "10"}, {7, "126.2"}, {8, "10"}, {9, "126.2"}, {10, "10"}},
                   {},
                   {}},
        ReportCase{"PlatesJustBeyondTheirLimits",
                   {{3, "71.6"}, {4, "10"}, {5, "126.3"}, {6, "10"}, {7, "126.1"}, {8, "10"}, {9, "126.3"}, {10, "10"}},
                   {},
                   Warned({"WARNING!!B1 IS SMALLER THAN MINIMUM REQUIRE", "WARNING!!B2 IS GREATER THAN MAXIMUM ALLOWABLE",
                           "WARNING!! B3 IS SMALLER FROM MINIMUM REQUIRE",
                           "WARNING!!B4 IS GREATER THAN MAXIMUM ALLOWABLE"})},
        ReportCase{"SectionNameLeadsTheDescription", {{11, "COLUMN C3"}}, {"COLUMN C3:2IPE 140+IPE 140"}, {}},
        ReportCase{"DeepTurnedProfile", {{2, "IPE300"}}, {"SECTION1:2IPE 140+IPE 300"}, {}}),
    CaseName);

TEST(Veltra3Run, SecondRunRepeatsTheFirst) {
  Boxes in = Texts(Spec(), kSecondExample);
  EXPECT_EQ(Spec().run(in), Spec().run(in));
}

// A designation outside the table stops the run before anything is
// computed, in the order of the program's other input error: the message
// titled "Veltra", RESULTS emptied and hidden, then the focus on the first
// box whose designation is unknown.
TEST(Veltra3Run, UnknownDesignationStopsBeforeComputing) {
  auto stopped = [](const std::string& designation, int box) {
    return std::vector<std::string>{"show", "clear", "msg[Veltra]:" + NotInTableMessage(designation), "clear",
                                    "hide", "focus:" + std::to_string(box)};
  };
  EXPECT_EQ(RunWith({{1, "ipe140"}}), stopped("ipe140", 1));
  EXPECT_EQ(RunWith({{2, "IPE140 "}}), stopped("IPE140 ", 2));
  EXPECT_EQ(RunWith({{1, ""}, {2, "IPE 160"}}), stopped("", 1));
  EXPECT_EQ(RunWith({{2, "CIPE140-210"}}), stopped("CIPE140-210", 2));
}

// Properties that cannot be listed end the run with the shared message in
// the program's style.
TEST(Veltra3Run, SectionsWithoutPropertiesStopAtTheGuard) {
  const std::vector<std::string> stopped = {"show", "clear", std::string("msg[Veltra]:") + kCannotCompute, "clear",
                                            "hide"};
  // A plate so wide that Iy leaves the range of a listed value.
  EXPECT_EQ(RunWith({{3, "999999999"}, {4, "10"}}), stopped);
  // A negative HPL2 thickness makes Iy negative while ATOT stays positive: no ry.
  EXPECT_EQ(RunWith({{5, "1000"}, {6, "-1"}}), stopped);
  // Plates that cancel a wall of the closed cells: no torsion constant.
  EXPECT_EQ(RunWith({{10, "-4.7"}}), stopped);              // IPE-SEC1 web 0.47 with VPL2
  EXPECT_EQ(RunWith({{10, "-4.7"}, {8, "10"}}), stopped);   // ... also with VPL1
  EXPECT_EQ(RunWith({{6, "-2.35"}}), stopped);              // IPE-SEC2 web with two HPL2
  EXPECT_EQ(RunWith({{4, "-6.9"}}), stopped);               // IPE-SEC1 flange with HPL1
}

}  // namespace
}  // namespace veltra
