// The three-IPE file: the ten lines older files have, then t4, B5 and t5, so
// that a section saved and opened again gives the same report; a ten-line
// file still opens and leaves those three boxes as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_tables.h"
#include "section_file.h"
#include "three_ipe.h"

namespace veltra {
namespace {

using namespace program_test;

const ProgramSpec& Spec() {
  static const ProgramSpec spec = ThreeIpeProgram();
  return spec;
}

std::string Saved(const Boxes& boxes) { return SavedBytes(Spec(), boxes); }
Boxes Opened(const Boxes& before, const std::vector<std::string>& lines) { return program_test::Opened(Spec(), before, lines); }

const Edits kAllPlates = {{4, "300"}, {5, "10"},  {6, "140"},  {7, "10"},  {8, "120"},
                          {9, "10"},  {10, "120"}, {11, "10"}, {12, "120"}, {13, "10"}};

TEST(Veltra2File, TheOlderTenLinesFirstThenTheOtherThree) {
  EXPECT_EQ(Spec().file.type, "VLT02");
  EXPECT_EQ(Spec().file.lines, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(Spec().file.minLines, 10u);
  EXPECT_EQ(Saved(Texts(Spec(), kAllPlates)),
            "SECTION1\r\nIPE140\r\n146\r\n300\r\n10\r\n140\r\n10\r\n120\r\n10\r\n120\r\n10\r\n120\r\n10\r\n");
}

TEST(Veltra2File, SavedAndOpenedInANewSessionGivesTheSameReport) {
  Boxes typed = Texts(Spec(), kAllPlates);
  Boxes reopened = Opened(Spec().StartTexts(), SplitLines(Saved(typed)));
  EXPECT_EQ(reopened, typed);
  EXPECT_EQ(Spec().run(reopened), Spec().run(typed));
}

TEST(Veltra2File, TenLineFileLeavesT4B5AndT5AsTheyWere) {
  const std::vector<std::string> older = {"S2", "IPE160", "164", "300", "10", "", "", "", "", "120"};
  Boxes typed = Texts(Spec(), {{11, "8"}, {12, "100"}, {13, "6"}, {6, "99"}});
  EXPECT_EQ(Opened(typed, older), Texts(Spec(), {{1, "S2"}, {2, "IPE160"}, {3, "164"}, {4, "300"}, {5, "10"},
                                                 {10, "120"}, {11, "8"}, {12, "100"}, {13, "6"}}));
}

}  // namespace
}  // namespace veltra
