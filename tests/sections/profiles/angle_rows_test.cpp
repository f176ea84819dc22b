// The six angle rows, LPRO in its full and short form, and the exact match.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "angle_rows.h"
#include "numbers.h"

namespace veltra {
namespace {

// The values an equal-leg angle does not repeat, as stored.
struct ExpectedAngle {
  const char* designation;
  // b and t are the leg and its thickness, 6 and 0.6 for L60*60*6; ey is checked apart from the
  // record.
  double A, Ix, Sx, rx, J, Avx, Zx, b, t, Ino, Sno, Rno, Isai, Rsai, ey;
};

const ExpectedAngle kAngles[] = {
    {"L60*60*6", 6.91, 22.79, 5.284, 1.8162, 0.8208, 3.6, 9.823, 6, 0.6, 9.43, 3.95, 1.17, 36.1, 2.29, 1.69},
    {"L70*70*7", 9.397, 42.29, 8.4092, 2.1214, 1.521, 4.9, 15.6, 7, 0.7, 17.6, 6.31, 1.37, 67.1, 2.67, 1.97},
    {"L80*80*8", 12.27, 72.24, 12.5744, 2.4264, 2.594, 6.4, 23.28, 8, 0.8, 29.6, 9.25, 1.55, 115, 3.06, 2.26},
    {"L90*90*9", 15.52, 115.8, 17.9229, 2.7315, 4.155, 8.1, 33.15, 9, 0.9, 47.8, 13.3, 1.76, 184, 3.45, 2.54},
    {"L100*100*10", 19.15, 176.7, 24.6169, 3.0376, 6.333, 10, 45.48, 10, 1, 73.3, 18.4, 1.95, 280, 3.82, 2.82},
    {"L120*120*12", 27.54, 367.7, 42.7359, 3.654, 13.13, 14.4, 78.58, 12, 1.2, 152, 31.6, 2.35, 584, 4.6, 3.4},
};

TEST(AngleTable, HoldsTheSixRowsInOrderWithEveryPairOfEqualPositions) {
  ProfileTable table = AngleRows();
  ASSERT_EQ(table.size(), std::size(kAngles));
  for (std::size_t k = 0; k < table.size(); ++k) {
    const ExpectedAngle& e = kAngles[k];
    SCOPED_TRACE(e.designation);
    EXPECT_EQ(table[k].designation, e.designation);
    AngleRecord a = LPRO(e.designation);
    // Position 0 stays zero; each x value is repeated for y, Avx and Zx appear twice, b fills both
    // height and width, t both thicknesses, and the principal-axis values take positions 17 to 21.
    const std::array<double, 22> expected = {0,     e.A,   e.Ix,  e.Sx,  e.rx, e.Ix,  e.Sx, e.rx,
                                             e.J,   e.Avx, e.Avx, e.Zx,  e.Zx, e.b,   e.b,  e.t,
                                             e.t,   e.Ino, e.Sno, e.Rno, e.Isai, e.Rsai};
    // Compared exactly, so a single changed digit in a stored row fails its position.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(a.values[i], expected[i]) << "position " << i;
    EXPECT_EQ(a.ey, e.ey);
  }
}

// Checks a slipped digit would break: the shear area is b·t, the torsion
// constant (2b − t)·t³/3 and the radii the roots of their I/A, each to
// within a few units of its last stored digit.
TEST(AngleTable, ValuesAgreeWithTheLegSizes) {
  for (const ProfileRow& row : AngleRows()) {
    SCOPED_TRACE(std::string(row.designation));
    ProfileRecord r = LPRO(row.designation).values;
    const double b = r[kH], t = r[kTf];
    // For L60*60*6, b·t = 6·0.6 = 3.6 is Avx, and (12 − 0.6)·0.6³/3 = 0.8208 is J exactly.
    EXPECT_TRUE(NearlyEqual(r[kAvx], b * t));
    EXPECT_NEAR(r[kJ], (2 * b - t) * std::pow(t, 3) / 3, 0.003);
    EXPECT_NEAR(r[kRx], std::sqrt(r[kIx] / r[kA]), 0.0002);
    EXPECT_NEAR(r[kRsai], std::sqrt(r[kIsai] / r[kA]), 0.0075);
    // The two principal moments add up to about twice Ix: for L60*60*6, 9.43 + 36.1 = 45.53
    // against 45.58; L120*120*12 is furthest off, 736 against 735.4, inside the 0.65 allowed.
    EXPECT_NEAR(r[kIno] + r[kIsai], 2 * r[kIx], 0.65);
  }
}

// The short form keeps positions 0 to kCommonFields as the full form has them and zeroes every
// later one up to kAllFields, while ey stays the same; the nonzero check proves the full form
// fills those positions.
TEST(AngleTable, ShortFormAgreesWithTheFullFormUpToPosition16) {
  for (const ProfileRow& row : AngleRows()) {
    SCOPED_TRACE(std::string(row.designation));
    AngleRecord full = LPRO(row.designation, RecordForm::Full);
    AngleRecord brief = LPRO(row.designation, RecordForm::Short);
    for (std::size_t i = 0; i <= kCommonFields; ++i) EXPECT_EQ(brief.values[i], full.values[i]) << "position " << i;
    for (std::size_t i = kCommonFields + 1; i <= kAllFields; ++i) {
      EXPECT_NE(full.values[i], 0) << "position " << i;
      EXPECT_EQ(brief.values[i], 0) << "position " << i;
    }
    EXPECT_EQ(brief.ey, full.ey);
  }
}

// Spot check of the last row; its old caption, L120*120*1.2, is among the misses of the next test.
TEST(AngleTable, L120GivesItsRowAndItsOldCaptionMatchesNothing) {
  AngleRecord a = LPRO("L120*120*12");
  EXPECT_EQ(a.values[kA], 27.54);
  EXPECT_EQ(a.values[kH], 12);
  EXPECT_EQ(a.values[kTf], 1.2);
  EXPECT_EQ(a.values[kIno], 152);
  EXPECT_EQ(a.values[kIsai], 584);
  EXPECT_EQ(a.ey, 3.4);
}

TEST(AngleTable, MatchesExactly) {
  // A wrong case, a space at either end, a wrong thickness, a bare prefix, an empty key and a key
  // from another table all miss.
  const char* misses[] = {"L120*120*1.2", "l60*60*6", "L60*60*6 ", " L60*60*6", "L60*60*60", "L60", "", "IPE140"};
  for (const char* key : misses) {
    SCOPED_TRACE(std::string("[") + key + "]");
    EXPECT_EQ(FindProfile(AngleRows(), key), nullptr);
    for (RecordForm form : {RecordForm::Full, RecordForm::Short}) {
      // On a miss both forms give the all-zero record and ey 0, just as FindProfile gives nullptr.
      AngleRecord a = LPRO(key, form);
      EXPECT_EQ(a.values, ProfileRecord{});
      EXPECT_EQ(a.ey, 0);
    }
  }
}

}  // namespace
}  // namespace veltra
