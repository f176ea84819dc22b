// The ten UNP channels: the rows as stored, the exact-match lookup with its
// centroid offset, and the values checked against the channels' plate sizes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "channel_rows.h"
#include "numbers.h"

namespace veltra {
namespace {

struct ExpectedRow {
  const char* designation;
  std::array<double, 16> values;  // A, Ix, Sx, rx, Iy, Sy, ry, J, Avx, Avy, Zx, Zy, H, bf, tf, tw
  double ey;
};

const ExpectedRow kRows[] = {
    {"UNP60", {6.46, 31.6, 10.5, 2.21, 4.51, 2.16, 0.84, 0.696, 3.0, 3.6, 13.18, 4.51, 6, 3, 0.6, 0.6}, 0.91},
    {"UNP80", {11, 106, 26.5, 3.1, 19.4, 6.36, 1.33, 1.997, 6, 4.8, 32.81, 13.35, 8, 4.5, 0.8, 0.6}, 1.45},
    {"UNP100", {13.5, 206, 41.2, 3.91, 29.3, 8.49, 1.47, 2.645, 7.083, 6, 50.33, 18, 10, 5, 0.85, 0.6}, 1.55},
    {"UNP120", {17, 364, 60.7, 4.62, 43.2, 11.1, 1.59, 3.839, 8.25, 8.4, 74.69, 23.63, 12, 5.5, 0.9, 0.7}, 1.6},
    {"UNP140", {20.4, 605, 86.4, 5.4, 62.7, 14.8, 1.8, 5.5, 10, 9.8, 103.2, 31.4, 14, 6, 1, 0.7}, 1.75},
    {"UNP160", {24, 925, 115.6, 6.2, 85.3, 18.3, 1.9, 7.1, 11.4, 12, 138.3, 39.2, 16, 6.5, 1.05, 0.75}, 1.84},
    {"UNP180", {28, 1350, 150, 6.9, 114, 22.4, 2, 9.1, 12.8, 14.4, 180.1, 48, 18, 7, 1.1, 0.8}, 1.92},
    {"UNP200", {32.2, 1910, 191, 7.7, 148, 27, 2.1, 11.5, 14.4, 17, 229.2, 57.8, 20, 7.5, 1.15, 0.85}, 2.01},
    {"UNP220", {37.4, 2690, 244.5, 8.5, 197, 33.6, 2.3, 15.5, 16.7, 19.8, 293.1, 71.5, 22, 8, 1.25, 0.9}, 2.14},
    {"UNP240", {42.3, 3600, 300, 9.2, 248, 39.6, 2.4, 18.9, 18.4, 22.8, 359.6, 84.8, 24, 8.5, 1.3, 0.95}, 2.23},
};

TEST(ChannelTable, HoldsTheTenRowsInOrder) {
  ProfileTable table = ChannelRows();
  ASSERT_EQ(table.size(), std::size(kRows));
  for (std::size_t k = 0; k < table.size(); ++k) {
    SCOPED_TRACE(kRows[k].designation);
    EXPECT_EQ(table[k].designation, kRows[k].designation);
    double ey = 0;
    ProfileRecord r = UNPPRO(kRows[k].designation, ey);
    EXPECT_EQ(ey, kRows[k].ey);
    EXPECT_EQ(r[0], 0);  // element 0 is never written
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(r[i + 1], kRows[k].values[i]) << "position " << i + 1;
    for (std::size_t i = 17; i < r.size(); ++i) EXPECT_EQ(r[i], 0) << "position " << i;
  }
}

// Avy is the web's H·tw; Avx is 5/6 of the two flanges, and Sx and Sy the
// elastic moduli of Ix and Iy, to the three digits shown. A slip of a digit
// in a row breaks one of them.
TEST(ChannelTable, ValuesAgreeWithThePlateSizes) {
  for (const ProfileRow& row : ChannelRows()) {
    SCOPED_TRACE(std::string(row.designation));
    double ey = 0;
    ProfileRecord r = UNPPRO(row.designation, ey);
    EXPECT_TRUE(NearlyEqual(r[kAvy], r[kH] * r[kTw]));
    EXPECT_NEAR(r[kAvx] / ((5.0 / 6) * 2 * r[kBf] * r[kTf]), 1, 0.005);
    EXPECT_NEAR(r[kSx] / (2 * r[kIx] / r[kH]), 1, 0.005);
    EXPECT_NEAR(r[kSy] / (r[kIy] / (r[kBf] - ey)), 1, 0.005);
  }
}

// The plastic moduli of a channel with sharp corners and parallel flanges:
// Zx about the axis parallel to the flanges, Zy about the axis parallel to
// the web through the line that halves the area.
double SharpZx(const ProfileRecord& r) {
  double H = r[kH], bf = r[kBf], tf = r[kTf], tw = r[kTw];
  return bf * tf * (H - tf) + tw * std::pow(H - 2 * tf, 2) / 4;
}
double SharpZy(const ProfileRecord& r) {
  double H = r[kH], bf = r[kBf], tf = r[kTf], tw = r[kTw];
  double half = (2 * bf * tf + (H - 2 * tf) * tw) / 2;
  if (H * tw >= half) {
    double a = half / H;  // the halving line inside the web
    return H * a * a / 2 + H * std::pow(tw - a, 2) / 2 + 2 * tf * (bf - tw) * ((bf - tw) / 2 + tw - a);
  }
  double a = tw + (half - H * tw) / (2 * tf);  // inside the flanges
  return H * tw * (a - tw / 2) + tf * std::pow(a - tw, 2) + tf * std::pow(bf - a, 2);
}

// UNP240's plastic moduli are its own, not UNP220's; UNP60's Avx is its two
// flanges' 5/6, not its Avy.
TEST(ChannelTable, MendedValuesFollowTheSections) {
  double ey = 0;
  ProfileRecord unp240 = UNPPRO("UNP240", ey);
  EXPECT_EQ(unp240[kZx], 359.6);
  EXPECT_EQ(unp240[kZy], 84.8);
  EXPECT_EQ(ey, 2.23);
  EXPECT_NEAR(unp240[kZx], SharpZx(unp240), 0.05);
  EXPECT_NEAR(unp240[kZy], SharpZy(unp240), 0.05);
  ProfileRecord unp220 = UNPPRO("UNP220", ey);
  EXPECT_NEAR(unp220[kZx], SharpZx(unp220), 0.05);
  EXPECT_LT(unp220[kZx], unp240[kZx]);
  EXPECT_LT(unp220[kZy], unp240[kZy]);

  ProfileRecord unp60 = UNPPRO("UNP60", ey);
  EXPECT_EQ(unp60[kAvx], 3.0);
  EXPECT_EQ(unp60[kAvy], 3.6);
  EXPECT_NEAR(unp60[kZx], SharpZx(unp60), 0.05);
  EXPECT_NEAR(unp60[kZy], SharpZy(unp60), 0.05);
}

TEST(ChannelTable, Unp80) {
  double ey = 0;
  ProfileRecord r = UNPPRO("UNP80", ey);
  EXPECT_EQ(r[kA], 11);
  EXPECT_EQ(r[kIx], 106);
  EXPECT_EQ(r[kIy], 19.4);
  EXPECT_EQ(r[kH], 8);
  EXPECT_EQ(r[kBf], 4.5);
  EXPECT_EQ(r[kTf], 0.8);
  EXPECT_EQ(r[kTw], 0.6);
  EXPECT_EQ(ey, 1.45);
}

// The key matches exactly; any other text gives the all-zero record and
// leaves Ey as the caller passed it.
TEST(ChannelTable, OtherTextsGiveZerosAndLeaveEy) {
  const char* misses[] = {"unp80", "UNP80 ", " UNP80", "UNP 80", "Unp80", "80", "", "UNP8", "UNP800", "L60*60*6"};
  for (const char* key : misses) {
    SCOPED_TRACE(std::string("[") + key + "]");
    double ey = 7.5;
    EXPECT_EQ(UNPPRO(key, ey), ProfileRecord{});
    EXPECT_EQ(ey, 7.5);
    EXPECT_EQ(FindProfile(ChannelRows(), key), nullptr);
  }
}

}  // namespace
}  // namespace veltra
