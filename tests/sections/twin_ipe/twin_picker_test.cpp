// The IPE-or-CIPE picker: its window, the 25 options under their two
// headings, and the property view's lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "castellated_rows.h"
#include "twin_picker.h"

namespace veltra {
namespace {

// Width 0 in an option means the picker's shared optionWidth. The height is always the shared
// optionHeight.
Rect OptionRect(const PickerSpec& p, const PickerOption& o) {
  return {o.at.x, o.at.y, o.width ? o.width : p.optionWidth, p.optionHeight};
}

// Two rects are apart when one ends at or before the other starts on either axis, so rects that
// only share an edge count as apart.
bool Apart(const Rect& a, const Rect& b) {
  return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
}

TEST(TwinIpePicker, Window) {
  const PickerSpec p = TwinIpePicker();
  EXPECT_EQ(p.caption, "SELECT IPE OR CIPE-SEC");
  EXPECT_EQ(p.clientWidth, 10095);
  EXPECT_EQ(p.clientHeight, 3150);
  ASSERT_TRUE(p.position.has_value());
  EXPECT_EQ(p.position->x, 2760);
  EXPECT_EQ(p.position->y, 3750);
  // OK, Cancel and View stacked in one column, 480 apart.
  const Rect buttons[] = {p.ok, p.cancel, p.view};
  const int tops[] = {720, 1200, 1680};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(buttons[i].x, 8520);
    EXPECT_EQ(buttons[i].y, tops[i]);
    EXPECT_EQ(buttons[i].w, 1455);
    EXPECT_EQ(buttons[i].h, 375);
  }
  ASSERT_TRUE(p.form2Position.has_value());
  EXPECT_EQ(p.form2Position->x, 2820);
  EXPECT_EQ(p.form2Position->y, 4890);
  EXPECT_FALSE(p.viewWritesTarget);
  EXPECT_TRUE(p.buttons.empty());  // each program adds its own
}

TEST(TwinIpePicker, OptionsInTableOrderInFiveColumns) {
  const PickerSpec p = TwinIpePicker();
  struct Column {
    int x, width;
    std::vector<std::size_t> items;
  };
  // Option indices per column: 5 + 4 + 5 + 5 + 6 = 25. The second column holds 4, so the IPE
  // options (0 to 8) fill the first two columns and the CIPE options fill the other three.
  const Column columns[] = {
      {360, 1215, {0, 1, 2, 3, 4}},
      {2040, 1215, {5, 6, 7, 8}},
      {3480, 1455, {9, 10, 11, 12, 13}},
      {5040, 1455, {14, 15, 16, 17, 18}},
      {6720, 1455, {19, 20, 21, 22, 23, 24}},
  };
  const ProfileTable table = TwinIpeRows();
  ASSERT_EQ(p.options.size(), table.size());
  // The options follow the profile table row for row, so an option's index is its table row.
  for (std::size_t k = 0; k < table.size(); ++k) EXPECT_EQ(p.options[k].designation, table[k].designation) << k;
  for (const Column& c : columns) {
    for (std::size_t row = 0; row < c.items.size(); ++row) {
      const PickerOption& o = p.options[c.items[row]];
      SCOPED_TRACE(o.designation);
      const Rect r = OptionRect(p, o);
      EXPECT_EQ(r.x, c.x);
      // Rows are 360 apart from 840 down; the sixth row of the last column (row 5) is at 840 +
      // 1800 = 2640.
      EXPECT_EQ(r.y, 840 + 360 * static_cast<int>(row));
      EXPECT_EQ(r.w, c.width);
      EXPECT_EQ(r.h, 255);
      // An option with an empty caption shows nothing beyond its designation.
      EXPECT_TRUE(o.caption.empty() || o.caption == o.designation);
    }
  }
  // initial is an index into options and must land on IPE140, the designation box's start text.
  EXPECT_EQ(p.options[static_cast<std::size_t>(p.initial)].designation, "IPE140");
}

TEST(TwinIpePicker, HeadingsCentredOverTheirColumns) {
  const PickerSpec p = TwinIpePicker();
  ASSERT_EQ(p.headings.size(), 2u);
  struct Expected {
    const char* caption;
    std::size_t first, last;  // options whose columns the heading spans
  };
  const Expected expected[] = {{"IPE-SECTIONS", 0, 8}, {"CIPE-SECTIONS", 9, 24}};
  for (std::size_t h = 0; h < 2; ++h) {
    const LabelSpec& l = p.headings[h];
    SCOPED_TRACE(l.caption);
    EXPECT_EQ(l.caption, expected[h].caption);
    EXPECT_EQ(l.align, Align::Center);
    // Large sentinels so the first option sets left and top; right starts at 0 because every right
    // edge is positive.
    int left = 1 << 30, right = 0, top = 1 << 30;
    for (std::size_t k = expected[h].first; k <= expected[h].last; ++k) {
      const Rect r = OptionRect(p, p.options[k]);
      left = std::min(left, r.x);
      right = std::max(right, r.x + r.w);
      top = std::min(top, r.y);
    }
    EXPECT_EQ(l.rect.x, left);
    EXPECT_EQ(l.rect.x + l.rect.w, right);
    // The heading's bottom must not reach below the first option row of its columns.
    EXPECT_LE(l.rect.y + l.rect.h, top);
  }
}

// Every option, heading and button lies inside the window, none on another.
TEST(TwinIpePicker, EveryControlInsideTheWindowAndApart) {
  const PickerSpec p = TwinIpePicker();
  std::vector<std::pair<std::string, Rect>> rects = {{"OK", p.ok}, {"Cancel", p.cancel}, {"View", p.view}};
  for (const PickerOption& o : p.options) rects.push_back({o.designation, OptionRect(p, o)});
  for (const LabelSpec& l : p.headings) rects.push_back({l.caption, l.rect});
  // Checks each pair once (j starts after i) over all 30 rects: 3 buttons, 25 options and 2
  // headings.
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const Rect& r = rects[i].second;
    EXPECT_GE(r.x, 0) << rects[i].first;
    EXPECT_GE(r.y, 0) << rects[i].first;
    EXPECT_LE(r.x + r.w, p.clientWidth) << rects[i].first;
    EXPECT_LE(r.y + r.h, p.clientHeight) << rects[i].first;
    for (std::size_t j = i + 1; j < rects.size(); ++j)
      EXPECT_TRUE(Apart(r, rects[j].second)) << rects[i].first << " and " << rects[j].first;
  }
}

