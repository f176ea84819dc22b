// The one main window of the two-angle programs: what both share (inputs,
// defaults, NEW, focus ring, picker, file lines) and where they differ
// (caption, top of RESULTS, file type, property view, orientation of the
// drawing), and the sketch above RESULTS.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "angles_four_plates.h"
#include "angles_on_plate.h"
#include "program_tables.h"
#include "section_file.h"

namespace veltra {
namespace {

using namespace program_test;

struct Variant {
  const char* name;
  ProgramSpec spec;
  const char* title;
  const char* caption;
  Rect results;
  const char* fileType;
  std::size_t viewLines;
  bool xGrowsLeft;
};

const std::vector<Variant>& Variants() {
  static const std::vector<Variant> v = {
      {"Veltra9",
       AnglesFourPlatesProgram(),
       "Veltra9",
       "Veltra8  2L  SECTION +4PLATES",
       {120, 3840, 5175, 4215},
       "VLT9",
       23,
       false},
      {"Veltra8",
       AnglesOnPlateProgram(),
       "Veltra8",
       "Veltra8  2L  SECTION + HORIZONTAL PLATE",
       {120, 3720, 5175, 4335},
       "VLT8",
       18,
       true},
  };
  return v;
}

const LabelSpec* LabelAt(const ProgramSpec& spec, const std::string& caption, int x, int y) {
  for (const LabelSpec& l : spec.labels)
    if (l.caption == caption && l.rect.x == x && l.rect.y == y) return &l;
  return nullptr;
}

TEST(TwoAngleWindow, WhereTheTwoProgramsDiffer) {
  for (const Variant& v : Variants()) {
    SCOPED_TRACE(v.name);
    EXPECT_EQ(v.spec.title, v.title);
    EXPECT_EQ(v.spec.caption, v.caption);
    EXPECT_EQ(v.spec.window.w, 11400);
    EXPECT_EQ(v.spec.window.h, 8145);
    EXPECT_EQ(v.spec.results.x, v.results.x);
    EXPECT_EQ(v.spec.results.y, v.results.y);
    EXPECT_EQ(v.spec.results.w, v.results.w);
    EXPECT_EQ(v.spec.results.h, v.results.h);
    EXPECT_EQ(v.spec.file.type, v.fileType);
    ASSERT_TRUE(v.spec.picker);
    EXPECT_EQ(v.spec.picker->properties("L60*60*6").size(), v.viewLines);
    EXPECT_EQ(v.spec.shape.xGrowsLeft, v.xGrowsLeft);
    EXPECT_FALSE(v.spec.shape.yGrowsDown);
    EXPECT_FALSE(v.spec.sketch.items.empty());
  }
}

// The input column: label at 6720 (2415 wide), box at 9240 (1095 wide, the
// name box 1935), unit at 10440; the picker's button in the label column of
// the locked designation row; the caption PL1 over B1 and t1.
TEST(TwoAngleWindow, InputsWithTheirLabelsAndStartTexts) {
  struct Row {
    int box, top;
    const char* label;  // "" for the designation row
    const char* start;
    const char* unit;
    int width;
  };
  const Row rows[] = {
      {11, 480, "SECTIONNAME", "SECTION1", "", 1935},
      {1, 960, "", "L60*60*6", "", 1095},
      {2, 1440, "E=", "0", "mm", 1095},
      {3, 2400, "WIDTH OF PL1: B1=", "", "mm", 1095},
      {4, 2760, "THICKNESS OF PL1: t1=", "", "mm", 1095},
  };
  for (const Variant& v : Variants()) {
    const ProgramSpec& s = v.spec;
    EXPECT_EQ(s.boxes.size(), 5u) << v.name;
    for (const Row& r : rows) {
      SCOPED_TRACE(std::string(v.name) + " Text" + std::to_string(r.box));
      const TextBoxSpec* b = s.Box(r.box);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->rect.x, 9240);
      EXPECT_EQ(b->rect.y, r.top);
      EXPECT_EQ(b->rect.w, r.width);
      EXPECT_EQ(b->start, r.start);
      EXPECT_EQ(b->align, Align::Center);
      EXPECT_EQ(b->locked, r.box == 1);
      if (*r.label) {
        const LabelSpec* l = LabelAt(s, r.label, 6720, r.top);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->rect.w, 2415);
      }
      if (*r.unit) {
        const LabelSpec* u = LabelAt(s, r.unit, 10440, r.top);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->rect.w, 735);
      }
    }
    const LabelSpec* pl1 = LabelAt(s, "PL1", 8160, 1920);
    ASSERT_NE(pl1, nullptr) << v.name;
    EXPECT_TRUE(pl1->bold);
    EXPECT_GT(pl1->points, 8);
    ASSERT_EQ(s.picker->buttons.size(), 1u);
    const PickerButtonSpec& select = s.picker->buttons[0];
    EXPECT_EQ(select.caption, "CLICK TO SELECT L-SEC");
    EXPECT_EQ(select.target, 1);
    EXPECT_EQ(select.rect.x, 6720);
    EXPECT_EQ(select.rect.y, 960);
    EXPECT_EQ(select.rect.w, 2415);
    EXPECT_EQ(select.rect.h, 375);
  }
}

