// The windows of the twin-profile programs as data: caption and size, every
// row of the input column, the plate-group headings, the buttons, RESULTS,
// the menus, the focus ring, NEW, the section file and the select button.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "program_tables.h"
#include "one_profile.h"
#include "twin_base_plate.h"
#include "twin_inner_plate.h"

namespace veltra {
namespace {

// Expected layout of one input row: the box number, the top edge shared by the box and its labels,
// and the caption that stands to the left.
struct Row {
  int box;
  int top;
  std::string label;  // "" for the designation row (the select button stands there)
};

// Expected layout of one program's window. showTop and buttonTop are the tops of the button at x
// 9240 and of the row of four buttons. ring is the focus order, and fileLines lists box numbers in
// section-file order.
struct Window {
  const char* name;
  ProgramSpec (*factory)();
  const char* title;
  std::vector<Row> rows;
  std::vector<std::pair<std::string, int>> headings;  // caption, top
  int showTop, buttonTop;
  std::vector<int> ring;
  const char* fileType;
  std::vector<int> fileLines;
  int sketchWidth, sketchHeight;  // pixels
};

void PrintTo(const Window& w, std::ostream* os) { *os << w.name; }

// Built once on first call and returned by reference. Veltra6 has no D box (12), so every row
// below the designation sits 240 higher: TPL's width at 2280 instead of 2520. Veltra5 has no boxes
// 9 and 10, so its WPL heading takes BPL2's place at 4560.
const std::vector<Window>& Windows() {
  static const std::vector<Window> windows = {
      {"Veltra4",
       TwinInnerPlateProgram,
       "Veltra4",
       {{11, 600, "SECTIONNAME"},
        {1, 960, ""},
        {12, 1560, "D="},
        {3, 2520, "WIDTH OF TPL: B1="},
        {4, 2880, "THICKNESS OF TPL: t1="},
        {5, 3720, "WIDTH OF BPL1: B2="},
        {6, 4080, "THICKNESS OF BPL1: t2="},
        {7, 5040, "WIDTH OF BPL2: B3="},
        {8, 5400, "THICKNESS OF BPL2: t3="},
        {9, 6240, "WIDTH OF VPL1: B4="},
        {10, 6600, "THICKNESS OF VPL1: t4="}},
       {{"TPL", 2040}, {"BPL1", 3240}, {"BPL2", 4560}, {"WPL", 5760}},
       7200,
       7800,
       {11, 1, 12, 3, 4, 5, 6, 7, 8, 9, 10},
       "VLT04",
       {1, 12, 3, 4, 5, 6, 7, 8, 9, 10, 11},
       474,
       240},
      {"Veltra5",
       TwinBasePlateProgram,
       "Veltra5",
       {{11, 600, "SECTIONNAME"},
        {1, 960, ""},
        {12, 1560, "D="},
        {3, 2520, "WIDTH OF TPL: B1="},
        {4, 2880, "THICKNESS OF TPL: t1="},
        {5, 3720, "WIDTH OF BPL1: B2="},
        {6, 4080, "THICKNESS OF BPL1: t2="},
        {7, 5040, "WIDTH OF BPL2: B3="},
        {8, 5400, "THICKNESS OF BPL2: t3="}},
       {{"TPL", 2040}, {"BPL", 3240}, {"WPL", 4560}},
       6840,
       7440,
       {11, 1, 12, 3, 4, 5, 6, 7, 8},
       "VLT05",
       {1, 12, 3, 4, 5, 6, 7, 8, 11},
       402,
       190},
      {"Veltra6",
       OneProfileProgram,
       "Veltra6",
       {{11, 600, "SECTIONNAME"},
        {1, 960, ""},
        {3, 2280, "WIDTH OF TPL: B1="},
        {4, 2640, "THICKNESS OF TPL: t1="},
        {5, 3480, "WIDTH OF BPL1: B2="},
        {6, 3840, "THICKNESS OF BPL1: t2="},
        {7, 4800, "WIDTH OF BPL2: B3="},
        {8, 5160, "THICKNESS OF BPL2: t3="}},
       {{"TPL", 1800}, {"BPL", 3000}, {"WPL", 4320}},
       6840,
       7440,
       {11, 1, 3, 4, 5, 6, 7, 8},
       "VLT06",
       {1, 3, 4, 5, 6, 7, 8, 11},
       385,
       259},
  };
  return windows;
}

class TwinWindow : public ::testing::TestWithParam<Window> {
 protected:
  // A fresh spec for each test, built by the program's own factory.
  ProgramSpec spec = GetParam().factory();
};

TEST_P(TwinWindow, CaptionAndClientArea) {
  EXPECT_EQ(spec.title, GetParam().title);
  // All three programs share this caption, whatever their title.
  EXPECT_EQ(spec.caption, "Veltra3  2IPE OR CIPE SECTION + TOP&BOTTOM&WEB PLATES");
  EXPECT_EQ(spec.window.x, 1695);
  EXPECT_EQ(spec.window.y, 1275);
  EXPECT_EQ(spec.window.w, 11505);
  EXPECT_EQ(spec.window.h, 8715);
}

// Returns the first label with this caption whose upper left corner is exactly at (x, y), or
// nullptr if none is there.
const LabelSpec* LabelAt(const ProgramSpec& spec, const std::string& caption, int x, int y) {
  for (const LabelSpec& l : spec.labels)
    if (l.caption == caption && l.rect.x == x && l.rect.y == y) return &l;
  return nullptr;
}

TEST_P(TwinWindow, InputColumn) {
  const std::vector<Row>& rows = GetParam().rows;
  // Asserting the count first ensures the loop below covers every box and that the spec has no
  // extra boxes.
  ASSERT_EQ(spec.boxes.size(), rows.size());
  for (const Row& r : rows) {
    SCOPED_TRACE("Text" + std::to_string(r.box));
    const TextBoxSpec* b = spec.Box(r.box);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->rect.x, 9240);
    EXPECT_EQ(b->rect.y, r.top);
    // The section-name box (11) is wider than the numeric boxes.
    EXPECT_EQ(b->rect.w, r.box == 11 ? 1935 : 1095);
    EXPECT_EQ(b->rect.h, 315);
    EXPECT_EQ(b->align, Align::Center);
    EXPECT_FALSE(b->locked);  // the designation can be typed too
    // Start texts: SECTION1 for the name, IPE140 for the designation, 73 for D, and empty for
    // every plate size.
    const std::string start = r.box == 11 ? "SECTION1" : r.box == 1 ? "IPE140" : r.box == 12 ? "73" : "";
    EXPECT_EQ(b->start, start);
    // The designation row has no label to check; the select button occupies the label column
    // there.
    if (!r.label.empty()) {
      EXPECT_EQ(b->label, r.label);
      const LabelSpec* l = LabelAt(spec, r.label, 6720, r.top);
      ASSERT_NE(l, nullptr);
      EXPECT_EQ(l->rect.w, 2415);
      EXPECT_EQ(l->rect.h, 255);
    }
    // Every row but the name's carries the unit.
    const LabelSpec* unit = LabelAt(spec, "mm", 10440, r.top);
    // Asserts the unit label exists exactly when the row is not the name row.
    EXPECT_EQ(unit != nullptr, r.box != 11);
    if (unit) {
      EXPECT_EQ(unit->rect.w, 735);
      EXPECT_EQ(unit->rect.h, 255);
    }
  }
  // Exactly one select button, writing into box 1; the 25 options match the picker's own tests.
  ASSERT_TRUE(spec.picker.has_value());
  ASSERT_EQ(spec.picker->buttons.size(), 1u);
  const PickerButtonSpec& select = spec.picker->buttons[0];
  EXPECT_EQ(select.name, "Command2");
  EXPECT_EQ(select.caption, "CLICK TO SELECT IPE OR CPE-SEC");
  EXPECT_EQ(select.rect.x, 6480);
  EXPECT_EQ(select.rect.y, 960);
  EXPECT_EQ(select.rect.w, 2655);
  EXPECT_EQ(select.rect.h, 405);
  EXPECT_EQ(select.target, 1);
  EXPECT_EQ(spec.picker->caption, "SELECT IPE OR CIPE-SEC");
  EXPECT_EQ(spec.picker->options.size(), 25u);
}

TEST_P(TwinWindow, PlateGroupHeadings) {
  // Each plate-group heading sits at x 8160 on its own top, bold and above 8 points.
  for (const auto& [caption, top] : GetParam().headings) {
    SCOPED_TRACE(caption);
    const LabelSpec* l = LabelAt(spec, caption, 8160, top);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->rect.w, 1455);
    EXPECT_EQ(l->rect.h, 375);
    EXPECT_TRUE(l->bold);
    EXPECT_GT(l->points, 8);
  }
}

