// The elastic moduli of the plate-built sections divide by the farthest
// fibre: the widest horizontal plate, or any web, web plate or cap that
// reaches beyond it. A plate given by only one of its sizes is not there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "box.h"
#include "cruciform.h"
#include "i_section.h"
#include "program_tables.h"

namespace veltra {
namespace {

using namespace program_test;

constexpr auto Box = SpecOf<BoxProgram>;
constexpr auto ISection = SpecOf<ISectionProgram>;
constexpr auto Cruciform = SpecOf<CruciformProgram>;

class PlateModuli : public testing::TestWithParam<ListedCase> {};

TEST_P(PlateModuli, DivideByTheFarthestFibre) { ExpectListedLines(GetParam()); }

// Box: B1..t6 in Text2..Text13, D in Text15. At the start texts the webs'
// outer faces lie at D/2 + t2/2 = 7.9 cm, beyond TPL1 and BPL1 at 7.5.
const Edits kBoxEveryPlate = {{8, "200"}, {9, "12"}, {10, "160"}, {11, "6"}, {12, "220"}, {13, "12"}};

// I-section: flange plates 12 mm wide round a 30 mm web, so that the web
// (1.5 cm from the axis) reaches beyond them (0.6 cm).
const Edits kNarrowFlanges = {{2, "12"}, {6, "12"}, {5, "30"}};

INSTANTIATE_TEST_SUITE_P(
    Cases, PlateModuli,
    testing::Values(
        // Iy 2364.2 over 7.9; with WPL2 as high as the web, 3978.7 over its
        // outer face at 8.5; with t1 = 3 mm, 2167.3 over 7.9.
        ListedCase{"BoxWebsAtTheStartTexts", Box, {}, {"Sy= 299cm^3"}},
        ListedCase{"BoxWPL2AsHighAsTheWeb", Box, {{10, "200"}, {11, "6"}}, {"Sy= 468cm^3"}},
        ListedCase{"BoxThinTopPlate", Box, {{3, "3"}}, {"Sy= 274cm^3"}},
        ListedCase{"BoxWPL2", Box, {{10, "160"}, {11, "6"}}, {"Sy= 430cm^3"}},  // 3655.8 / 8.5
        ListedCase{"BoxWPL2WithoutThickness", Box, {{10, "160"}}, {"Sy= 299cm^3"}},
        ListedCase{"BoxWPL2WithoutHeight", Box, {{11, "6"}}, {"Sy= 299cm^3"}},
        ListedCase{"BoxWiderFlangePlates", Box, {{2, "170"}, {6, "170"}}, {"Sy= 308cm^3"}},  // 2620.5 / 8.5
        ListedCase{"BoxWidestCoverPlate", Box, kBoxEveryPlate, {"Sy= 502cm^3"}},             // 5520.6 / 11
        // A D typed negative places the webs 7.5 cm from the axis all the same.
        ListedCase{"BoxNegativeD", Box, {{15, "-150"}}, {"Sy= 299cm^3"}},

        ListedCase{"ISectionFlangePlates", ISection, {}, {"Sy= 75cm^3"}},
        ListedCase{"ISectionWeb", ISection, kNarrowFlanges, {"Sy= 30cm^3"}},  // 45.288 / 1.5
        ListedCase{"ISectionWPL2", ISection, With(kNarrowFlanges, {{10, "100"}, {11, "40"}}), {"Sy= 49cm^3"}},  // / 2
        ListedCase{"ISectionWPL2WithoutHeight", ISection, With(kNarrowFlanges, {{11, "40"}}), {"Sy= 30cm^3"}},
        ListedCase{"ISectionWPL2WithoutThickness", ISection, With(kNarrowFlanges, {{10, "100"}}), {"Sy= 30cm^3"}},
        ListedCase{"ISectionFlangePlatesOverAThickWPL2", ISection, {{10, "100"}, {11, "40"}}, {"Sy= 82cm^3"}},
        ListedCase{"ISectionCoverPlateOverTheWeb", ISection, With(kNarrowFlanges, {{8, "80"}, {9, "10"}}),
                   {"Sy= 22cm^3"}},  // 87.95 / 4

        // Cruciform: the cross reaches Hy/2 = 16.6 and Hx/2 = 16.2 cm; each
        // cap below reaches 20 or 25.
        ListedCase{"CruciformCross", Cruciform, {}, {"Sx= 500cm^3", "Sy= 484cm^3"}},
        ListedCase{"CruciformTallFPL2", Cruciform, {{8, "500"}}, {"Sx= 1324cm^3", "Sy= 1927cm^3"}},
        ListedCase{"CruciformTallFPL4", Cruciform, {{12, "400"}, {13, "10"}}, {"Sx= 948cm^3", "Sy= 1754cm^3"}},
        ListedCase{"CruciformWideFPL1", Cruciform, {{6, "500"}}, {"Sx= 1981cm^3", "Sy= 1306cm^3"}},
        ListedCase{"CruciformWideFPL3", Cruciform, {{10, "400"}, {11, "10"}}, {"Sx= 1801cm^3", "Sy= 926cm^3"}}),
    ListedCaseName);

}  // namespace
}  // namespace veltra