TEST(TwinPropertyView, ListsTheRowWithZxAndZyInCubicCentimetres) {
  const PickerSpec p = TwinIpePicker();
  ASSERT_NE(p.properties, nullptr);
  // The 17 lines: designation, H, bf, tf, tw, A, Ix, Sx, rx, Iy, Sy, ry, J, Avx, Avy, then Zx and
  // Zy.
  const std::vector<std::string> cipe = {
      "CIPE300-650",     "H= 65cm",        "bf= 15cm",          "tf= 1.07cm",      "tw= 0.71cm",
      "A= 41.23cm^2",    "Ix= 40101.8cm^4", "Sx= 1233.9cm^3",   "rx= 31.19cm",     "Iy= 602.25cm^4",
      "Sy= 80.3cm^3",    "ry= 3.82cm",     "J= 13.18cm^4",      "Avx= 26.75cm^2",  "Avy= 10.2cm^2",
      "Zx= 1283.69cm^3", "Zy= 121.98cm^3",
  };
  EXPECT_EQ(p.properties("CIPE300-650"), cipe);
  const std::vector<std::string> ipe = p.properties("IPE140");
  ASSERT_EQ(ipe.size(), 17u);
  EXPECT_EQ(ipe[0], "IPE140");
  EXPECT_EQ(ipe[1], "H= 14cm");
  EXPECT_EQ(ipe[2], "bf= 7.3cm");
  // Every option lists its own row.
  for (const PickerOption& o : p.options) {
    const std::vector<std::string> lines = p.properties(o.designation);
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], o.designation);
    // "H= 0cm" would show a designation that found no row in the table.
    EXPECT_NE(lines[1], "H= 0cm") << o.designation;
  }
}

}  // namespace
}  // namespace veltra
