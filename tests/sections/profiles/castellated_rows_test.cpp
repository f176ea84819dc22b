// The 25-row table of the twin-profile programs: the nine IPE rows (the very
// rows of the IPE table), then the sixteen castellated rows.
#include <gtest/gtest.h>

#include <string>

#include "castellated_rows.h"
#include "ipe_rows.h"

namespace veltra {
namespace {

TEST(TwinIpeRows, NineIpeRowsThenSixteenCastellated) {
  const ProfileTable table = TwinIpeRows();
  const char* const order[] = {
      "IPE120",      "IPE140",      "IPE160",      "IPE180",      "IPE200",      "IPE220",      "IPE240",
      "IPE270",      "IPE300",      "CIPE140-210", "CIPE140-410", "CIPE160-230", "CIPE160-430", "CIPE180-260",
      "CIPE180-460", "CIPE200-280", "CIPE200-480", "CIPE220-330", "CIPE220-530", "CIPE240-360", "CIPE240-560",
      "CIPE270-405", "CIPE270-605", "CIPE300-450", "CIPE300-650"};
  ASSERT_EQ(table.size(), std::size(order));
  for (std::size_t k = 0; k < table.size(); ++k) EXPECT_EQ(table[k].designation, order[k]) << k;
  // The IPE rows are not a copy: a change to them is a change here.
  const ProfileTable ipe = IpeRows();
  for (std::size_t k = 0; k < ipe.size(); ++k) EXPECT_EQ(&table[k], &ipe[k]) << k;
}

TEST(TwinIpeRows, ListedValues) {
  const ProfileTable table = TwinIpeRows();
  ProfileRecord r = LookupProfile(table, "CIPE300-650");
  EXPECT_EQ(r[kH], 65);
  EXPECT_EQ(r[kBf], 15);
  EXPECT_EQ(r[kTf], 1.07);
  EXPECT_EQ(r[kTw], 0.71);
  EXPECT_EQ(r[kA], 41.23);
  EXPECT_EQ(LookupProfile(table, "CIPE220-530")[kIx], 16666.7);
  // Kept as listed, though its pair lists 12.7.
  EXPECT_EQ(LookupProfile(table, "CIPE140-410")[kSy], 12.71);
  EXPECT_EQ(LookupProfile(table, "CIPE140-210")[kSy], 12.7);
  EXPECT_EQ(LookupProfile(table, "IPE140"), LookupProfile(IpeRows(), "IPE140"));
}

// Each castellated row is cut from IPE n and is m mm deep: its flanges and
// web are those of IPE n; the two rows of a pair share what the cut leaves
// alone and differ in depth by 200 mm.
TEST(TwinIpeRows, CastellatedRowsKeepTheirIpesFlangesAndWeb) {
  const ProfileTable table = TwinIpeRows();
  std::size_t rows = 0;
  for (const ProfileRow& row : CastellatedRowSpan()) {
    SCOPED_TRACE(std::string(row.designation));
    const std::string d(row.designation);
    const std::size_t dash = d.find('-');
    ASSERT_EQ(d.rfind("CIPE", 0), 0u);
    ASSERT_NE(dash, std::string::npos);
    const ProfileRecord ipe = LookupProfile(table, "IPE" + d.substr(4, dash - 4));
    const ProfileRecord cut = LookupProfile(table, d);
    ASSERT_NE(ipe[kH], 0);
    EXPECT_DOUBLE_EQ(cut[kH], std::stod(d.substr(dash + 1)) / 10);
    for (ProfileField f : {kBf, kTf, kTw}) EXPECT_EQ(cut[f], ipe[f]) << f;
    for (std::size_t k = kAllFields; k > kCommonFields; --k) EXPECT_EQ(cut[k], 0) << k;
    ++rows;
  }
  EXPECT_EQ(rows, 16u);
  const std::span<const ProfileRow> cut = CastellatedRowSpan();
  for (std::size_t k = 0; k + 1 < cut.size(); k += 2) {
    SCOPED_TRACE(std::string(cut[k].designation));
    for (ProfileField f : {kA, kIy, kRy, kJ, kAvx, kAvy, kZy, kBf, kTf, kTw})
      EXPECT_EQ(cut[k].values[f - 1], cut[k + 1].values[f - 1]) << f;
    EXPECT_DOUBLE_EQ(cut[k + 1].values[kH - 1] - cut[k].values[kH - 1], 20);
    EXPECT_GT(cut[k + 1].values[kIx - 1], cut[k].values[kIx - 1]);
  }
}

TEST(TwinIpeRows, OnlyTheExactKeyIsFound) {
  const ProfileTable table = TwinIpeRows();
  for (const char* key : {"cipe140-210", "CIPE140-210 ", " CIPE140-210", "CIPE140 210", "", "CIPE140"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(FindProfile(table, key), nullptr);
    EXPECT_EQ(LookupProfile(table, key), ProfileRecord{});
  }
  EXPECT_NE(FindProfile(table, "CIPE140-210"), nullptr);
}

}  // namespace
}  // namespace veltra
