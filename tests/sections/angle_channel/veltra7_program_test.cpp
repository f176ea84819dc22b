// The two-channel program's window data: the input column, the locked
// designation box, buttons, focus ring, file lines, NEW and the picker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "two_channel.h"

namespace veltra {
namespace {

// Searches the labels in order for the first one with this caption whose top-left corner is
// exactly (x, y); returns a pointer into s.labels, valid only while s lives, or nullptr when none
// matches.
const LabelSpec* LabelAt(const ProgramSpec& s, const std::string& caption, int x, int y) {
  for (const LabelSpec& l : s.labels)
    if (l.caption == caption && l.rect.x == x && l.rect.y == y) return &l;
  return nullptr;
}

// All seven boxes share one column at x 9240, 315 high and centred, with each caption at x 6720
// and each unit at x 10440 on the same top as its box.
TEST(TwoChannelProgram, InputColumn) {
  const ProgramSpec s = TwoChannelProgram();
  EXPECT_EQ(s.title, "Veltra7");
  EXPECT_EQ(s.caption, "Veltra7  2UNP  SECTION + VERTICAL&HORIZONTAL PLATES");
  EXPECT_EQ(s.window.w, 11400);
  EXPECT_EQ(s.window.h, 8145);
  struct Row {
    int box, top, width;
    const char* start;
    const char* caption;  // "" where the select button stands
    const char* unit;
  };
  const Row rows[] = {
      {11, 480, 1935, "SECTION1", "SECTIONNAME", ""},
      {1, 960, 1095, "UNP80", "", ""},
      {2, 1440, 1095, "0", "E=", "mm"},
      {3, 2400, 1095, "", "WIDTH OF TPL: B1=", "mm"},
      {4, 2760, 1095, "", "THICKNESS OF TPL: t1=", "mm"},
      {5, 3600, 1095, "", "WIDTH OF VPL: B2=", "mm"},
      {6, 3960, 1095, "", "THICKNESS OF VPL: t2=", "mm"},
  };
  // Checking the count first means a box that is missing from the table fails here rather than
  // going unchecked.
  ASSERT_EQ(s.boxes.size(), std::size(rows));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.box);
    const TextBoxSpec* b = s.Box(r.box);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->rect.x, 9240);
    EXPECT_EQ(b->rect.y, r.top);
    EXPECT_EQ(b->rect.w, r.width);
    EXPECT_EQ(b->rect.h, 315);
    EXPECT_EQ(b->start, r.start);
    EXPECT_EQ(b->align, Align::Center);
    // Only the designation box is locked; every other box takes typing.
    EXPECT_EQ(b->locked, r.box == 1);
    // An empty caption or unit skips the label lookup, as for box 1, where the select button
    // stands instead of a caption.
    if (*r.caption) {
      EXPECT_NE(LabelAt(s, r.caption, 6720, r.top), nullptr);
    }
    if (*r.unit) {
      EXPECT_NE(LabelAt(s, r.unit, 10440, r.top), nullptr);
    }
  }
  for (const char* heading : {"HPL", "VPL"}) {
    SCOPED_TRACE(heading);
    // The first letter picks the row: HPL sits at 1920, above B1 at 2400, and VPL at 3120, above
    // B2 at 3600.
    const LabelSpec* l = LabelAt(s, heading, 8160, heading[0] == 'H' ? 1920 : 3120);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->bold);
    EXPECT_GT(l->points, 8);
  }
  // Boxes are indexed by box number, so 12 entries are needed for box 11; unused indices and the
  // plate boxes 3 to 6 stay empty.
  Boxes start(12);
  start[1] = "UNP80";
  start[2] = "0";
  start[11] = "SECTION1";
  EXPECT_EQ(s.StartTexts(), start);
}

TEST(TwoChannelProgram, ButtonsResultsAndMenus) {
  const ProgramSpec s = TwoChannelProgram();
  struct Expected {
    const char* name;
    const char* caption;
    Rect rect;
    Command command;
  };
  const Expected buttons[] = {
      {"show", "SHOW SHAPE", {9000, 4440, 1575, 375}, Command::ShowShape},
      {"RUN", "RUN", {6600, 6600, 975, 375}, Command::Run},
      {"NEW", "NEW", {7680, 6600, 975, 375}, Command::New},
      {"EXIT", "EXIT", {8760, 6600, 975, 375}, Command::Exit},
      {"ABOUT", "ABOUT", {9840, 6600, 975, 375}, Command::About},
  };
  ASSERT_EQ(s.buttons.size(), std::size(buttons));
  // Buttons are matched by position, so the order of s.buttons is checked as well as their
  // contents.
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    SCOPED_TRACE(buttons[i].name);
    const ButtonSpec& b = s.buttons[i];
    EXPECT_EQ(b.name, buttons[i].name);
    EXPECT_EQ(b.caption, buttons[i].caption);
    EXPECT_EQ(b.command, buttons[i].command);
    EXPECT_EQ(b.rect.x, buttons[i].rect.x);
    EXPECT_EQ(b.rect.y, buttons[i].rect.y);
    EXPECT_EQ(b.rect.w, buttons[i].rect.w);
    EXPECT_EQ(b.rect.h, buttons[i].rect.h);
  }
  EXPECT_EQ(s.results.x, 120);
  EXPECT_EQ(s.results.y, 3720);
  EXPECT_EQ(s.results.w, 5175);
  EXPECT_EQ(s.results.h, 4335);

  // &FILE: NEW, RUN, PRINT (disabled), OPEN, SAVE, SAVEAS, EXIT; &HELP: ABOUT.
  ASSERT_EQ(s.menus.size(), 2u);
  EXPECT_EQ(s.menus[0].caption, "&FILE");
  std::vector<std::string> file;
  // Each item becomes "caption|shortcut", plus "|off" when disabled, so a single comparison covers
  // captions, shortcuts, enabled state and order; SAVEAS has no shortcut and gives "S&AVEAS|".
  for (const MenuItemSpec& m : s.menus[0].items) file.push_back(m.caption + "|" + m.shortcut + (m.enabled ? "" : "|off"));
  EXPECT_EQ(file, (std::vector<std::string>{"&NEW|Ctrl+N", "&RUN|F5", "&PRINT|Ctrl+P|off", "&OPEN|Ctrl+O",
                                            "&SAVE|Ctrl+S", "S&AVEAS|", "E&XIT|Ctrl+E"}));
  EXPECT_EQ(s.menus[1].caption, "&HELP");
  ASSERT_EQ(s.menus[1].items.size(), 1u);
  EXPECT_EQ(s.menus[1].items[0].caption, "A&BOUT");
  EXPECT_EQ(s.menus[1].items[0].shortcut, "Ctrl+B");
}

