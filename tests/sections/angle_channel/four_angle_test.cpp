// The four-angle program: RN's report, its nine checks, the guard and the
// warnings; SHOW SHAPE's display list and extent; the window, NEW and file
// as data.
#include "four_angle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "effects.h"
#include "program_tables.h"
#include "section_file.h"

namespace veltra {
namespace {

using namespace program_test;

const ProgramSpec& Spec() {
  static const ProgramSpec spec = FourAngleProgram();
  return spec;
}

std::vector<std::string> RunWith(const Edits& edits) { return Describe(Spec().run(Texts(Spec(), edits))); }

std::vector<std::string> Report(const std::vector<std::string>& lines, const std::vector<std::string>& warnings = {}) {
  return Concat(Concat({"show", "clear"}, AsLines(lines)), Warned("", warnings));
}

struct RunCase {
  const char* name;
  Edits edits;
  std::vector<std::string> effects;
};
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
std::string Named(const testing::TestParamInfo<RunCase>& i) { return i.param.name; }

class FourAngleReport : public testing::TestWithParam<RunCase> {};

TEST_P(FourAngleReport, ListsTheWholeReport) { EXPECT_EQ(RunWith(GetParam().edits), GetParam().effects); }

INSTANTIATE_TEST_SUITE_P(
    Sections, FourAngleReport,
    testing::Values(
        // Open section: J = 4·0.8208.
        RunCase{"StartTexts",
                {},
                Report({"SECTION1:4*L60*60*6", "ATOT= 27.64cm^2", "Ix= 605cm^4", "Iy= 605cm^4", "Sx= 101cm^3",
                        "Sy= 101cm^3", "rx= 4.68cm", "ry= 4.68cm", "Avx= 14.4cm^2", "Avy= 14.4cm^2", "Zx= 119cm^3",
                        "Zy= 119cm^3", "J= 3.3cm^4"})},
        // Both plate pairs: the closed box.
        RunCase{"ClosedBox",
                {{3, "200"}, {4, "300"}, {5, "100"}, {6, "10"}, {7, "200"}, {8, "8"}},
                Report({"SECTION1:4*L60*60*6+2PL 10* 1AS HPL+2PL 20* 0.8AS VPL", "ATOT= 79.64cm^2", "Ix= 10861cm^4",
                        "Iy= 5629cm^4", "Sx= 679cm^3", "Sy= 521cm^3", "rx= 11.68cm", "ry= 8.41cm", "Avx= 31.07cm^2",
                        "Avy= 41.07cm^2", "Zx= 838cm^3", "Zy= 612cm^3", "J= 15460.1cm^4"})},
        // The moduli take the farthest fibre: the VPL's ends 15 cm from the
        // x axis (not the 6 cm to the backs of the angles: Sx would be 851),
        // and in the turned case the HPL's ends 15 cm from the y axis.
        RunCase{"TallVerticalPlates",
                {{7, "300"}, {8, "10"}},
                Report({"SECTION1:4*L60*60*6+2PL 30* 1AS VPL", "ATOT= 87.64cm^2", "Ix= 5105cm^4", "Iy= 3145cm^4",
                        "Sx= 340cm^3", "Sy= 449cm^3", "rx= 7.63cm", "ry= 5.99cm", "Avx= 14.4cm^2", "Avy= 64.4cm^2",
                        "Zx= 569cm^3", "Zy= 509cm^3", "J= 23.3cm^4"})},
        RunCase{"WideHorizontalPlates",
                {{5, "300"}, {6, "10"}},
                Report({"SECTION1:4*L60*60*6+2PL 30* 1AS HPL", "ATOT= 87.64cm^2", "Ix= 3145cm^4", "Iy= 5105cm^4",
                        "Sx= 449cm^3", "Sy= 340cm^3", "rx= 5.99cm", "ry= 7.63cm", "Avx= 64.4cm^2", "Avy= 14.4cm^2",
                        "Zx= 509cm^3", "Zy= 569cm^3", "J= 23.3cm^4"})},
        RunCase{"L120AndTheNameAsTyped",
                {{1, "COLUMN C3"}, {2, "L120*120*12"}, {3, "300"}, {4, "240"}},
                Report({"COLUMN C3:4*L120*120*12", "ATOT= 110.16cm^2", "Ix= 9618cm^4", "Iy= 16294cm^4",
                        "Sx= 802cm^3", "Sy= 1086cm^3", "rx= 9.34cm", "ry= 12.16cm", "Avx= 57.6cm^2", "Avy= 57.6cm^2",
                        "Zx= 947cm^3", "Zy= 1278cm^3", "J= 52.5cm^4"})}),
    Named);

// The warnings come after the report, HPL first; a ratio equal to 41 in
// decimal raises none.
TEST(FourAngleRun, SlenderPlateWarnings) {
  struct Case {
    Edits edits;
    std::vector<std::string> warnings;
  };
  const char* hpl = "WARNING!!B1/t1>41; HPL IS SLENDER";
  const char* vpl = "WARNING!!B2/t2>41; VPL IS SLENDER";
  const Case cases[] = {
      {{{5, "420"}, {6, "10"}}, {hpl}},
      {{{5, "410"}, {6, "10"}}, {}},
      {{{5, "123"}, {6, "3"}}, {}},  // 12.3/0.3 is 41.00000000000001 in doubles
      {{{5, "124"}, {6, "3"}}, {hpl}},
      {{{7, "420"}, {8, "10"}}, {vpl}},
      {{{5, "420"}, {6, "10"}, {7, "500"}, {8, "12"}}, {hpl, vpl}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edits[0].second + "/" + c.edits[1].second);
    std::vector<std::string> got = RunWith(c.edits);
    ASSERT_EQ(got.size(), 2u + 13u + 2 * c.warnings.size());
    EXPECT_EQ(std::vector<std::string>(got.begin() + 15, got.end()), Warned("", c.warnings));
  }
}

class FourAngleCheck : public testing::TestWithParam<RunCase> {};

TEST_P(FourAngleCheck, StopsWithRESULTSShownAndEmpty) {
  EXPECT_EQ(RunWith(GetParam().edits), Concat({"show", "clear"}, GetParam().effects));
}

const std::string kB1 = "msg[]:ERRORE!!NOT ACCEPTABLE DATA FOR B1;";
const std::string kB2 = "msg[]:ERRORE!!NOT ACCEPTABLE DATA FOR B2;";
const std::string kX = "msg[]:ERRORE!!NOT ACCEPTABLE DATA FOR X";
const std::string kY = "msg[]:ERRORE!!NOT ACCEPTABLE DATA FOR Y";
const std::string kNegative = "msg[]:ERRORE!!ALL DIMENTIONS MUST BE POSITIVE";
const std::string kCannot = std::string("msg[]:") + kCannotCompute;

INSTANTIATE_TEST_SUITE_P(
    Checks, FourAngleCheck,
    testing::Values(
        // 1 and 2: a plate narrower than the gap between the legs gets the
        // least acceptable width, in mm.
        RunCase{"B1NarrowerThanTheGap", {{3, "200"}, {5, "50"}, {6, "10"}}, {kB1, "focus:5", "set:5= 80", "beep"}},
        RunCase{"B2NarrowerThanTheGap", {{4, "300"}, {7, "100"}, {8, "10"}}, {kB2, "focus:7", "set:7= 180", "beep"}},
        RunCase{"B1BeforeB2", {{3, "200"}, {4, "300"}, {5, "50"}, {7, "100"}}, {kB1, "focus:5", "set:5= 80", "beep"}},
        RunCase{"NegativeB1FailsCheck1", {{5, "-10"}, {6, "10"}}, {kB1, "focus:5", "set:5= 0", "beep"}},
        // 3 and 4: X and Y hold two legs.
        RunCase{"XBelowTwoLegs", {{2, "L70*70*7"}}, {kX, "focus:3", "set:3= 140", "beep"}},
        RunCase{"YBelowTwoLegs", {{4, "119.9"}}, {kY, "focus:4", "set:4= 120", "beep"}},
        RunCase{"XEmpty", {{3, ""}}, {kX, "focus:3", "set:3= 120", "beep"}},
        // 5: any negative size, with its beep.
        RunCase{"NegativeT2", {{7, "100"}, {8, "-5"}}, {kNegative, "beep"}},
        RunCase{"NegativeT1AloneFailsCheck5", {{6, "-1"}}, {kNegative, "beep"}},
        // 6 to 9: a plate with one size only; no focus, no beep.
        RunCase{"B1WithoutT1", {{5, "100"}}, {"msg[]:ERRORE!!t1 MUST BE GREATER THAN 0"}},
        RunCase{"T1WithoutB1", {{6, "5"}}, {"msg[]:ERRORE!!B1 MUST BE GREATER THAN 0"}},
        RunCase{"T2WithoutB2", {{8, "5"}}, {"msg[]:ERRORE!!B2 MUST BE GREATER THAN 0"}},
        RunCase{"B2WithoutT2", {{7, "100"}}, {"msg[]:ERRORE!!t2 MUST BE GREATER THAN 0"}},
        // A designation that is not in the table stops the run before the
        // plates are held against legs of no size.
        RunCase{"UnknownDesignation",
                {{2, "l60*60*6"}, {3, "200"}, {5, "50"}},
                {"msg[]:ERRORE!! THE SECTION ((l60*60*6)) IS NOT IN THE TABLE; PLEASE SELECT A SECTION", "focus:2",
                 "beep"}},
        RunCase{"OldCaptionOfL120",
                {{2, "L120*120*1.2"}},
                {"msg[]:ERRORE!! THE SECTION ((L120*120*1.2)) IS NOT IN THE TABLE; PLEASE SELECT A SECTION",
                 "focus:2", "beep"}},
        // Sizes beyond the largest double or the rounding range stop at the
        // guard, with its beep; no correction that is not finite is written.
        RunCase{"XBeyondTheLargestDouble", {{3, std::string(400, '9')}, {5, "100"}, {6, "10"}}, {kCannot, "beep"}},
        RunCase{"YBeyondTheLargestDouble", {{4, std::string(400, '9')}, {7, "100"}, {8, "10"}}, {kCannot, "beep"}},
        RunCase{"ThicknessBeyondTheLargestDouble", {{5, "100"}, {6, std::string(400, '9')}}, {kCannot, "beep"}},
        RunCase{"BeyondRounding", {{3, "100000000"}}, {kCannot, "beep"}},
        // A check whose correction would not be finite stops there, at the
        // guard, before a later check can speak (here t2's, then t1's).
        RunCase{"CorrectionOfB2NotFinite", {{4, "2" + std::string(308, '0')}, {7, "100"}}, {kCannot, "beep"}},
        RunCase{"CorrectionOfB1NotFinite", {{3, "2" + std::string(308, '0')}, {5, "100"}}, {kCannot, "beep"}}),
    Named);

// A corrected size passes its own check on the next run, even where the
// difference it was tested against is not exact in doubles.
TEST(FourAngleRun, CorrectionsPassTheirOwnCheck) {
  struct Case {
    Edits edits;
    int box;
    const char* written;
  };
  const Case cases[] = {
      {{{3, "123"}, {5, "2"}, {6, "10"}}, 5, " 3"},   // 12.3 - 12 is 0.3000000000000007
      {{{4, "123"}, {7, "2"}, {8, "10"}}, 7, " 3"},
      {{{3, "200"}, {5, "50"}, {6, "10"}}, 5, " 80"},
      {{{2, "L90*90*9"}, {4, "180"}}, 3, " 180"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    Boxes texts = Texts(Spec(), c.edits);
    Effects first = Spec().run(texts);
    auto set = std::find_if(first.begin(), first.end(), [](const Effect& e) { return e.kind == Effect::Kind::SetBox; });
    ASSERT_NE(set, first.end());
    EXPECT_EQ(set->box, c.box);
    EXPECT_EQ(set->text, c.written);
    texts[static_cast<std::size_t>(c.box)] = set->text;
    std::vector<std::string> next = Describe(Spec().run(texts));
    ASSERT_GT(next.size(), 2u);
    EXPECT_NE(next[2].find("line:"), std::string::npos) << next[2];
  }
}

// A width too large for its six decimals to be scaled out is written back
// whole: the least acceptable B1 for X = 10^303 mm is that size itself.
TEST(FourAngleRun, CorrectionOfAHugeSizeIsWrittenWhole) {
  const std::string huge = "1" + std::string(303, '0');
  EXPECT_EQ(RunWith({{3, huge}, {5, "100"}, {6, "10"}}),
            Concat({"show", "clear"}, {kB1, "focus:5", "set:5= " + huge, "beep"}));
}

TEST(FourAngleRun, PlateEqualToTheGapOrWiderPasses) {
  // The gap between the legs of L60s 200 mm apart is 80 mm.
  EXPECT_EQ(Lines(Spec().run(Texts(Spec(), {{3, "200"}, {5, "80"}, {6, "10"}}))).size(), 13u);
  EXPECT_EQ(Lines(Spec().run(Texts(Spec(), {{3, "200"}, {5, "80.5"}, {6, "10"}}))).size(), 13u);
}

TEST(FourAngleShape, StartTextsFillTheCornersOfTheSquare) {
  Drawing d = Spec().draw(Spec().StartTexts());
  EXPECT_EQ(d.extent, 14);
  ExpectDisplayList(d, {
                           Red(50, 56, 50, 56),  // top HPL, absent
                           Red(50, 44, 50, 44),  // bottom HPL, absent
                           Red(44, 50, 44, 50),  // left VPL, absent
                           Red(56, 50, 56, 50),  // right VPL, absent
                           Blue(44, 44, 50, 44.6),     Blue(44, 44.6, 44.6, 50),  // bottom left
                           Blue(50, 44, 56, 44.6),     Blue(55.4, 44.6, 56, 50),  // bottom right
                           Blue(44, 55.4, 50, 56),     Blue(44, 50, 44.6, 55.4),  // top left
                           Blue(50, 55.4, 56, 56),     Blue(55.4, 50, 56, 55.4),  // top right
                       });
}

TEST(FourAngleShape, PlatesOutsideTheirSides) {
  Drawing d = Spec().draw(Texts(Spec(), {{3, "200"}, {4, "300"}, {5, "100"}, {6, "10"}, {7, "200"}, {8, "8"}}));
  EXPECT_EQ(d.extent, 32);
  ASSERT_EQ(d.items.size(), 12u);
  ExpectDisplayList(Drawing{d.extent, {d.items.begin(), d.items.begin() + 4}},
                    {Red(45, 65, 55, 66), Red(45, 34, 55, 35), Red(39.2, 40, 40, 60), Red(60, 40, 60.8, 60)});
  EXPECT_NEAR(d.items[4].x1, 40, 1e-9);  // bottom left angle's heel
  EXPECT_NEAR(d.items[4].y1, 35, 1e-9);
}

TEST(FourAngleShape, ViewExtent) {
  auto extent = [](const Edits& e) { return Spec().draw(Texts(Spec(), e)).extent; };
  EXPECT_EQ(extent({{4, "300"}}), 32);
  EXPECT_EQ(extent({{3, "300"}}), 32);
  EXPECT_EQ(extent({{3, "50"}, {4, "50"}}), 10);
  EXPECT_EQ(extent({{3, "100"}, {4, "100"}}), 10);  // equal to 10 does not grow
  // A plate beyond the extent grows it to its edge plus 2: the 400 mm HPL
  // reaches 20 cm from the centre.
  EXPECT_EQ(extent({{5, "400"}, {6, "10"}}), 22);
  // So does a thick plate outside a side: 6 + 10 cm.
  EXPECT_EQ(extent({{7, "100"}, {8, "100"}}), 18);
}

TEST(FourAngleShape, UnknownDesignationDrawsThePlatesAndFourPoints) {
  Drawing d = Spec().draw(Texts(Spec(), {{2, "l60*60*6"}, {5, "120"}, {6, "10"}}));
  EXPECT_EQ(d.extent, 14);
  ExpectDisplayList(d, {
                           Red(44, 56, 56, 57), Red(44, 43, 56, 44), Red(44, 50, 44, 50), Red(56, 50, 56, 50),
                           Blue(44, 44, 44, 44), Blue(44, 44, 44, 44), Blue(56, 44, 56, 44), Blue(56, 44, 56, 44),
                           Blue(44, 56, 44, 56), Blue(44, 56, 44, 56), Blue(56, 56, 56, 56), Blue(56, 56, 56, 56),
                       });
}

TEST(FourAngleShape, SizesBeyondTheLargestDoubleLeaveTheirPlatesOut) {
  Drawing d = Spec().draw(Texts(Spec(), {{5, std::string(400, '9')}, {6, "10"}}));
  EXPECT_EQ(d.extent, 14);
  EXPECT_EQ(d.items.size(), 10u);
}

TEST(FourAngleProgramData, Window) {
  const ProgramSpec& s = Spec();
  EXPECT_EQ(s.title, "Veltra12");
  EXPECT_EQ(s.caption, "Veltra12:  4L-SEC + VERTICAL&HORIZONTAL PLATES");
  EXPECT_EQ(s.window.w, 11400);
  EXPECT_EQ(s.window.h, 8145);
  ProgramSpec rows = s;
  std::erase_if(rows.boxes, [](const TextBoxSpec& b) { return b.number == 2; });
  ExpectInputColumn(rows, {
                              {1, 120, "SECTIONNAME", "SECTION1", ""},
                              {3, 1080, "X=", "120", "mm"},
                              {4, 1440, "Y=", "120", "mm"},
                              {5, 1920, "WIDTH  OF HPL: B1=", "", "mm"},
                              {6, 2400, "THICKNESS OF HPL: t1=", "", "mm"},
                              {7, 3000, "HEIGHT OF VPL: B2=", "", "mm"},
                              {8, 3480, "THICKNESS OF VPL: t2=", "", "mm"},
                          });
  const TextBoxSpec* designation = s.Box(2);
  ASSERT_NE(designation, nullptr);
  EXPECT_TRUE(designation->locked);
  EXPECT_EQ(designation->start, "L60*60*6");
  EXPECT_EQ(std::vector<int>({designation->rect.x, designation->rect.y, designation->rect.w, designation->rect.h}),
            std::vector<int>({9240, 600, 1095, 315}));
  ExpectGroupLabels(s, 5280, {{"HPL", 2040}, {"VPL", 3120}});
  ExpectFrameButtons(s, {9000, 4080, 1575, 375}, 5880, {6600, 7680, 8760, 9840});
  EXPECT_EQ(std::vector<int>({s.results.x, s.results.y, s.results.w, s.results.h}),
            std::vector<int>({120, 3960, 5175, 4050}));
  EXPECT_EQ(std::vector<int>({s.saveFlag.x, s.saveFlag.y, s.saveFlag.w, s.saveFlag.h}),
            std::vector<int>({5400, 5880, 1095, 405}));
  // The picker's opener in the label column of the designation row; OK
  // writes Text2; the view lists 18 lines.
  ASSERT_TRUE(s.picker.has_value());
  ASSERT_EQ(s.picker->buttons.size(), 1u);
  const PickerButtonSpec& select = s.picker->buttons[0];
  EXPECT_EQ(select.caption, "CLICK TO SELECT L-SEC");
  EXPECT_EQ(std::vector<int>({select.rect.x, select.rect.y, select.rect.w, select.rect.h}),
            std::vector<int>({6720, 600, 2415, 375}));
  EXPECT_EQ(select.target, 2);
  EXPECT_EQ(s.picker->properties("L60*60*6").size(), 18u);
  // Every control inside the client area.
  auto inside = [&](const Rect& r) { return r.x >= 0 && r.y >= 0 && r.x + r.w <= 11400 && r.y + r.h <= 8145; };
  for (const TextBoxSpec& b : s.boxes) EXPECT_TRUE(inside(b.rect)) << b.number;
  for (const LabelSpec& l : s.labels) EXPECT_TRUE(inside(l.rect)) << l.caption;
  for (const ButtonSpec& b : s.buttons) EXPECT_TRUE(inside(b.rect)) << b.name;
  EXPECT_TRUE(inside(s.results));
  EXPECT_TRUE(inside(select.rect));
  EXPECT_LE(s.sketch.width * 15, 5280);  // left of the headings
}

TEST(FourAngleProgramData, MenusRingNewAndFile) {
  const ProgramSpec& s = Spec();
  ASSERT_EQ(s.menus.size(), 2u);
  std::vector<std::string> entries;
  for (const MenuSpec& m : s.menus)
    for (const MenuItemSpec& i : m.items) entries.push_back(m.caption + " " + i.caption + " " + i.shortcut + (i.enabled ? "" : " off"));
  EXPECT_EQ(entries, (std::vector<std::string>{"&FILE &NEW Ctrl+N", "&FILE &RUN F5", "&FILE &PRINT Ctrl+P off",
                                               "&FILE &OPEN Ctrl+O", "&FILE &SAVE Ctrl+S", "&FILE S&AVEAS ",
                                               "&FILE E&XIT Ctrl+E", "&HELP A&BOUT Ctrl+B"}));
  EXPECT_EQ(s.focusRing, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(s.newSection.question, "ARE YOU SURE TO START WITH NEW SECTION");
  EXPECT_EQ(s.newSection.title, "WARNING!!");
  EXPECT_TRUE(s.newSection.clearSaveBeforeQuestion);
  EXPECT_EQ(s.newSection.values, (std::vector<std::pair<int, std::string>>{
                                     {1, "SECTION1"}, {2, "L60*60*6"}, {3, "120"}, {4, "120"},
                                     {5, ""}, {6, ""}, {7, ""}, {8, ""}}));
  EXPECT_EQ(s.StartTexts(), (Boxes{"", "SECTION1", "L60*60*6", "120", "120", "", "", "", ""}));
}

// The file starts with the section's name; saved and opened again it gives
// the same report.
TEST(FourAngleFile, NameFirstThenTheDesignationAndTheSixSizes) {
  EXPECT_EQ(Spec().file.type, "VLT12");
  EXPECT_EQ(Spec().file.lines, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  Boxes typed = Texts(Spec(), {{1, "BOX"}, {2, "L80*80*8"}, {3, "200"}, {4, "300"}, {5, "100"}, {6, "10"}});
  std::string bytes = SavedBytes(Spec(), typed);
  EXPECT_EQ(bytes, "BOX\r\nL80*80*8\r\n200\r\n300\r\n100\r\n10\r\n\r\n\r\n");
  Boxes reopened = Opened(Spec(), Spec().StartTexts(), SplitLines(bytes));
  EXPECT_EQ(reopened, typed);
  EXPECT_EQ(Spec().run(reopened), Spec().run(typed));
}

}  // namespace
}  // namespace veltra
