// The elastic moduli of the IPE programs divide by the farthest fibre: the
// outer face of the flange or web plate the computation names (also when the
// plate is absent), the profiles themselves, and every present plate that
// reaches beyond them. A plate given by only one of its sizes is not there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "h_section.h"
#include "program_tables.h"
#include "three_ipe.h"
#include "two_ipe.h"

namespace veltra {
namespace {

using namespace program_test;

const ProgramSpec& TwoIpe() {
  static const ProgramSpec spec = TwoIpeProgram();
  return spec;
}
const ProgramSpec& ThreeIpe() {
  static const ProgramSpec spec = ThreeIpeProgram();
  return spec;
}
const ProgramSpec& HSection() {
  static const ProgramSpec spec = HSectionProgram();
  return spec;
}

struct ModulusCase {
  const char* name;
  const ProgramSpec& (*program)();
  Edits edits;
  std::vector<std::string> lines;  // the modulus lines as listed
};

void PrintTo(const ModulusCase& c, std::ostream* os) { *os << c.name; }

class IpeModuli : public testing::TestWithParam<ModulusCase> {};

TEST_P(IpeModuli, DivideByTheFarthestFibre) {
  const ModulusCase& c = GetParam();
  ExpectListedLines(c.program().run(Texts(c.program(), c.edits)), c.lines);
}

Edits With(Edits base, const Edits& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

// Veltra1 (designation Text1, D Text2, B1..t4 Text3..Text10), IPE140 and
// D = 73 at the start: SX over H/2 + t1 = 7, SY over D/2 + bf/2 + t2 = 7.3.
const Edits kTwoIpeExample = {{1, "IPE200"}, {2, "150"}, {3, "300"}, {4, "20"}, {5, "200"},
                              {6, "10"},     {7, "140"}, {8, "10"},  {9, "120"}, {10, "10"}};

// Veltra2 (designation Text2, D Text3, B1..t5 Text4..Text13), IPE140 and
// D = 146 at the start: SX over H/2 + t1 = 7, SY over D/2 + bf/2 + t2 = 10.95.
const Edits kThreeIpeEveryPlate = {{4, "300"}, {5, "10"},  {6, "140"},  {7, "10"},  {8, "120"},
                                   {9, "10"},  {10, "120"}, {11, "10"}, {12, "120"}, {13, "10"}};

// Veltra3 (IPE-SEC1 Text1, IPE-SEC2 Text2, B1..t4 Text3..Text10), two IPE140
// at the start: Sx over H1/2 + t1 = 7, Sy over X/2 + bf1/2 + t3 = 10.885.
const Edits kHSectionSecond = {{3, "500"}, {4, "10"}, {5, "130"}, {6, "12"},
                               {7, "120"}, {8, "10"}, {9, "100"}, {10, "12"}};
const Edits kHSectionThird = {{1, "IPE200"}, {2, "IPE160"}, {3, "400"}, {4, "12"}, {5, "100"},
                              {6, "12"},     {7, "200"},    {8, "10"},  {9, "150"}, {10, "10"}};

INSTANTIATE_TEST_SUITE_P(
    TwoIpe, IpeModuli,
    testing::Values(
        ModulusCase{"StartTexts", TwoIpe, {}, {"SX= 155CM^3", "SY= 72CM^3"}},
        ModulusCase{"WideFPLOfTheExample", TwoIpe, kTwoIpeExample, {"SX= 1710CM^3", "SY= 1484CM^3"}},  // SY over 15
        ModulusCase{"TallWPL1", TwoIpe, {{5, "200"}, {6, "10"}}, {"SX= 242CM^3", "SY= 357CM^3"}},  // SX over 10
        ModulusCase{"TallWPL2", TwoIpe, {{7, "200"}, {8, "10"}}, {"SX= 242CM^3", "SY= 178CM^3"}},
        ModulusCase{"TallWPL3", TwoIpe, {{9, "200"}, {10, "10"}}, {"SX= 242CM^3", "SY= 119CM^3"}},
        ModulusCase{"TallWPL1WithoutThickness", TwoIpe, {{5, "200"}}, {"SX= 155CM^3", "SY= 72CM^3"}},
        ModulusCase{"WideFPL", TwoIpe, {{3, "200"}, {4, "10"}}, {"SX= 417CM^3", "SY= 186CM^3"}},  // SY over 10
        ModulusCase{"ThickWPL2", TwoIpe, {{7, "100"}, {8, "40"}}, {"SX= 250CM^3", "SY= 432CM^3"}},  // over 7.885
        // The two WPL3 pass the vertical axis: |D/2 - tw/2 - t4/2| + t4/2 = 11.585.
        ModulusCase{"WPL3AcrossTheAxis", TwoIpe, {{9, "100"}, {10, "150"}}, {"SX= 512CM^3", "SY= 963CM^3"}},
        ModulusCase{"NarrowFPLKeepsTheOuterFaces", TwoIpe, {{3, "100"}, {4, "10"}}, {"SX= 276CM^3", "SY= 95CM^3"}},
        ModulusCase{"WPL1ThicknessWithoutHeight", TwoIpe, {{6, "10"}}, {"SX= 155CM^3", "SY= 63CM^3"}},  // over 8.3
        // A negative FPL thickness does not bring the fibre inside the profile.
        ModulusCase{"NegativeFPLThickness", TwoIpe, {{3, "100"}, {4, "-10"}}, {"SX= 34CM^3", "SY= 49CM^3"}}),
    [](const testing::TestParamInfo<ModulusCase>& i) { return std::string(i.param.name); });

INSTANTIATE_TEST_SUITE_P(
    ThreeIpe, IpeModuli,
    testing::Values(
        ModulusCase{"StartTexts", ThreeIpe, {}, {"SX= 232CM^3", "SY= 172CM^3"}},
        // FPL's half width, 15, passes the WPL1 face at 11.95.
        ModulusCase{"EveryPlate", ThreeIpe, kThreeIpeEveryPlate, {"SX= 791CM^3", "SY= 844CM^3"}},
        ModulusCase{"EveryPlateWithALowWPL1", ThreeIpe, With(kThreeIpeEveryPlate, {{6, "130"}}),
                    {"SX= 779CM^3", "SY= 826CM^3"}},
        ModulusCase{"EveryPlateWithAHighWPL2", ThreeIpe, With(kThreeIpeEveryPlate, {{8, "150"}}),
                    {"SX= 825CM^3", "SY= 870CM^3"}},
        ModulusCase{"EveryPlateWithHighWPL3AndWPL4", ThreeIpe, With(kThreeIpeEveryPlate, {{10, "150"}, {12, "141"}}),
                    {"SX= 847CM^3", "SY= 861CM^3"}},
        ModulusCase{"TallWPL1", ThreeIpe, {{6, "200"}, {7, "10"}}, {"SX= 296CM^3", "SY= 597CM^3"}},  // SX over 10
        ModulusCase{"TallWPL2", ThreeIpe, {{8, "200"}, {9, "10"}}, {"SX= 296CM^3", "SY= 408CM^3"}},
        ModulusCase{"TallWPL3", ThreeIpe, {{10, "200"}, {11, "10"}}, {"SX= 296CM^3", "SY= 330CM^3"}},
        ModulusCase{"TallWPL4", ThreeIpe, {{12, "200"}, {13, "10"}}, {"SX= 296CM^3", "SY= 174CM^3"}},
        ModulusCase{"WideFPL", ThreeIpe, {{4, "300"}, {5, "10"}}, {"SX= 625CM^3", "SY= 426CM^3"}},  // SY over 15
        ModulusCase{"ThickWPL2", ThreeIpe, {{8, "100"}, {9, "40"}}, {"SX= 327CM^3", "SY= 803CM^3"}},  // 11.535
        ModulusCase{"WPL3AcrossTheAxis", ThreeIpe, {{10, "100"}, {11, "200"}}, {"SX= 708CM^3", "SY= 1443CM^3"}},
        ModulusCase{"ThickWPL4", ThreeIpe, {{12, "100"}, {13, "120"}}, {"SX= 518CM^3", "SY= 1152CM^3"}},  // 12.235
        ModulusCase{"ThickWPL4WithoutHeight", ThreeIpe, {{13, "120"}}, {"SX= 232CM^3", "SY= 172CM^3"}},
        ModulusCase{"NarrowFPLKeepsTheOuterFaces", ThreeIpe, {{4, "200"}, {5, "10"}}, {"SX= 485CM^3", "SY= 294CM^3"}},
        // FPL of minus half the depth: the fibre stays at the profile's face.
        ModulusCase{"NegativeFPLThickness", ThreeIpe, {{4, "1"}, {5, "-70"}}, {"SX= 229CM^3", "SY= 172CM^3"}}),
    [](const testing::TestParamInfo<ModulusCase>& i) { return std::string(i.param.name); });

INSTANTIATE_TEST_SUITE_P(
    HSection, IpeModuli,
    testing::Values(
        ModulusCase{"StartTexts", HSection, {}, {"Sx= 161cm^3", "Sy= 216cm^3"}},
        ModulusCase{"WideHPL1OfTheSecondExample", HSection, kHSectionSecond, {"Sx= 909cm^3", "Sy= 1132cm^3"}},  // 25
        ModulusCase{"WideHPL1OfTheThirdExample", HSection, kHSectionThird, {"Sx= 1488cm^3", "Sy= 1406cm^3"}},  // 20
        // The turned IPE300's flanges stand 7.5 cm from the x axis, the
        // IPE120's flanges 6.
        ModulusCase{"TurnedProfileTallerThanTheUprightOnes", HSection, {{1, "IPE120"}, {2, "IPE300"}},
                    {"Sx= 165cm^3", "Sy= 789cm^3"}},
        ModulusCase{"ThickHPL2", HSection, {{5, "100"}, {6, "80"}}, {"Sx= 589cm^3", "Sy= 338cm^3"}},  // 8.235
        ModulusCase{"ThickHPL2WithoutWidth", HSection, {{6, "80"}}, {"Sx= 161cm^3", "Sy= 216cm^3"}},
        ModulusCase{"TallVPL1", HSection, {{7, "200"}, {8, "10"}}, {"Sx= 246cm^3", "Sy= 634cm^3"}},  // Sx over 10
        ModulusCase{"TallVPL2", HSection, {{9, "200"}, {10, "10"}}, {"Sx= 246cm^3", "Sy= 449cm^3"}},
        ModulusCase{"WideHPL1", HSection, {{3, "300"}, {4, "10"}}, {"Sx= 563cm^3", "Sy= 457cm^3"}},  // Sy over 15
        ModulusCase{"WideHPL2", HSection, {{5, "250"}, {6, "10"}}, {"Sx= 165cm^3", "Sy= 396cm^3"}},  // Sy over 12.5
        ModulusCase{"ThickVPL2", HSection, {{9, "100"}, {10, "40"}}, {"Sx= 256cm^3", "Sy= 839cm^3"}},  // 11.47
        ModulusCase{"ThickVPL2WithoutHeight", HSection, {{10, "40"}}, {"Sx= 161cm^3", "Sy= 216cm^3"}},
        ModulusCase{"NarrowHPL1KeepsTheOuterFaces", HSection, {{3, "200"}, {4, "10"}}, {"Sx= 423cm^3", "Sy= 338cm^3"}},
        // Negative plate thicknesses do not bring the fibre inside the profiles.
        ModulusCase{"NegativeHPL1Thickness", HSection, {{3, "10"}, {4, "-70"}}, {"Sx= 128cm^3", "Sy= 216cm^3"}},
        ModulusCase{"NegativeVPL1Thickness", HSection, {{7, "10"}, {8, "-10"}}, {"Sx= 161cm^3", "Sy= 196cm^3"}}),
    [](const testing::TestParamInfo<ModulusCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace veltra
