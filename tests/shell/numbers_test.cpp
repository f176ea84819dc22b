/*
 * Checks how numbers are read from the boxes and written into the results. The two round-trip:
 * text written by NumberText reads back through InputNumber. Rounding to places is valid only
 * while the scaled value fits a signed 32-bit integer. A shared tolerance treats values that are
 * equal in decimal as equal. The farthest-fibre and farthest-edge searches and LimitText build on
 * that tolerance.
 */
#include "numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace veltra {
namespace {

struct ReadCase {
  const char* text;
  double value;
};

TEST(InputNumber, ReadsTheLongestLeadingDecimalNumber) {
  // Only a plain decimal is read. Leading blanks and tabs are skipped, and the read stops at a
  // comma, an exponent, a second point or a second sign. Hex, "inf" and "nan" read as 0, as does
  // empty text.
  const ReadCase cases[] = {
      {"150", 150},   {" 12.5mm", 12.5}, {"", 0},     {"abc", 0},    {"1,5", 1},      {"-3", -3},
      {" 40", 40},    {"\t\t7", 7},      {".5", 0.5}, {"5.", 5},     {"+2.25", 2.25}, {"-.5", -0.5},
      {"1e5", 1},     {"0x10", 0},       {"inf", 0},  {"nan", 0},    {"-", 0},        {".", 0},
      {"1 2", 1},     {"--1", 0},        {"12.3.4", 12.3}, {"  -0", 0}, {"007", 7},
  };
  for (const ReadCase& c : cases) EXPECT_EQ(InputNumber(c.text), c.value) << "text: \"" << c.text << "\"";
}

// 400 nines overflow to an infinity with the text's sign. A digit 400 places after the point
// underflows to zero.
TEST(InputNumber, TooLongANumberReadsAsInfinity) {
  std::string big(400, '9');
  EXPECT_EQ(InputNumber(big), std::numeric_limits<double>::infinity());
  EXPECT_EQ(InputNumber("-" + big), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(InputNumber("0." + std::string(400, '0') + "1"), 0.0);
}

// The locale set here uses a comma as its decimal separator, yet reading and writing still use a
// point.
TEST(InputNumber, IgnoresTheLocale) {
  const char* old = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_EQ(InputNumber("2.5"), 2.5);
  EXPECT_EQ(NumberText(2.5), " 2.5");
  if (old) std::setlocale(LC_NUMERIC, "C");
}

struct RoundCase {
  double x;
  int k;
  double rounded;
};

// The product is rounded as a double before halves go to even. 0.125 scales to 12.5, which goes to
// 12. 2.675 is stored a hair low, but times 100 it rounds to exactly 267.5, which goes to 268.
// 1.005 times 100 stays below 100.5, so it gives 1.
TEST(RoundResult, RoundsHalvesToEvenAfterScaling) {
  const RoundCase cases[] = {
      {45.906, 2, 45.91}, {0.125, 2, 0.12}, {2.665, 2, 2.66}, {2.675, 2, 2.68}, {1.005, 2, 1},
      {234.5, 0, 234},    {235.5, 0, 236},  {7.25, 1, 7.2},   {-0.004, 2, 0},   {234.4, 0, 234},
      {20, 2, 20},        {-2.5, 0, -2},    {3.5, 0, 4},      {352.5, 0, 352},
  };
  for (const RoundCase& c : cases) EXPECT_EQ(RoundResult(c.x, c.k), c.rounded) << c.x << " to " << c.k;
}

// The bounds hold after rounding half to even. -2147483648.5 goes to -2147483648, which is inside
// the range. 21474836.48 scaled by 100 is 2147483648, one past the top.
TEST(RoundResult, RangeIsTheSigned32BitRangeAfterScaling) {
  EXPECT_TRUE(CanRound(2147483647.4, 0));
  EXPECT_FALSE(CanRound(2147483647.5, 0));
  EXPECT_TRUE(CanRound(-2147483648.5, 0));
  EXPECT_FALSE(CanRound(-2147483648.6, 0));
  EXPECT_FALSE(CanRound(21474836.48, 2));
  EXPECT_TRUE(CanRound(21474836.47, 2));
  EXPECT_FALSE(CanRound(std::nan(""), 1));
  EXPECT_FALSE(CanRound(std::numeric_limits<double>::infinity(), 2));
}

struct TextCase {
  double x;
  const char* text;
};

// Non-negatives, negative zero included, start with a blank. There is never an exponent, and at
// most fifteen significant digits, so 0.1 + 0.2 prints as 0.3 and 1/3 as fifteen threes.
TEST(NumberText, WritesTheSignPlaceAndPlainDigits) {
  const TextCase cases[] = {
      {150, " 150"},     {-3, "-3"},       {0, " 0"},          {-0.0, " 0"},
      {2400, " 2400"},   {45.9, " 45.9"},  {45.91, " 45.91"},  {2.25, " 2.25"},
      {0.8, " 0.8"},     {-0.5, "-0.5"},   {1e15, " 1000000000000000"}, {2147483647, " 2147483647"},
      {0.1 + 0.2, " 0.3"}, {1.0 / 3, " 0.333333333333333"}, {123456.789, " 123456.789"},
      {1e-7, " 0.0000001"}, {1e20, " 100000000000000000000"}, {-1234.5, "-1234.5"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(NumberText(c.x), c.text) << c.x;
}

// The allowed error is relative, 1e-14 of the value, which stays within the fifteen written
// digits.
TEST(NumberText, ReadsBackThroughInputNumber) {
  for (double v : {0.8, 12.62, -0.004, 4377.0, 5124.7, 1e10 / 3, 0.0123})
    EXPECT_NEAR(InputNumber(NumberText(v)), v, std::fabs(v) * 1e-14);
}

// The tolerance scales with the values compared: 41.00000000000001 equals 41, but 1e-300 does not
// equal 0. NaN is never greater.
TEST(Tolerance, ValuesEqualInDecimalAreEqual) {
  EXPECT_FALSE(Greater(12.3 / 0.3, 41));  // 41.00000000000001
  EXPECT_TRUE(NearlyEqual(12.3 / 0.3, 41));
  EXPECT_TRUE(Greater(41.001, 41));
  EXPECT_FALSE(Less(41, 12.3 / 0.3));
  EXPECT_TRUE(Less(40.99, 41));
  EXPECT_TRUE(NearlyEqual(0, 0));
  EXPECT_FALSE(NearlyEqual(0, 1e-300));
  EXPECT_FALSE(Greater(std::nan(""), 1));
  // A number beyond the largest double is greater than any finite one.
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(Greater(inf, 20));
  EXPECT_TRUE(Less(-inf, 20));
  EXPECT_FALSE(NearlyEqual(inf, 1e300));
  EXPECT_TRUE(NearlyEqual(inf, inf));
}

// The divisor gives way only to a present face that is greater beyond the tolerance. PlateFace
// counts as present only when both its width and thickness are nonzero.
TEST(FarthestFibre, TakesTheFarthestPresentFace) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double got, farthest;
  };
  const Case cases[] = {
      {"NoFaces", FarthestFibre(7.5, {}), 7.5},
      {"DivisorFarthest", FarthestFibre(7.5, {{7.4}, {3}}), 7.5},
      {"FarthestFaceWins", FarthestFibre(7.5, {{7.9}, {8.5}, {8}}), 8.5},
      {"AbsentFaceIgnored", FarthestFibre(7.5, {{20, false}, {7.9}}), 7.9},
      {"PlateWithoutThickness", FarthestFibre(7.5, {PlateFace(20, 40, 0)}), 7.5},
      {"PlateWithoutWidth", FarthestFibre(7.5, {PlateFace(20, 0, 1)}), 7.5},
      {"PlateWithBothSizes", FarthestFibre(7.5, {PlateFace(20, 40, 1)}), 20},
      {"NegativeSizesArePresent", FarthestFibre(7.5, {PlateFace(20, -40, -1)}), 20},
      // 0.1 + 0.2 is a hair above 0.3 in binary: the same face, not farther.
      {"EqualInDecimalKeepsTheDivisor", FarthestFibre(0.3, {{0.1 + 0.2}}), 0.3},
      {"FaceBelowAZeroDivisor", FarthestFibre(0, {{-1}}), 0},
      {"NotANumberNeverFarther", FarthestFibre(7.5, {{std::nan("")}}), 7.5},
      {"InfiniteFace", FarthestFibre(7.5, {{inf}}), inf},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.farthest) << c.name;
}

// A part is a start and a signed size, and its distance is measured from the axis to its far end
// on the side asked for. With axis 2, the span 0..5 lies 3 above, and the span -20..-19 lies 22
// below.
TEST(FarthestEdge, MeasuresEveryPresentPartAsADistance) {
  using enum FibreSide;
  struct Case {
    const char* name;
    double got, farthest;
  };
  const Case cases[] = {
      {"NoParts", FarthestEdge(3, Both, {}), 0},
      {"BothEdgesOfOnePart", FarthestEdge(3, Both, {{0, 10}}), 7},
      {"NegativeSizeRunsTheOtherWay", FarthestEdge(0, Both, {{2, -12}}), 10},
      {"PartsOnBothSides", FarthestEdge(0, Both, {{1, 4}, {-1, -6}}), 7},
      {"AbsentPlateIgnored", FarthestEdge(0, Both, {PlateSpan(0, 30, 0, 30), {0, 4}}), 4},
      {"NegativePlatePresent", FarthestEdge(0, Both, {PlateSpan(5, -30, -10, -30)}), 25},
      {"AboveTakesOnlyThatSide", FarthestEdge(2, Above, {{0, 5}, {-20, 1}}), 3},
      {"BelowTakesOnlyThatSide", FarthestEdge(2, Below, {{0, 5}, {-20, 1}}), 22},
      {"NothingOnThatSide", FarthestEdge(2, Above, {{0, 1}, {-3, 1}}), 0},
      {"NotANumberNeverFarthest", FarthestEdge(0, Both, {{std::nan(""), 1}, {0, 2}}), 2},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.farthest) << c.name;
  // The section's own divisor stays when the edge is the same fibre by
  // another sum, and gives way to an edge that lies beyond it.
  EXPECT_EQ(FarthestFibre(0.3, 0.1 + 0.2), 0.3);
  // In the two-argument form, the larger value wins. 10 lies beyond -5.8, while 7 leaves the 7.5
  // divisor in place.
  EXPECT_EQ(FarthestFibre(-5.8, 10), 10);
  EXPECT_EQ(FarthestFibre(7.5, 7), 7.5);
}

// The limit is rounded to six decimals before it is written. That is why 12.3 / 0.3 comes out as "
// 41", not as 41.00000000000001.
TEST(LimitText, RoundsTheLimitToSixDecimals) {
  EXPECT_EQ(LimitText(1995 / std::sqrt(2400.0)), " 40.722767");
  EXPECT_EQ(LimitText(41), " 41");
  EXPECT_EQ(LimitText(12.3 / 0.3), " 41");
  // Beyond the range where six decimals can be scaled out, the limit is
  // written as it stands, not as the zero of an overflowed scaling.
  EXPECT_EQ(LimitText(1e303), NumberText(1e303));
  EXPECT_EQ(LimitText(-2.5e305), NumberText(-2.5e305));
}

}  // namespace
}  // namespace veltra
