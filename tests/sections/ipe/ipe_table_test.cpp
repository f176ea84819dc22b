// The nine IPE rows, the exact-match lookup, the I-profile outlines and the
// check for a designation that is not in the table.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "ipe_table.h"
#include "numbers.h"

namespace veltra {
namespace {

struct ExpectedRow {
  const char* designation;
  std::array<double, 16> values;  // A, Ix, Sx, rx, Iy, Sy, ry, J, Avx, Avy, Zx, Zy, H, bf, tf, tw
};

const ExpectedRow kRows[] = {
    {"IPE120", {13.2, 318, 53, 4.9, 27.7, 8.65, 1.45, 1.69, 6.72, 5.28, 60.7, 13.6, 12, 6.4, 0.63, 0.44}},
    {"IPE140", {16.4, 541, 77.3, 5.74, 44.9, 12.3, 1.65, 2.4, 8.39, 6.58, 88.3, 19.2, 14, 7.3, 0.69, 0.47}},
    {"IPE160", {20.1, 869, 109, 6.58, 68.3, 16.65, 1.84, 3.54, 10.11, 8, 124, 26.1, 16, 8.2, 0.74, 0.5}},
    {"IPE180", {23.9, 1320, 146, 7.42, 101, 22.2, 2.06, 4.73, 12.13, 9.54, 166, 34.6, 18, 9.1, 0.8, 0.53}},
    {"IPE200", {28.5, 1940, 194, 8.26, 142, 28.5, 2.24, 6.92, 14.17, 11.2, 221, 44.6, 20, 10, 0.85, 0.56}},
    {"IPE220", {33.4, 2770, 252, 9.11, 205, 37.3, 2.48, 9.03, 16.87, 12.98, 285, 58.1, 22, 11, 0.92, 0.59}},
    {"IPE240", {39.1, 3890, 324, 9.97, 284, 47.3, 2.69, 13, 19.6, 14.88, 367, 73.9, 24, 12, 0.98, 0.62}},
    {"IPE270", {45.9, 5790, 429, 11.2, 420, 62.2, 3.02, 15.9, 22.95, 17.82, 484, 97, 27, 13.5, 1.02, 0.66}},
    {"IPE300", {53.8, 8360, 557, 12.5, 604, 80.5, 3.35, 19.9, 26.75, 21.3, 628, 125, 30, 15, 1.07, 0.71}},
};

TEST(IpeTable, HoldsTheNineRowsInOrder) {
  ProfileTable table = IpeRows();
  ASSERT_EQ(table.size(), std::size(kRows));
  for (std::size_t k = 0; k < table.size(); ++k) {
    SCOPED_TRACE(kRows[k].designation);
    EXPECT_EQ(table[k].designation, kRows[k].designation);
    ProfileRecord r = ipepro(kRows[k].designation);
    EXPECT_EQ(r[0], 0);
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(r[i + 1], kRows[k].values[i]) << "position " << i + 1;
  }
}

// Avy is the web's H·tw; Avx is 5/6 of both flanges within the table's
// two decimals. A slip of a digit in H, bf, tf or tw breaks one of them.
TEST(IpeTable, ShearAreasAgreeWithThePlateSizes) {
  for (const ProfileRow& row : IpeRows()) {
    SCOPED_TRACE(std::string(row.designation));
    ProfileRecord r = LookupProfile(IpeRows(), row.designation);
    EXPECT_TRUE(NearlyEqual(r[kAvy], r[kH] * r[kTw]));
    EXPECT_NEAR(r[kAvx], (5.0 / 6) * 2 * r[kBf] * r[kTf], 0.0050001);
  }
}

TEST(IpeTable, MatchesExactly) {
  const char* misses[] = {"ipe140", "IPE140 ", " IPE140", "IPE 140", "140", "", "CIPE140-210", "IPE14"};
  for (const char* key : misses) {
    SCOPED_TRACE(std::string("[") + key + "]");
    EXPECT_EQ(FindProfile(IpeRows(), key), nullptr);
    EXPECT_EQ(ipepro(key), ProfileRecord{});
  }
  for (const ExpectedRow& row : kRows) EXPECT_NE(FindProfile(IpeRows(), row.designation), nullptr);
}

// A box of the display list by its size and centre.
void ExpectBox(const Primitive& p, std::uint32_t colour, double w, double h, double x, double y) {
  EXPECT_EQ(p.kind, Primitive::Kind::Box);
  EXPECT_EQ(p.colour, colour);
  EXPECT_NEAR(p.x2 - p.x1, w, 1e-12);
  EXPECT_NEAR(p.y2 - p.y1, h, 1e-12);
  EXPECT_NEAR((p.x1 + p.x2) / 2, x, 1e-12);
  EXPECT_NEAR((p.y1 + p.y2) / 2, y, 1e-12);
}

TEST(IpeShape, UprightIpe140) {
  Drawing d;
  ipeSHAPE(d, IpeRows(), "IPE140", 50, 50);
  ASSERT_EQ(d.items.size(), 3u);
  ExpectBox(d.items[0], kBlue, 0.47, 12.62, 50, 50);
  ExpectBox(d.items[1], kBlue, 7.3, 0.69, 50, 56.655);
  ExpectBox(d.items[2], kBlue, 7.3, 0.69, 50, 43.345);
}

TEST(IpeShape, TurnedIpe140) {
  Drawing d;
  ipeSHAPE1(d, IpeRows(), "IPE140", 50, 50);
  ASSERT_EQ(d.items.size(), 3u);
  ExpectBox(d.items[0], kBlue, 12.62, 0.47, 50, 50);
  ExpectBox(d.items[1], kBlue, 0.69, 7.3, 56.655, 50);
  ExpectBox(d.items[2], kBlue, 0.69, 7.3, 43.345, 50);
}

TEST(IpeShape, UnknownDesignationCollapsesToThePoint) {
  for (auto draw : {ipeSHAPE, ipeSHAPE1}) {
    Drawing d;
    draw(d, IpeRows(), "IPE 140", 46.35, 50);
    ASSERT_EQ(d.items.size(), 3u);
    for (const Primitive& p : d.items) {
      EXPECT_EQ(p, (Primitive{Primitive::Kind::Box, kBlue, 46.35, 50, 46.35, 50}));
    }
  }
}

TEST(IpeShape, DrawsOverWhatIsThere) {
  Drawing d;
  ipeSHAPE(d, IpeRows(), "IPE300", 40, 60);
  ipeSHAPE(d, IpeRows(), "IPE300", 40, 60);
  ASSERT_EQ(d.items.size(), 6u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(d.items[i], d.items[i + 3]);
  ExpectBox(d.items[1], kBlue, 15, 1.07, 40, 60 + 15 - 0.535);
}

TEST(UnknownProfile, ListedDesignationPasses) {
  veltra::Run run;
  EXPECT_FALSE(RejectUnknownProfile(run, IpeRows(), "IPE270", ErrorStyle{"ERRORE BOX", true, true}, 2));
  EXPECT_TRUE(run.effects().empty());
}

TEST(UnknownProfile, MessageInTheProgramsStyleThenFocus) {
  struct Case {
    const char* designation;
    ErrorStyle style;
    int box;
  };
  // The message, the beep and the clearing and hiding of RESULTS as the
  // program's other input errors have them; the focus moves last.
  const Case cases[] = {{"ipe140", ErrorStyle{}, 1}, {"", ErrorStyle{"ERRORE BOX", true, true}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.designation);
    veltra::Run expected;
    expected.Message(std::string("ERRORE!! THE SECTION ((") + c.designation +
                         ")) IS NOT IN THE TABLE; PLEASE SELECT A SECTION",
                     c.style.title);
    if (c.style.beep) expected.Beep();
    if (c.style.clearAndHideResults) {
      expected.ClearResults();
      expected.HideResults();
    }
    expected.Focus(c.box);
    veltra::Run run;
    EXPECT_TRUE(RejectUnknownProfile(run, IpeRows(), c.designation, c.style, c.box));
    EXPECT_EQ(run.effects(), expected.effects());
  }
}

}  // namespace
}  // namespace veltra