TEST_P(TwinWindow, ButtonsResultsAndFlag) {
  program_test::ExpectFrameButtons(spec, {9240, GetParam().showTop, 1335, 375}, GetParam().buttonTop,
                                   {6720, 7800, 8880, 9960}, "END");
  // Five buttons: the one at showTop plus the row of four checked above.
  EXPECT_EQ(spec.buttons.size(), 5u);
  // RESULTS and the save flag share one position in all three programs.
  EXPECT_EQ(spec.results.x, 0);
  EXPECT_EQ(spec.results.y, 3600);
  EXPECT_EQ(spec.results.w, 6135);
  EXPECT_EQ(spec.results.h, 4905);
  EXPECT_EQ(spec.saveFlag.x, 2160);
  EXPECT_EQ(spec.saveFlag.y, 3000);
}

TEST_P(TwinWindow, Menus) {
  program_test::ExpectMenus(spec.menus, {
                                            {"MENFILE|&FILE", "MENNEW", "&NEW", "Ctrl+N", true, Command::New},
                                            {"MENFILE|&FILE", "MENRUN", "&RUN", "F5", true, Command::Run},
                                            {"MENFILE|&FILE", "MENOPEN", "&OPEN", "Ctrl+O", true, Command::Open},
                                            {"MENFILE|&FILE", "MENSAVE", "&SAVE", "Ctrl+S", true, Command::Save},
                                            {"MENFILE|&FILE", "MENSAVEAS", "&SAVEAS", "", true, Command::SaveAs},
                                            {"MENFILE|&FILE", "MENPRINT", "&PRINT", "Ctrl+P", false, Command::Print},
                                            {"MENFILE|&FILE", "MENEXIT", "E&XIT", "Ctrl+E", true, Command::Exit},
                                            {"MENHELP|&HELP", "MENABOUT", "A&BOUT", "Ctrl+B", true, Command::About},
                                        });
}

