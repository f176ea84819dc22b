// The IPE picker's options and the property view's lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ipe_picker.h"
#include "ipe_table.h"

namespace veltra {
namespace {

// The first five options sit in a column at x 360 and the last four at x 2040. Their y values step
// by 360 from 240.
TEST(IpePicker, NineOptionsInTwoColumns) {
  PickerSpec p = IpePicker();
  struct Expected {
    const char* designation;
    int x, y;
  };
  const Expected expected[] = {
      {"IPE120", 360, 240},  {"IPE140", 360, 600},  {"IPE160", 360, 960},
      {"IPE180", 360, 1320}, {"IPE200", 360, 1680}, {"IPE220", 2040, 240},
      {"IPE240", 2040, 600}, {"IPE270", 2040, 960}, {"IPE300", 2040, 1320},
  };
  // The sizes are asserted first so that expected[k] is never read past its end.
  ASSERT_EQ(p.options.size(), std::size(expected));
  for (std::size_t k = 0; k < p.options.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(p.options[k].designation, expected[k].designation);
    EXPECT_EQ(p.options[k].at.x, expected[k].x);
    EXPECT_EQ(p.options[k].at.y, expected[k].y);
    // Every option is a row of the table, so OK and "View Properties"
    // never meet an unknown designation.
    EXPECT_NE(FindProfile(IpeRows(), p.options[k].designation), nullptr);
  }
  // initial is an index into options, so IPE140 is the option selected when the picker opens.
  EXPECT_EQ(p.options[static_cast<std::size_t>(p.initial)].designation, "IPE140");
}

TEST(IpePicker, WindowAndButtons) {
  PickerSpec p = IpePicker();
  EXPECT_EQ(p.caption, "SELECT IPE-SEC");
  EXPECT_EQ(p.clientWidth, 6030);
  EXPECT_EQ(p.clientHeight, 2115);
  ASSERT_TRUE(p.position.has_value());
  EXPECT_EQ(p.position->x, 2760);
  EXPECT_EQ(p.position->y, 3750);
  // OK, Cancel and the view button share their x, width and height. Their tops are 480 apart.
  const Rect rects[] = {p.ok, p.cancel, p.view};
  const int tops[] = {120, 600, 1080};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rects[i].x, 4440);
    EXPECT_EQ(rects[i].y, tops[i]);
    EXPECT_EQ(rects[i].w, 1455);
    EXPECT_EQ(rects[i].h, 375);
  }
  EXPECT_EQ(p.optionWidth, 1215);
  EXPECT_EQ(p.optionHeight, 255);
  // Each program adds its own select buttons.
  EXPECT_TRUE(p.buttons.empty());
  // The property view below calls this function, so it must be set.
  ASSERT_NE(p.properties, nullptr);
}

// The designation comes first, then sixteen values. H, bf, tf and tw lead the list, unlike the
// table order, where they come last.
TEST(PropertyView, Ipe140ListsSeventeenLines) {
  const std::vector<std::string> expected = {
      "IPE140",     "H= 14cm",       "bf= 7.3cm",   "tf= 0.69cm",  "tw= 0.47cm",   "A= 16.4cm^2",
      "Ix= 541cm^4", "Sx= 77.3cm^3", "rx= 5.74cm",  "Iy= 44.9cm^4", "Sy= 12.3cm^3", "ry= 1.65cm",
      "J= 2.4cm^4",  "Avx= 8.39cm^2", "Avy= 6.58cm^2", "Zx= 88.3cm^3", "Zy= 19.2cm^3",
  };
  EXPECT_EQ(IpePicker().properties("IPE140"), expected);
}

// Values are printed as stored, without padding: Sy keeps 16.65 and Avy shows 8.
TEST(PropertyView, ValuesAsTheTableHoldsThem) {
  const std::vector<std::string> ipe160 = {
      "IPE160",     "H= 16cm",        "bf= 8.2cm",  "tf= 0.74cm",   "tw= 0.5cm",     "A= 20.1cm^2",
      "Ix= 869cm^4", "Sx= 109cm^3",   "rx= 6.58cm", "Iy= 68.3cm^4", "Sy= 16.65cm^3", "ry= 1.84cm",
      "J= 3.54cm^4", "Avx= 10.11cm^2", "Avy= 8cm^2", "Zx= 124cm^3",  "Zy= 26.1cm^3",
  };
  EXPECT_EQ(IpePropertyLines("IPE160"), ipe160);
  std::vector<std::string> ipe300 = IpePropertyLines("IPE300");
  ASSERT_EQ(ipe300.size(), 17u);
  EXPECT_EQ(ipe300[0], "IPE300");
  EXPECT_EQ(ipe300[15], "Zx= 628cm^3");
  EXPECT_EQ(ipe300[16], "Zy= 125cm^3");
}

TEST(PropertyView, ListsTheRowOfTheTableItIsGiven) {
  // Each value is its own table position, so each line shows which position it reads. H is 13, A
  // is 1 and Zy is 12.
  static const ProfileRow kOne[] = {{"X1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}}};
  std::vector<std::string> lines = ProfilePropertyLines(kOne, "X1");
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[1], "H= 13cm");
  EXPECT_EQ(lines[5], "A= 1cm^2");
  EXPECT_EQ(lines[16], "Zy= 12cm^3");
  // An unknown designation lists its text and sixteen zeros.
  lines = ProfilePropertyLines(kOne, "IPE140");
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[0], "IPE140");
  EXPECT_EQ(lines[1], "H= 0cm");
}

}  // namespace
}  // namespace veltra
