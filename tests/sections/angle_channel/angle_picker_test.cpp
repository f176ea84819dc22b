// The angle picker as the three angle programs configure it, and the lines
// of its property view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "angle_picker.h"
#include "angle_rows.h"

namespace veltra {
namespace {

// True when the rectangle lies wholly within width by height; touching the far edge still counts.
bool Inside(const Rect& r, int width, int height) { return r.x >= 0 && r.y >= 0 && r.x + r.w <= width && r.y + r.h <= height; }

TEST(AnglePicker, SixOptionsInTwoColumnsEachShowingTheDesignationItYields) {
  PickerSpec p = AnglePicker(2, {6720, 600, 2415, 375}, AngleView::Legs);
  struct Expected {
    const char* designation;
    int x, y;
  };
  // Two columns of three, 1800 apart across and 480 down, filled column by column.
  const Expected expected[] = {
      {"L60*60*6", 360, 240},     {"L70*70*7", 360, 720},       {"L80*80*8", 360, 1200},
      {"L90*90*9", 2160, 240},    {"L100*100*10", 2160, 720},   {"L120*120*12", 2160, 1200},
  };
  ASSERT_EQ(p.options.size(), std::size(expected));
  for (std::size_t k = 0; k < p.options.size(); ++k) {
    const PickerOption& o = p.options[k];
    SCOPED_TRACE(expected[k].designation);
    EXPECT_EQ(o.designation, expected[k].designation);
    // The caption shown is the designation, "L120*120*12" included.
    EXPECT_EQ(o.caption.empty() ? o.designation : o.caption, expected[k].designation);
    EXPECT_EQ(o.at.x, expected[k].x);
    EXPECT_EQ(o.at.y, expected[k].y);
    // Each option must be a row of the angle table, so OK can only write a designation that is
    // found.
    EXPECT_NE(FindProfile(AngleRows(), o.designation), nullptr);
    // Left of the button column, inside the window.
    Rect r{o.at.x, o.at.y, o.width ? o.width : p.optionWidth, p.optionHeight};
    EXPECT_TRUE(Inside(r, p.clientWidth, p.clientHeight));
    EXPECT_LE(r.x + r.w, p.ok.x);
  }
  // initial is an index into options; 1 selects the second, L70*70*7.
  EXPECT_EQ(p.options[static_cast<std::size_t>(p.initial)].designation, "L70*70*7");
}

TEST(AnglePicker, WindowAndItsButtonColumn) {
  PickerSpec p = AnglePicker(2, {6720, 600, 2415, 375}, AngleView::Legs);
  EXPECT_EQ(p.caption, "SELECT L-SEC");
  EXPECT_EQ(p.clientWidth, 6030);
  EXPECT_EQ(p.clientHeight, 2115);
  // OK, Cancel, "View Properties" from top to bottom in one column.
  EXPECT_EQ(p.ok.x, p.cancel.x);
  EXPECT_EQ(p.ok.x, p.view.x);
  // Equal edges are allowed, so the buttons may touch but not overlap.
  EXPECT_LE(p.ok.y + p.ok.h, p.cancel.y);
  EXPECT_LE(p.cancel.y + p.cancel.h, p.view.y);
  for (const Rect& r : {p.ok, p.cancel, p.view}) EXPECT_TRUE(Inside(r, p.clientWidth, p.clientHeight));
}

// What differs between the programs: the box OK writes, the opener's place
// and the view.
TEST(AnglePicker, ConfiguredPerProgram) {
  // target is the text box OK writes, button is the opener's rectangle, and lines is the count the
  // property view lists for L60*60*6.
  struct Case {
    const char* program;
    int target;
    Rect button;
    AngleView view;
    std::size_t lines;
  };
  // Only the principal-axes view adds lines, turning 18 into 23.
  const Case cases[] = {
      {"four angles", 2, {6720, 600, 2415, 375}, AngleView::Legs, 18},
      {"two angles, four plates", 1, {6720, 960, 2415, 375}, AngleView::PrincipalAxes, 23},
      {"two angles on a plate", 1, {6720, 960, 2415, 375}, AngleView::LegsShort, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    PickerSpec p = AnglePicker(c.target, c.button, c.view);
    ASSERT_EQ(p.buttons.size(), 1u);
    const PickerButtonSpec& b = p.buttons[0];
    EXPECT_EQ(b.name, "SelectButton");
    EXPECT_EQ(b.caption, "CLICK TO SELECT L-SEC");
    EXPECT_EQ(b.rect.x, c.button.x);
    EXPECT_EQ(b.rect.y, c.button.y);
    EXPECT_EQ(b.rect.w, c.button.w);
    EXPECT_EQ(b.rect.h, c.button.h);
    EXPECT_EQ(b.dialogCaption, "");
    EXPECT_EQ(b.target, c.target);
    // View Properties only lists values; in none of the three programs does it write the target
    // box.
    EXPECT_FALSE(p.viewWritesTarget);
    ASSERT_NE(p.properties, nullptr);
    std::vector<std::string> lines = p.properties("L60*60*6");
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_EQ(lines[0], "L60*60*6");
    // Index 17 is the last of the 18 lines that every view shares, so this check holds in each
    // case.
    EXPECT_EQ(lines[17], "Ey= 1.69cm");
  }
}

// The designation followed by 17 values for L60*60*6, as both legs views list them.
const std::vector<std::string> kL60Legs = {
    "L60*60*6",     "H= 6cm",        "bf= 6cm",      "tf= 0.6cm",     "tw= 0.6cm",   "A= 6.91cm^2",
    "Ix= 22.79cm^4", "Sx= 5.284cm^3", "rx= 1.8162cm", "Iy= 22.79cm^4", "Sy= 5.284cm^3", "ry= 1.8162cm",
    "J= 0.8208cm^4", "Avx= 3.6cm^2",  "Avy= 3.6cm^2", "Zx= 9.823cm^3", "Zy= 9.823cm^3", "Ey= 1.69cm",
};

TEST(AnglePropertyView, L60InEachView) {
  EXPECT_EQ(AnglePropertyLines("L60*60*6", AngleView::Legs), kL60Legs);
  EXPECT_EQ(AnglePropertyLines("L60*60*6", AngleView::LegsShort), kL60Legs);
  std::vector<std::string> principal = kL60Legs;
  // The principal-axes view appends five principal-axis values after the shared 18.
  principal.insert(principal.end(), {"Ino= 9.43cm^4", "Sno= 3.95cm^3", "Rno= 1.17cm", "Isai= 36.1cm^4", "Rsai= 2.29cm"});
  EXPECT_EQ(AnglePropertyLines("L60*60*6", AngleView::PrincipalAxes), principal);
}

TEST(AnglePropertyView, L120ListsItsKeyAndRow) {
  std::vector<std::string> lines = AnglePropertyLines("L120*120*12", AngleView::PrincipalAxes);
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[0], "L120*120*12");
  EXPECT_EQ(lines[1], "H= 12cm");
  EXPECT_EQ(lines[3], "tf= 1.2cm");
  EXPECT_EQ(lines[5], "A= 27.54cm^2");
  EXPECT_EQ(lines[17], "Ey= 3.4cm");
  EXPECT_EQ(lines[18], "Ino= 152cm^4");
  EXPECT_EQ(lines[21], "Isai= 584cm^4");
}

TEST(AnglePropertyView, UnknownDesignationListsZeros) {
  // A lower-case l is not in the table, yet all 23 lines still come, headed by the text exactly as
  // given.
  std::vector<std::string> lines = AnglePropertyLines("l60*60*6", AngleView::PrincipalAxes);
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[0], "l60*60*6");
  // This is a substring search, so values such as "= 0cm^4" and "= 0cm^2" also match.
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_NE(lines[i].find("= 0cm"), std::string::npos) << lines[i];
}

}  // namespace
}  // namespace veltra
