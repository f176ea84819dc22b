// The two-channel file "VLT7": seven lines, the designation first and the
// section's name last; its path; a section saved and opened again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_tables.h"
#include "section_file.h"
#include "two_channel.h"

namespace veltra {
namespace {

using namespace program_test;

const ProgramSpec& Spec() {
  static const ProgramSpec spec = TwoChannelProgram();
  return spec;
}

const Edits kTyped = {{1, "UNP160"}, {2, "20"}, {3, "100"}, {4, "10"}, {5, "80"}, {6, "10"}, {11, "PAIR 1"}};

TEST(Veltra7File, SevenLinesDesignationFirstNameLast) {
  EXPECT_EQ(SavedBytes(Spec(), Texts(Spec(), kTyped)), "UNP160\r\n20\r\n100\r\n10\r\n80\r\n10\r\nPAIR 1\r\n");
  // The start texts as they stand, empty plate boxes included.
  EXPECT_EQ(SavedBytes(Spec(), Spec().StartTexts()), "UNP80\r\n0\r\n\r\n\r\n\r\n\r\nSECTION1\r\n");
}

TEST(Veltra7File, Path) {
  struct Case {
    const char* folder;
    const char* name;
    const char* path;
  };
  const Case cases[] = {
      {"/work", "PAIR", "/work/PAIR.VLT7"},
      {"/work", "PAIR.VLT7", "/work/PAIR.VLT7"},
      {"/work", "pair.vlt7", "/work/pair.vlt7.VLT7"},
      {"/", "PAIR", "/PAIR.VLT7"},
      {"/work", "BEAM.VLT9", "/work/BEAM.VLT9.VLT7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SectionPath(c.folder, c.name, Spec().file.type), c.path);
  }
}

TEST(Veltra7File, SavedAndOpenedGivesTheSameReport) {
  Boxes typed = Texts(Spec(), kTyped);
  Boxes reopened = Opened(Spec(), Spec().StartTexts(), SplitLines(SavedBytes(Spec(), typed)));
  EXPECT_EQ(reopened, typed);
  EXPECT_EQ(Spec().run(reopened), Spec().run(typed));
}

// An opened designation goes into the locked box unchanged; lines beyond the
// seventh are ignored.
TEST(Veltra7File, OpenedLinesGoIntoTheirBoxes) {
  const std::vector<std::string> lines = {"UNP 80", "0", "", "", "", "", "OLD", "EXTRA", "LINES"};
  Boxes opened = Opened(Spec(), Texts(Spec(), kTyped), lines);
  EXPECT_EQ(opened, Texts(Spec(), {{1, "UNP 80"}, {11, "OLD"}}));
  EXPECT_EQ(Describe(Spec().run(opened))[2],
            "msg[ERRORE BOX]:ERRORE!! THE SECTION ((UNP 80)) IS NOT IN THE TABLE; PLEASE SELECT A SECTION");
}

}  // namespace
}  // namespace veltra
