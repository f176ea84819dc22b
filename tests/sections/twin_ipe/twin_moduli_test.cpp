// The elastic moduli of the twin-profile programs divide by the larger of
// the face the computation names (the top of TPL, the underside, the flange
// tips) and the farthest edge of material on that side of the centroid: the
// profiles and every present plate, each where the computation places it, a
// negative size running back from where the part starts, measured as a
// distance. A plate given by only one of its sizes is not there. Each value
// after a negative size is its geometric value: the second moment of the
// listing over the farthest edge, as worked in the comment.
#include <gtest/gtest.h>

#include "one_profile.h"
#include "program_tables.h"
#include "twin_base_plate.h"
#include "twin_inner_plate.h"

namespace veltra {
namespace {

using namespace program_test;

constexpr auto Veltra4 = SpecOf<TwinInnerPlateProgram>;
constexpr auto Veltra5 = SpecOf<TwinBasePlateProgram>;
constexpr auto Veltra6 = SpecOf<OneProfileProgram>;

class TwinModuli : public testing::TestWithParam<ListedCase> {};

TEST_P(TwinModuli, DivideByTheFarthestFibre) { ExpectListedLines(GetParam()); }

// Veltra4: D Text12, TPL Text3/4, BPL1 Text5/6, BPL2 Text7/8, WPL Text9/10.
INSTANTIATE_TEST_SUITE_P(
    Veltra4, TwinModuli,
    testing::Values(
        ListedCase{"StartTexts", Veltra4, {}, {"Sxtop= 155cm^3", "Sxbot= 155cm^3", "Sy= 72cm^3"}},
        // BPL2 reaches 10 + 0.235 + 5 = 15.235 from the axis: 755 over the
        // flange tips at 13.65.
        ListedCase{"EveryPlate",
                   Veltra4,
                   {{12, "200"}, {3, "300"}, {4, "12"}, {5, "150"}, {6, "10"}, {7, "50"}, {8, "10"}, {9, "100"}, {10, "10"}},
                   {"Sxtop= 570cm^3", "Sxbot= 496cm^3", "Sy= 676cm^3"}},
        ListedCase{"ThickWpl", Veltra4, {{9, "100"}, {10, "50"}}, {"Sy= 542cm^3"}},  // 659 over the flange tips
        // A BPL1 200 mm thick stands above the profiles: 3126 over TPL's place.
        ListedCase{"Bpl1AboveTheProfiles", Veltra4, {{12, "200"}, {5, "150"}, {6, "200"}}, {"Sxtop= 1108cm^3"}},
        ListedCase{"TplWithoutThickness", Veltra4, {{3, "500"}}, {"Sxtop= 155cm^3", "Sy= 72cm^3"}},
        ListedCase{"Bpl2WithoutWidth", Veltra4, {{8, "10"}}, {"Sxtop= 155cm^3", "Sy= 72cm^3"}},
        // BPL1 of a negative thickness runs from the bottom flanges down to
        // 0.69 - 2 = -1.31: Ix 1037.92 over Y + 1.31 = 8.4927 (not over Y).
        ListedCase{"NegativeBpl1Thickness", Veltra4, {{5, "4"}, {6, "-20"}}, {"Sxbot= 122cm^3"}},
        // The divisor stays the larger: the top of an absent TPL at 8 above
        // the centroid, the profiles' top at 7.
        ListedCase{"TplThicknessWithoutWidth", Veltra4, {{4, "10"}}, {"Sxtop= 135cm^3", "Sxbot= 155cm^3"}}),
    ListedCaseName);

// Veltra5: D Text12, TPL Text3/4, BPL Text5/6, WPL Text7/8.
INSTANTIATE_TEST_SUITE_P(
    Veltra5, TwinModuli,
    testing::Values(
        ListedCase{"StartTexts", Veltra5, {}, {"Sxtop= 155cm^3", "Sxbot= 155cm^3", "Sy= 72cm^3"}},
        // TPL's half width, 15, is no farther out than the flange tips.
        ListedCase{"Example",
                   Veltra5,
                   {{1, "IPE200"}, {12, "200"}, {3, "300"}, {4, "20"}, {5, "250"}, {6, "10"}, {7, "150"}, {8, "10"}},
                   {"Sxtop= 1400cm^3", "Sxbot= 1019cm^3", "Sy= 1018cm^3"}},
        ListedCase{"WideTpl", Veltra5, {{3, "400"}, {4, "10"}}, {"Sy= 293cm^3"}},  // 803 over the flange tips
        ListedCase{"ThickWpl", Veltra5, {{7, "100"}, {8, "50"}}, {"Sy= 542cm^3"}},
        // A BPL of negative thickness leaves the profiles' underside lowest.
        ListedCase{"NegativeBplThickness", Veltra5, {{5, "100"}, {6, "-10"}}, {"Sxbot= 48cm^3"}},
        // TPL of a negative thickness runs from the top flanges down to
        // 14 - 20 = -6, below the underside: Ix -3880.01 over Y + 6 = 9.2264
        // (not over Y = 3.2264).
        ListedCase{"NegativeTplThickness", Veltra5, {{3, "80"}, {4, "-200"}}, {"Sxbot=-421cm^3"}},
        // The divisor stays the larger: the top of an absent TPL at 8 above
        // the centroid, the profiles' top at 7.
        ListedCase{"TplThicknessWithoutWidth", Veltra5, {{4, "10"}}, {"Sxtop= 135cm^3", "Sxbot= 155cm^3"}}),
    ListedCaseName);

// Veltra6: TPL Text3/4, BPL Text5/6, WPL Text7/8.
INSTANTIATE_TEST_SUITE_P(
    Veltra6, TwinModuli,
    testing::Values(
        ListedCase{"StartTexts", Veltra6, {}, {"Sxtop= 77cm^3", "Sxbot= 77cm^3", "Sy= 12cm^3"}},
        // TPL's half width, 10 cm: 229 over the flange tips at 5.
        ListedCase{"Example",
                   Veltra6,
                   {{1, "IPE200"}, {3, "200"}, {4, "10"}, {5, "150"}, {6, "12"}, {7, "120"}, {8, "10"}},
                   {"Sxtop= 587cm^3", "Sxbot= 551cm^3", "Sy= 115cm^3"}},
        ListedCase{"WideTpl", Veltra6, {{3, "300"}, {4, "10"}}, {"Sy= 153cm^3"}},  // 629 over the flange tips
        // The web plate on the axis, 100 mm thick: 5 cm against 3.65.
        ListedCase{"ThickWpl", Veltra6, {{7, "100"}, {8, "100"}}, {"Sy= 176cm^3"}},
        // The divisor stays the larger: the top of an absent TPL, 1 cm above
        // the profile's top.
        ListedCase{"TplThicknessWithoutWidth", Veltra6, {{4, "10"}}, {"Sxtop= 68cm^3", "Sy= 12cm^3"}},
        // TPL of a negative width reaches 20 cm to either side of the web:
        // Iy -53288.43 over 20 (not over bf/2 = 3.65).
        ListedCase{"NegativeTplWidth", Veltra6, {{3, "-400"}, {4, "100"}}, {"Sy=-2664cm^3"}}),
    ListedCaseName);

}  // namespace
}  // namespace veltra