// Every control lies inside Form1's client area, and the sketch ends where
// RESULTS begins.
TEST(TwoChannelProgram, EveryControlInsideTheWindow) {
  const ProgramSpec s = TwoChannelProgram();
  std::vector<Rect> rects = {s.results};
  for (const TextBoxSpec& b : s.boxes) rects.push_back(b.rect);
  for (const LabelSpec& l : s.labels) rects.push_back(l.rect);
  for (const ButtonSpec& b : s.buttons) rects.push_back(b.rect);
  // The picker's buttons stand on Form1 too, so they must fit inside the same window.
  for (const PickerButtonSpec& b : s.picker->buttons) rects.push_back(b.rect);
  for (const Rect& r : rects) {
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    // The streamed x and y identify which rectangle overflowed.
    EXPECT_LE(r.x + r.w, s.window.w) << r.x << "," << r.y;
    EXPECT_LE(r.y + r.h, s.window.h) << r.x << "," << r.y;
  }
  EXPECT_EQ(s.sketch.width, 275);
  EXPECT_EQ(s.sketch.height, 240);
  // The sketch's size times 15, added to its origin, must not pass RESULTS' top at 3720 or the
  // caption column at 6720; 240 × 15 = 3600 leaves origin.y at most 120.
  EXPECT_LE(s.sketch.origin.y + s.sketch.height * 15, s.results.y);
  EXPECT_LE(s.sketch.origin.x + s.sketch.width * 15, 6720);
}

TEST(TwoChannelProgram, RingFileAndNew) {
  const ProgramSpec s = TwoChannelProgram();
  // The locked designation box is not in the ring.
  EXPECT_EQ(s.focusRing, (std::vector<int>{11, 2, 3, 4, 5, 6}));
  EXPECT_EQ(s.file.type, "VLT7");
  // Box numbers in the order the file's lines hold them: the designation first and the name last,
  // seven lines in all.
  EXPECT_EQ(s.file.lines, (std::vector<int>{1, 2, 3, 4, 5, 6, 11}));
  EXPECT_EQ(s.newSection.question, "ARE YOU SURE TO START WITH NEW SECTION");
  EXPECT_EQ(s.newSection.title, "WARNING!!");
  EXPECT_TRUE(s.newSection.clearSaveBeforeQuestion);
  // Pairs of box number and text, in the order NEW writes them; the plate boxes are emptied.
  EXPECT_EQ(s.newSection.values, (std::vector<std::pair<int, std::string>>{
                                     {11, "SECTION1"}, {1, "UNP80"}, {2, "0"}, {3, ""}, {4, ""}, {5, ""}, {6, ""}}));
}

TEST(TwoChannelProgram, SelectButtonOpensTheChannelPicker) {
  const ProgramSpec s = TwoChannelProgram();
  // picker is optional, so its presence is asserted before any member is read through it.
  ASSERT_TRUE(s.picker.has_value());
  EXPECT_EQ(s.picker->caption, "SELECT UNP-SEC");
  ASSERT_EQ(s.picker->buttons.size(), 1u);
  const PickerButtonSpec& b = s.picker->buttons[0];
  EXPECT_EQ(b.caption, "CLICK TO SELECT UNP-SEC");
  EXPECT_EQ(b.rect.x, 6720);
  EXPECT_EQ(b.rect.y, 960);
  EXPECT_EQ(b.rect.w, 2415);
  EXPECT_EQ(b.rect.h, 375);
  // The select button writes the chosen designation into box 1, the locked box.
  EXPECT_EQ(b.target, 1);
  // The picker's preset option is the designation the window starts with.
  EXPECT_EQ(s.picker->options[static_cast<std::size_t>(s.picker->initial)].designation, s.Box(1)->start);
}

}  // namespace
}  // namespace veltra
