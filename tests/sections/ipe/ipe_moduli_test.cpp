// The elastic moduli of the IPE programs divide by the larger of the outer
// face the computation names (also when the plate is absent) and the
// farthest edge of material: the profiles and every present plate, each
// where the computation places it, a negative size running back from where
// the part starts, measured as a distance. A plate given by only one of its
// sizes is not there. Each value after a negative size is its geometric
// value: the second moment of the listing over the farthest edge, as
// worked in the comment.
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

constexpr auto TwoIpe = SpecOf<TwoIpeProgram>;
constexpr auto ThreeIpe = SpecOf<ThreeIpeProgram>;
constexpr auto HSection = SpecOf<HSectionProgram>;

class IpeModuli : public testing::TestWithParam<ListedCase> {};

TEST_P(IpeModuli, DivideByTheFarthestFibre) { ExpectListedLines(GetParam()); }

// Veltra1 (designation Text1, D Text2, B1..t4 Text3..Text10), IPE140 and
// D = 73 at the start: SX over H/2 + t1 = 7, SY over D/2 + bf/2 + t2 = 7.3.
const Edits kTwoIpeExample = {{1, "IPE200"}, {2, "150"}, {3, "300"}, {4, "20"},  {5, "200"},
                              {6, "10"},     {7, "140"}, {8, "10"},  {9, "120"}, {10, "10"}};

INSTANTIATE_TEST_SUITE_P(
    TwoIpe, IpeModuli,
    testing::Values(
        ListedCase{"StartTexts", TwoIpe, {}, {"SX= 155CM^3", "SY= 72CM^3"}},
        ListedCase{"WideFPLOfTheExample", TwoIpe, kTwoIpeExample, {"SX= 1710CM^3", "SY= 1484CM^3"}},  // SY over 15
        // Each web plate 200 mm high: SX over 10.
        ListedCase{"TallWPL1", TwoIpe, {{5, "200"}, {6, "10"}}, {"SX= 242CM^3", "SY= 357CM^3"}},
        ListedCase{"TallWPL2", TwoIpe, {{7, "200"}, {8, "10"}}, {"SX= 242CM^3", "SY= 178CM^3"}},
        ListedCase{"TallWPL3", TwoIpe, {{9, "200"}, {10, "10"}}, {"SX= 242CM^3", "SY= 119CM^3"}},
        ListedCase{"TallWPL1WithoutThickness", TwoIpe, {{5, "200"}}, {"SX= 155CM^3", "SY= 72CM^3"}},
        ListedCase{"WideFPL", TwoIpe, {{3, "200"}, {4, "10"}}, {"SX= 417CM^3", "SY= 186CM^3"}},    // SY over 10
        ListedCase{"ThickWPL2", TwoIpe, {{7, "100"}, {8, "40"}}, {"SX= 250CM^3", "SY= 432CM^3"}},  // over 7.885
        // The two WPL3 pass the vertical axis: |D/2 - tw/2 - t4/2| + t4/2 = 11.585.
        ListedCase{"WPL3AcrossTheAxis", TwoIpe, {{9, "100"}, {10, "150"}}, {"SX= 512CM^3", "SY= 963CM^3"}},
        ListedCase{"NarrowFPLKeepsTheOuterFaces", TwoIpe, {{3, "100"}, {4, "10"}}, {"SX= 276CM^3", "SY= 95CM^3"}},
        // The divisor stays the larger: the face of an absent WPL1 at 8.3,
        // the flange tips at 7.3.
        ListedCase{"WPL1ThicknessWithoutHeight", TwoIpe, {{6, "10"}}, {"SX= 155CM^3", "SY= 63CM^3"}},
        // A negative FPL thickness does not bring the fibre inside the profile.
        ListedCase{"NegativeFPLThickness", TwoIpe, {{3, "100"}, {4, "-10"}}, {"SX= 34CM^3", "SY= 49CM^3"}},
        // D typed negative: the profiles change places and their flange tips
        // stand at |D|/2 + bf/2. D -1 cm: IY 98 over 4.15 (not over
        // D/2 + bf/2 = 3.15).
        ListedCase{"NegativeD", TwoIpe, {{2, "-10"}}, {"SX= 155CM^3", "SY= 24CM^3"}},
        // D/2 + bf/2 = 0 with the tips 7.3 out: the section of D 73.
        ListedCase{"NegativeDOfTheStartTexts", TwoIpe, {{2, "-73"}}, {"SX= 155CM^3", "SY= 72CM^3"}},
        // IY 909.8 over 8.65 either way (the divisor typed negative is -1.35).
        ListedCase{"NegativeDOfTheSameSection", TwoIpe, {{2, "-100"}}, {"SX= 155CM^3", "SY= 105CM^3"}},
        ListedCase{"PositiveDOfTheSameSection", TwoIpe, {{2, "100"}}, {"SX= 155CM^3", "SY= 105CM^3"}}),
    ListedCaseName);