TEST(TwoAngleWindow, ButtonsAndMenus) {
  for (const Variant& v : Variants()) {
    SCOPED_TRACE(v.name);
    ExpectFrameButtons(v.spec, {9000, 4440, 1575, 375}, 6600, {6600, 7680, 8760, 9840});
    ASSERT_EQ(v.spec.menus.size(), 2u);
    std::vector<std::string> file, help;
    for (const MenuItemSpec& it : v.spec.menus[0].items) file.push_back(it.caption + " " + it.shortcut);
    for (const MenuItemSpec& it : v.spec.menus[1].items) help.push_back(it.caption + " " + it.shortcut);
    EXPECT_EQ(v.spec.menus[0].caption, "&FILE");
    EXPECT_EQ(file, (std::vector<std::string>{"&NEW Ctrl+N", "&RUN F5", "&PRINT Ctrl+P", "&OPEN Ctrl+O", "&SAVE Ctrl+S",
                                              "S&AVEAS ", "E&XIT Ctrl+E"}));
    EXPECT_EQ(v.spec.menus[1].caption, "&HELP");
    EXPECT_EQ(help, (std::vector<std::string>{"A&BOUT Ctrl+B"}));
  }
}

// The sketch stands above RESULTS, which would hide it after a RUN (every
// control inside the window is checked for every program elsewhere).
TEST(TwoAngleWindow, SketchAboveResults) {
  for (const Variant& v : Variants()) {
    const ProgramSpec& s = v.spec;
    EXPECT_LE(s.sketch.origin.y + s.sketch.height * 15, s.results.y) << v.name;
  }
}

// The designation box is outside the ring: Enter and Down go round
// Text11, Text2, Text3, Text4; Up the other way.
TEST(TwoAngleWindow, FocusRingLeavesOutTheDesignation) {
  for (const Variant& v : Variants()) EXPECT_EQ(v.spec.focusRing, (std::vector<int>{11, 2, 3, 4})) << v.name;
}

// Start-up, NEW and the picker's preset name three different angles.
TEST(TwoAngleWindow, ThreeIndependentDesignations) {
  for (const Variant& v : Variants()) {
    SCOPED_TRACE(v.name);
    const NewSpec& nw = v.spec.newSection;
    EXPECT_EQ(nw.question, "ARE YOU SURE TO START WITH NEW SECTION");
    EXPECT_EQ(nw.title, "WARNING!!");
    EXPECT_TRUE(nw.clearSaveBeforeQuestion);
    EXPECT_EQ(nw.values, (std::vector<std::pair<int, std::string>>{
                             {11, "SECTION1"}, {1, "L80*80*8"}, {2, "0"}, {3, ""}, {4, ""}}));
    EXPECT_EQ(v.spec.StartTexts()[1], "L60*60*6");
    EXPECT_EQ(v.spec.picker->options[static_cast<std::size_t>(v.spec.picker->initial)].designation, "L70*70*7");
  }
}

// Five lines, the section's name last, each box's text as it stands.
TEST(TwoAngleFile, FiveLinesEndingWithTheName) {
  for (const Variant& v : Variants()) {
    SCOPED_TRACE(v.name);
    EXPECT_EQ(v.spec.file.lines, (std::vector<int>{1, 2, 3, 4, 11}));
    Boxes typed = Texts(v.spec, {{1, "L90*90*9"}, {2, " 20.0"}, {3, "60"}, {4, "10"}, {11, "TRUSS 2"}});
    EXPECT_EQ(SavedBytes(v.spec, typed), "L90*90*9\r\n 20.0\r\n60\r\n10\r\nTRUSS 2\r\n");
    Boxes reopened = Opened(v.spec, v.spec.StartTexts(), SplitLines(SavedBytes(v.spec, typed)));
    EXPECT_EQ(reopened, typed);
  }
}

// A file of the other program, listed under "ALL FILES", gets this
// program's extension appended; a name ending in the extension keeps it
// (letter case counts).
TEST(TwoAngleFile, ExtensionsOfFiveCharacters) {
  struct Case {
    const char* type;
    const char* name;
    const char* file;
  };
  const Case cases[] = {
      {"VLT8", "BEAM.VLT9", "BEAM.VLT9.VLT8"}, {"VLT9", "BEAM.VLT9", "BEAM.VLT9"}, {"VLT9", "BEAM", "BEAM.VLT9"},
      {"VLT8", "beam.vlt8", "beam.vlt8.VLT8"}, {"VLT9", "X.VLT8", "X.VLT8.VLT9"},
  };
  for (const Case& c : cases) {
    const std::string path = SectionPath("/work", c.name, c.type);
    EXPECT_EQ(path.substr(path.size() - std::string(c.file).size()), c.file) << c.type << " " << c.name;
  }
}

}  // namespace
}  // namespace veltra
