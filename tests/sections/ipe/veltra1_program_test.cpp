// The two-IPE program's window data: start texts, the locked designation
// box, focus ring, file lines, NEW, menus, picker and layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ipe_table.h"
#include "program_tables.h"
#include "two_ipe.h"

namespace veltra {
namespace {

// The Boxes vector is indexed by box number, so twelve slots hold boxes 1 to 11 and slot 0 stays
// default; every box not set here must match a default-constructed text.
TEST(TwoIpeProgram, StartTexts) {
  ProgramSpec s = TwoIpeProgram();
  EXPECT_EQ(s.title, "Veltra1");
  EXPECT_EQ(s.caption, "Veltra : 2IPESECTION +WEB AND FLANGE PLATES");
  Boxes expected(12);
  expected[1] = "IPE140";
  expected[2] = "73";
  expected[11] = "SECTION1";
  EXPECT_EQ(s.StartTexts(), expected);
  // The start designation has to be a row of the IPE table; otherwise RUN on the start texts would
  // stop at the not-in-table message instead of listing the report.
  EXPECT_NE(FindProfile(IpeRows(), expected[1]), nullptr);
}

TEST(TwoIpeProgram, OnlyTheDesignationBoxIsLocked) {
  ProgramSpec s = TwoIpeProgram();
  // Exactly eleven boxes, so the loop below judges every box and a missing or extra box cannot
  // slip past.
  ASSERT_EQ(s.boxes.size(), 11u);
  for (const TextBoxSpec& b : s.boxes) {
    // Locked exactly when the number is 1: box 1 must be locked and every other box must not be.
    EXPECT_EQ(b.locked, b.number == 1) << "Text" << b.number;
    EXPECT_EQ(b.align, Align::Center);
  }
}

TEST(TwoIpeProgram, FocusRingRunsDownTheWindow) {
  ProgramSpec s = TwoIpeProgram();
  // The ring opens with box 11, the section name, then runs 1 to 10; the loop below needs each box
  // to sit lower on the window than the one before it.
  EXPECT_EQ(s.focusRing, (std::vector<int>{11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // Top to bottom on the window.
  for (std::size_t i = 0; i + 1 < s.focusRing.size(); ++i)
    EXPECT_LT(s.Box(s.focusRing[i])->rect.y, s.Box(s.focusRing[i + 1])->rect.y);
}

TEST(TwoIpeProgram, SectionFileHoldsElevenLines) {
  ProgramSpec s = TwoIpeProgram();
  EXPECT_EQ(s.file.type, "VLT01");
  EXPECT_EQ(s.file.lines, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // minLines may be left unset (0) or demand all eleven lines; any other value fails.
  EXPECT_TRUE(s.file.minLines == 0 || s.file.minLines == 11);
}

TEST(TwoIpeProgram, NewAsksThenWritesTheDefaults) {
  ProgramSpec s = TwoIpeProgram();
  EXPECT_EQ(s.newSection.question, "ARE YOU SURE TO START WITH NEW SECTION");
  EXPECT_EQ(s.newSection.title, "WARNING!!");
  // The save flag is cleared before the question is asked, so this holds whatever the answer is.
  EXPECT_TRUE(s.newSection.clearSaveBeforeQuestion);
  std::vector<std::pair<int, std::string>> expected = {{1, "IPE140"}, {2, "73"}};
  // Boxes 3 to 10 are written as empty texts, in box order between the designation pair and the
  // section name.
  for (int n = 3; n <= 10; ++n) expected.push_back({n, ""});
  expected.push_back({11, "SECTION1"});
  EXPECT_EQ(s.newSection.values, expected);
}

TEST(TwoIpeProgram, OwnMenus) {
  // One row per menu item, flattened across all menus in window order, so k below walks menus and
  // their items together.
  struct Item {
    const char* menu;
    const char* caption;
    const char* shortcut;
    bool enabled;
    Command command;
  };
  const Item expected[] = {
      {"FILE", "&RUN", "F5", true, Command::Run},
      {"FILE", "&NEW", "Ctrl+N", true, Command::New},
      {"FILE", "&OPEN", "Ctrl+O", true, Command::Open},
      {"FILE", "&SAVE", "Ctrl+S", true, Command::Save},
      {"FILE", "S&AVE AS", "", true, Command::SaveAs},
      {"FILE", "&PRINT", "Ctrl+P", false, Command::Print},
      {"FILE", "E&XIT", "Ctrl+E", true, Command::Exit},
      {"EDIT", "&COPY", "Ctrl+C", false, Command::None},
      {"EDIT", "&PASTE", "Ctrl+V", false, Command::None},
      {"EDIT", "D&ELETE", "", false, Command::None},
      {"EDIT", "&UNDO", "Ctrl+Z", false, Command::None},
      {"OPTION", "&FONT", "", false, Command::None},
      {"OPTION", "&COLOR", "", false, Command::None},
      {"HELP", "&ABOUT", "", true, Command::About},
  };
  ProgramSpec s = TwoIpeProgram();
  // k is the running index into expected across every menu, not reset per menu.
  std::size_t k = 0;
  // Menu names and item names share one set, so an item may not reuse a menu's name either.
  std::set<std::string> names;
  for (const MenuSpec& m : s.menus) {
    EXPECT_TRUE(names.insert(m.name).second) << m.name;
    for (const MenuItemSpec& item : m.items) {
      // ASSERT stops the test before expected is read past its end when the program has more items
      // than listed.
      ASSERT_LT(k, std::size(expected));
      SCOPED_TRACE(expected[k].caption);
      EXPECT_EQ(m.caption, expected[k].menu);
      EXPECT_EQ(item.caption, expected[k].caption);
      EXPECT_EQ(item.shortcut, expected[k].shortcut);
      EXPECT_EQ(item.enabled, expected[k].enabled);
      EXPECT_EQ(item.command, expected[k].command);
      EXPECT_TRUE(names.insert(item.name).second) << item.name;
      ++k;
    }
  }
  // Equal counts rule out the program having fewer items than listed, which the loop alone would
  // not catch.
  EXPECT_EQ(k, std::size(expected));
  // The names the frame and the tests reach the commands by.
  for (const char* name : {"MENRUN", "MENNEW", "MENOPEN", "MENSAVE", "MENSAVEAS", "MENEXIT", "MENABOUT"})
    EXPECT_TRUE(names.count(name)) << name;
}

TEST(TwoIpeProgram, Captions) {
  ProgramSpec s = TwoIpeProgram();
  std::vector<std::string> captions;
  for (const LabelSpec& l : s.labels)
    if (l.caption != "mm") captions.push_back(l.caption);
  // The non-unit captions in window order; the spellings must match character for character.
  EXPECT_EQ(captions, (std::vector<std::string>{
                          "SECTIONNAME:", "D=", "WIDTH OF PLATE: B1=", "THICKNES OF PLATE: t1=",
                          "WIDTH OF PLATE: B2=", "THICKNESS OF PLATE: t2=", "WIDTH OF PLATE: B3=",
                          "THICKNESS OF PLATE: t3=", "WIDTH OF PLATE: B4=", "THICKNESS OF PLATE: t4=",
                          "FPL DIMENTION", "WPL1 DIMENTION", "WPL2 DIMENTION", "WPL3 DIMENTION"}));
  // A unit label in every row but the section name's.
  int units = 0;
  // The bool comparison adds 1 for each "mm" label and 0 otherwise.
  for (const LabelSpec& l : s.labels) units += l.caption == "mm";
  EXPECT_EQ(units, 10);

  std::vector<std::pair<std::string, std::string>> buttons;
  for (const ButtonSpec& b : s.buttons) buttons.push_back({b.name, b.caption});
  // Order counts, and the button named "EXIT" carries the caption "END".
  EXPECT_EQ(buttons, (std::vector<std::pair<std::string, std::string>>{
                         {"show", "SHOW SHAPE"}, {"ABOUT", "ABOUT"}, {"NEW", "NEW"}, {"RUN", "RUN"}, {"EXIT", "END"}}));
}

TEST(TwoIpeProgram, PickerFillsAndViewsTheDesignationBox) {
  ProgramSpec s = TwoIpeProgram();
  ASSERT_TRUE(s.picker.has_value());
  const PickerSpec& p = *s.picker;
  EXPECT_EQ(p.caption, "SELECT IPE-SEC");
  ASSERT_EQ(p.buttons.size(), 1u);
  EXPECT_EQ(p.buttons[0].caption, "CLICK TO SELECT IPE-SECTION");
  // Target 1 is the designation box, the only box the picker writes.
  EXPECT_EQ(p.buttons[0].target, 1);
  // An empty dialog caption is accepted, as is one equal to the picker's own caption.
  EXPECT_TRUE(p.buttons[0].dialogCaption.empty() || p.buttons[0].dialogCaption == "SELECT IPE-SEC");
  EXPECT_TRUE(p.viewWritesTarget);
  ASSERT_TRUE(p.form2Position.has_value());
  EXPECT_EQ(p.form2Position->x, 60);
  EXPECT_EQ(p.form2Position->y, 345);
  // Nine options; the window tests rely on option 1 being IPE140, option 8 IPE300 and option 0
  // IPE120.
  EXPECT_EQ(p.options.size(), 9u);
  ASSERT_NE(p.properties, nullptr);
  // Seventeen property lines for one row, the same count Form2's list shows in the window test.
  EXPECT_EQ(p.properties("IPE270").size(), 17u);
  // Both positions are checked before either is dereferenced below.
  ASSERT_TRUE(s.form3Position && s.shape.position);
  EXPECT_EQ(s.form3Position->x, 60);
  EXPECT_EQ(s.form3Position->y, 345);
  EXPECT_EQ(s.shape.position->x, 60);
  EXPECT_EQ(s.shape.position->y, 345);
  EXPECT_NE(s.run, nullptr);
  EXPECT_NE(s.draw, nullptr);
}

// Every control stands inside the window, and no two overlap.
TEST(TwoIpeProgram, ControlsFitTheWindow) {
  ProgramSpec s = TwoIpeProgram();
  // The shared helper checks every control against the window bounds and against every other
  // control.
  program_test::ExpectControlsInsideAndApart(s);
  // The sketch stays in the upper left part, clear of the controls.
  int right = s.sketch.origin.x + s.sketch.width * 15, bottom = s.sketch.origin.y + s.sketch.height * 15;
  // The right edge must not pass 6240, and the bottom must not pass the top of the results list.
  EXPECT_LE(right, 6240);
  EXPECT_LE(bottom, s.results.y);
  for (const SketchItem& it : s.sketch.items) {
    // For a Line item the smaller of x1 and x2 must be non-negative; other kinds only check x1.
    EXPECT_GE(std::min(it.x1, it.kind == SketchItem::Kind::Line ? it.x2 : it.x1), 0);
    EXPECT_LE(std::max(it.x1, it.x2), s.sketch.width);
    EXPECT_LE(std::max(it.y1, it.y2), s.sketch.height);
  }
}

}  // namespace
}  // namespace veltra