// Veltra2 (designation Text2, D Text3, B1..t5 Text4..Text13), IPE140 and
// D = 146 at the start: SX over H/2 + t1 = 7, SY over D/2 + bf/2 + t2 = 10.95.
const Edits kThreeIpeEveryPlate = {{4, "300"}, {5, "10"},   {6, "140"}, {7, "10"},   {8, "120"},
                                   {9, "10"},  {10, "120"}, {11, "10"}, {12, "120"}, {13, "10"}};

INSTANTIATE_TEST_SUITE_P(
    ThreeIpe, IpeModuli,
    testing::Values(
        ListedCase{"StartTexts", ThreeIpe, {}, {"SX= 232CM^3", "SY= 172CM^3"}},
        // FPL's half width, 15, passes the WPL1 face at 11.95.
        ListedCase{"EveryPlate", ThreeIpe, kThreeIpeEveryPlate, {"SX= 791CM^3", "SY= 844CM^3"}},
        ListedCase{"EveryPlateWithALowWPL1", ThreeIpe, With(kThreeIpeEveryPlate, {{6, "130"}}),
                   {"SX= 779CM^3", "SY= 826CM^3"}},
        ListedCase{"EveryPlateWithAHighWPL2", ThreeIpe, With(kThreeIpeEveryPlate, {{8, "150"}}),
                   {"SX= 825CM^3", "SY= 870CM^3"}},
        ListedCase{"EveryPlateWithHighWPL3AndWPL4", ThreeIpe, With(kThreeIpeEveryPlate, {{10, "150"}, {12, "141"}}),
                   {"SX= 847CM^3", "SY= 861CM^3"}},
        // Each web plate 200 mm high: SX over 10.
        ListedCase{"TallWPL1", ThreeIpe, {{6, "200"}, {7, "10"}}, {"SX= 296CM^3", "SY= 597CM^3"}},
        ListedCase{"TallWPL2", ThreeIpe, {{8, "200"}, {9, "10"}}, {"SX= 296CM^3", "SY= 408CM^3"}},
        ListedCase{"TallWPL3", ThreeIpe, {{10, "200"}, {11, "10"}}, {"SX= 296CM^3", "SY= 330CM^3"}},
        ListedCase{"TallWPL4", ThreeIpe, {{12, "200"}, {13, "10"}}, {"SX= 296CM^3", "SY= 174CM^3"}},
        ListedCase{"WideFPL", ThreeIpe, {{4, "300"}, {5, "10"}}, {"SX= 625CM^3", "SY= 426CM^3"}},    // SY over 15
        ListedCase{"ThickWPL2", ThreeIpe, {{8, "100"}, {9, "40"}}, {"SX= 327CM^3", "SY= 803CM^3"}},  // over 11.535
        // |D/2 - tw/2 - t4/2| + t4/2 = 12.935.
        ListedCase{"WPL3AcrossTheAxis", ThreeIpe, {{10, "100"}, {11, "200"}}, {"SX= 708CM^3", "SY= 1443CM^3"}},
        // tw/2 + t5 = 12.235.
        ListedCase{"ThickWPL4", ThreeIpe, {{12, "100"}, {13, "120"}}, {"SX= 518CM^3", "SY= 1152CM^3"}},
        ListedCase{"ThickWPL4WithoutHeight", ThreeIpe, {{13, "120"}}, {"SX= 232CM^3", "SY= 172CM^3"}},
        ListedCase{"NarrowFPLKeepsTheOuterFaces", ThreeIpe, {{4, "200"}, {5, "10"}}, {"SX= 485CM^3", "SY= 294CM^3"}},
        // FPL of minus half the depth: the fibre stays at the profile's face.
        ListedCase{"NegativeFPLThickness", ThreeIpe, {{4, "1"}, {5, "-70"}}, {"SX= 229CM^3", "SY= 172CM^3"}},
        // D typed negative: the outer profiles change places, their tips at
        // 2.5 + 3.65. IY 339.7 over 6.15 either way (not over 1.15).
        ListedCase{"NegativeD", ThreeIpe, {{3, "-50"}}, {"SX= 232CM^3", "SY= 55CM^3"}},
        ListedCase{"PositiveDOfTheSameSection", ThreeIpe, {{3, "50"}}, {"SX= 232CM^3", "SY= 55CM^3"}},
        // The divisor stays the larger: the face of an absent WPL1 at 11.95,
        // the flange tips at 10.95 (IY 1882.6).
        ListedCase{"WPL1ThicknessWithoutHeight", ThreeIpe, {{7, "10"}}, {"SX= 232CM^3", "SY= 158CM^3"}}),
    ListedCaseName);