TEST_P(TwinWindow, FocusRingFileAndNew) {
  EXPECT_EQ(spec.focusRing, GetParam().ring);
  EXPECT_EQ(spec.file.type, GetParam().fileType);
  EXPECT_EQ(spec.file.lines, GetParam().fileLines);
  // minLines 0 is read as "no shorter file is accepted", which the next check ties to the number
  // of boxes.
  EXPECT_EQ(spec.file.minLines, 0u);  // a file must hold every line
  // The file holds every box.
  EXPECT_EQ(spec.file.lines.size(), spec.boxes.size());

  EXPECT_EQ(spec.newSection.question, "ARE YOU SURE TO START WITH NEW SECTION");
  EXPECT_EQ(spec.newSection.title, "WARNING!!");
  // NEW asks its question before it touches the save flag.
  EXPECT_FALSE(spec.newSection.clearSaveBeforeQuestion);
  // Expected reset values in order: name, designation, then D only where the ring holds box 12,
  // then each plate box present in ring order, all set to empty.
  std::vector<std::pair<int, std::string>> values = {{11, "SECTION1"}, {1, "IPE140"}};
  for (int n : GetParam().ring)
    if (n == 12) values.push_back({12, "73"});
  for (int n : GetParam().ring)
    if (n >= 3 && n <= 10) values.push_back({n, ""});
  EXPECT_EQ(spec.newSection.values, values);
}

// Every control lies inside the client area and none on another; the sketch
// is the window's background picture at its upper left corner, in its own
// size (the controls and RESULTS stand over it where they meet it).
TEST_P(TwinWindow, EveryControlInsideTheWindow) {
  program_test::ExpectControlsInsideAndApart(spec);
  EXPECT_EQ(spec.sketch.origin.x, 0);
  EXPECT_EQ(spec.sketch.origin.y, 0);
  EXPECT_EQ(spec.sketch.width, GetParam().sketchWidth);
  EXPECT_EQ(spec.sketch.height, GetParam().sketchHeight);
  // An empty sketch would pass the loop below trivially, so at least one item is required.
  ASSERT_FALSE(spec.sketch.items.empty());
  for (const SketchItem& it : spec.sketch.items) {
    // For kinds other than Line, only x1 and y1 are held to zero or above; the upper bounds still
    // take x2 and y2 for every kind.
    EXPECT_GE(std::min(it.x1, it.kind == SketchItem::Kind::Line ? it.x2 : it.x1), 0);
    EXPECT_GE(std::min(it.y1, it.kind == SketchItem::Kind::Line ? it.y2 : it.y1), 0);
    EXPECT_LE(std::max(it.x1, it.x2), spec.sketch.width);
    EXPECT_LE(std::max(it.y1, it.y2), spec.sketch.height);
  }
}

// ValuesIn copies each Window out of the static table; the names become the test-name suffixes.
INSTANTIATE_TEST_SUITE_P(Programs, TwinWindow, ::testing::ValuesIn(Windows()),
                         [](const ::testing::TestParamInfo<Window>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veltra
