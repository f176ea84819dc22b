// The channel picker's window and options, and the property view's lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel_picker.h"
#include "channel_rows.h"

namespace veltra {
namespace {

TEST(ChannelPicker, TenOptionsInTwoColumnsOfFive) {
  PickerSpec p = ChannelPicker();
  struct Expected {
    const char* designation;
    int x, y;
  };
  // Two columns of five, 1680 apart across and 360 down, filled column by column from UNP60 to
  // UNP240.
  const Expected expected[] = {
      {"UNP60", 360, 240},   {"UNP80", 360, 600},   {"UNP100", 360, 960},  {"UNP120", 360, 1320},
      {"UNP140", 360, 1680}, {"UNP160", 2040, 240}, {"UNP180", 2040, 600}, {"UNP200", 2040, 960},
      {"UNP220", 2040, 1320}, {"UNP240", 2040, 1680},
  };
  ASSERT_EQ(p.options.size(), std::size(expected));
  for (std::size_t k = 0; k < p.options.size(); ++k) {
    SCOPED_TRACE(k);
    const PickerOption& o = p.options[k];
    EXPECT_EQ(o.designation, expected[k].designation);
    EXPECT_EQ(o.at.x, expected[k].x);
    EXPECT_EQ(o.at.y, expected[k].y);
    EXPECT_TRUE(o.caption.empty());  // the caption is the designation
    // A width of 0 means each option takes the picker's optionWidth of 1215.
    EXPECT_EQ(o.width, 0);
    // Every option is a row of the table: OK never writes a designation
    // that RUN would refuse.
    EXPECT_NE(FindProfile(ChannelRows(), o.designation), nullptr);
  }
  // initial indexes options; 1 is the second option, UNP80.
  EXPECT_EQ(p.options[static_cast<std::size_t>(p.initial)].designation, "UNP80");
}

TEST(ChannelPicker, WindowAndButtons) {
  PickerSpec p = ChannelPicker();
  EXPECT_EQ(p.caption, "SELECT UNP-SEC");
  EXPECT_EQ(p.clientWidth, 6030);
  EXPECT_EQ(p.clientHeight, 2115);
  EXPECT_FALSE(p.position.has_value());
  const Rect rects[] = {p.ok, p.cancel, p.view};
  // OK, Cancel and View Properties are stacked 480 apart in one column at x 4440; the lowest ends
  // at 1080 + 375 = 1455, inside the 2115 height.
  const int tops[] = {120, 600, 1080};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rects[i].x, 4440);
    EXPECT_EQ(rects[i].y, tops[i]);
    EXPECT_EQ(rects[i].w, 1455);
    EXPECT_EQ(rects[i].h, 375);
    // Inside the client area.
    EXPECT_LE(rects[i].x + rects[i].w, p.clientWidth);
    EXPECT_LE(rects[i].y + rects[i].h, p.clientHeight);
  }
  EXPECT_EQ(p.optionWidth, 1215);
  EXPECT_EQ(p.optionHeight, 255);
  // Options in the second column end at 2040 + 1215 = 3255, left of the buttons at 4440, and the
  // last row ends at 1680 + 255 = 1935.
  for (const PickerOption& o : p.options) {
    EXPECT_LE(o.at.x + p.optionWidth, p.ok.x);
    EXPECT_LE(o.at.y + p.optionHeight, p.clientHeight);
  }
  EXPECT_FALSE(p.viewWritesTarget);  // "View Properties" leaves Text1 alone
  ASSERT_NE(p.properties, nullptr);
}

// Each listing is the designation followed by sixteen values with their units, 17 lines in all.
TEST(ChannelPropertyView, ListsTheDesignationAndSixteenValues) {
  struct Case {
    const char* designation;
    std::vector<std::string> lines;
  };
  // The cases cover the smallest, the initial and the largest of the ten options.
  const Case cases[] = {
      {"UNP80",
       {"UNP80", "H= 8cm", "bf= 4.5cm", "tf= 0.8cm", "tw= 0.6cm", "A= 11cm^2", "Ix= 106cm^4", "Sx= 26.5cm^3",
        "rx= 3.1cm", "Iy= 19.4cm^4", "Sy= 6.36cm^3", "ry= 1.33cm", "J= 1.997cm^4", "Avx= 6cm^2", "Avy= 4.8cm^2",
        "Zx= 32.81cm^3", "Zy= 13.35cm^3"}},
      {"UNP240",
       {"UNP240", "H= 24cm", "bf= 8.5cm", "tf= 1.3cm", "tw= 0.95cm", "A= 42.3cm^2", "Ix= 3600cm^4", "Sx= 300cm^3",
        "rx= 9.2cm", "Iy= 248cm^4", "Sy= 39.6cm^3", "ry= 2.4cm", "J= 18.9cm^4", "Avx= 18.4cm^2", "Avy= 22.8cm^2",
        "Zx= 359.6cm^3", "Zy= 84.8cm^3"}},
      {"UNP60",
       {"UNP60", "H= 6cm", "bf= 3cm", "tf= 0.6cm", "tw= 0.6cm", "A= 6.46cm^2", "Ix= 31.6cm^4", "Sx= 10.5cm^3",
        "rx= 2.21cm", "Iy= 4.51cm^4", "Sy= 2.16cm^3", "ry= 0.84cm", "J= 0.696cm^4", "Avx= 3cm^2", "Avy= 3.6cm^2",
        "Zx= 13.18cm^3", "Zy= 4.51cm^3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.designation);
    // Builds a fresh picker for each case and calls its property view with the case's designation.
    EXPECT_EQ(ChannelPicker().properties(c.designation), c.lines);
  }
}

}  // namespace
}  // namespace veltra