// Veltra3 (IPE-SEC1 Text1, IPE-SEC2 Text2, B1..t4 Text3..Text10), two IPE140
// at the start: Sx over H1/2 + t1 = 7, Sy over X/2 + bf1/2 + t3 = 10.885.
const Edits kHSectionSecond = {{3, "500"}, {4, "10"}, {5, "130"}, {6, "12"},
                               {7, "120"}, {8, "10"}, {9, "100"}, {10, "12"}};
const Edits kHSectionThird = {{1, "IPE200"}, {2, "IPE160"}, {3, "400"}, {4, "12"},  {5, "100"},
                              {6, "12"},     {7, "200"},    {8, "10"},  {9, "150"}, {10, "10"}};

INSTANTIATE_TEST_SUITE_P(
    HSection, IpeModuli,
    testing::Values(
        ListedCase{"StartTexts", HSection, {}, {"Sx= 161cm^3", "Sy= 216cm^3"}},
        // HPL1's half width: Sy over 25, then over 20.
        ListedCase{"WideHPL1OfTheSecondExample", HSection, kHSectionSecond, {"Sx= 909cm^3", "Sy= 1132cm^3"}},
        ListedCase{"WideHPL1OfTheThirdExample", HSection, kHSectionThird, {"Sx= 1488cm^3", "Sy= 1406cm^3"}},
        // The turned IPE300's flanges stand 7.5 cm from the x axis, the
        // IPE120's flanges 6.
        ListedCase{"TurnedProfileTallerThanTheUprightOnes", HSection, {{1, "IPE120"}, {2, "IPE300"}},
                   {"Sx= 165cm^3", "Sy= 789cm^3"}},
        ListedCase{"ThickHPL2", HSection, {{5, "100"}, {6, "80"}}, {"Sx= 589cm^3", "Sy= 338cm^3"}},  // Sx over 8.235
        ListedCase{"ThickHPL2WithoutWidth", HSection, {{6, "80"}}, {"Sx= 161cm^3", "Sy= 216cm^3"}},
        // Each vertical plate 200 mm high: Sx over 10.
        ListedCase{"TallVPL1", HSection, {{7, "200"}, {8, "10"}}, {"Sx= 246cm^3", "Sy= 634cm^3"}},
        ListedCase{"TallVPL2", HSection, {{9, "200"}, {10, "10"}}, {"Sx= 246cm^3", "Sy= 449cm^3"}},
        ListedCase{"WideHPL1", HSection, {{3, "300"}, {4, "10"}}, {"Sx= 563cm^3", "Sy= 457cm^3"}},   // Sy over 15
        ListedCase{"WideHPL2", HSection, {{5, "250"}, {6, "10"}}, {"Sx= 165cm^3", "Sy= 396cm^3"}},   // Sy over 12.5
        ListedCase{"ThickVPL2", HSection, {{9, "100"}, {10, "40"}}, {"Sx= 256cm^3", "Sy= 839cm^3"}},  // Sy over 11.47
        ListedCase{"ThickVPL2WithoutHeight", HSection, {{10, "40"}}, {"Sx= 161cm^3", "Sy= 216cm^3"}},
        ListedCase{"NarrowHPL1KeepsTheOuterFaces", HSection, {{3, "200"}, {4, "10"}}, {"Sx= 423cm^3", "Sy= 338cm^3"}},
        // Negative plate thicknesses do not bring the fibre inside the profiles.
        ListedCase{"NegativeHPL1Thickness", HSection, {{3, "10"}, {4, "-70"}}, {"Sx= 128cm^3", "Sy= 216cm^3"}},
        ListedCase{"NegativeVPL1Thickness", HSection, {{7, "10"}, {8, "-10"}}, {"Sx= 161cm^3", "Sy= 196cm^3"}},
        // HPL2 of a negative thickness runs from IPE-SEC2's web across the
        // axis: 0.235 - 20 from it. Ix -153299.37 over 19.765 (not over 7).
        ListedCase{"NegativeHPL2Thickness", HSection, {{5, "300"}, {6, "-200"}}, {"Sx=-7756cm^3"}},
        // The divisor stays the larger: the face of an absent HPL1 at 8, the
        // profiles' flanges at 7 (Ix 1126.9).
        ListedCase{"HPL1ThicknessWithoutWidth", HSection, {{4, "10"}}, {"Sx= 141cm^3", "Sy= 216cm^3"}}),
    ListedCaseName);

}  // namespace
}  // namespace veltra
