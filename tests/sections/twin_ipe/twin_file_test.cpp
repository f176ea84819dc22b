// The section files of the twin-profile programs: the lines in each
// program's order, the path with its extension, and a file saved and opened
// again in a new session giving the same report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "one_profile.h"
#include "program_tables.h"
#include "section_file.h"
#include "twin_base_plate.h"
#include "twin_inner_plate.h"

namespace veltra {
namespace {

using namespace program_test;

// One program's case: the factory that builds its spec, the edits typed into its boxes as (box
// number, text) pairs, and the exact bytes its section file must hold.
struct FileCase {
  const char* name;
  ProgramSpec (*factory)();
  Edits typed;
  std::string bytes;
};

// Lets gtest print a case by its program name instead of dumping the struct with its bytes.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class TwinFile : public ::testing::TestWithParam<FileCase> {
 protected:
  // Built when each test's fixture is constructed, so no test sees edits made by another.
  ProgramSpec spec = GetParam().factory();
};

TEST_P(TwinFile, LinesInTheProgramsOrder) {
  // Texts applies the typed edits over the spec's boxes, and SavedBytes writes them in the file's
  // line order, with CRLF after every line, the last one included.
  EXPECT_EQ(SavedBytes(spec, Texts(spec, GetParam().typed)), GetParam().bytes);
}

TEST_P(TwinFile, SavedAndOpenedInANewSessionGivesTheSameReport) {
  const Boxes typed = Texts(spec, GetParam().typed);
  // Opening starts from the spec's start texts, not from the typed boxes, so the round trip proves
  // the file alone carries every value.
  const Boxes reopened = Opened(spec, spec.StartTexts(), SplitLines(SavedBytes(spec, typed)));
  EXPECT_EQ(reopened, typed);
  const Effects report = spec.run(reopened);
  // More than 14 report lines shows the run got past its checks and listed the section, instead of
  // stopping at a message.
  EXPECT_GT(Lines(report).size(), 14u);
  EXPECT_EQ(report, spec.run(typed));
}

TEST_P(TwinFile, PathTakesTheExtensionOnce) {
  const std::string ext = "." + spec.file.type;
  // A trailing slash on the folder is not doubled, and a name already ending in this program's
  // extension keeps it. Other suffixes, such as a lowercase name or another program's extension
  // like VLT03, get the extension appended.
  EXPECT_EQ(SectionPath("/work", "BEAM", spec.file.type), "/work/BEAM" + ext);
  EXPECT_EQ(SectionPath("/work/", "BEAM" + ext, spec.file.type), "/work/BEAM" + ext);
  EXPECT_EQ(SectionPath("/work", "beam.vlt0x", spec.file.type), "/work/beam.vlt0x" + ext);
  EXPECT_EQ(SectionPath("/work", "BEAM.VLT03", spec.file.type), "/work/BEAM.VLT03" + ext);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, TwinFile,
    ::testing::Values(
        FileCase{"Veltra4",
                 TwinInnerPlateProgram,
                 {{1, "IPE200"}, {12, "200"}, {3, "300"}, {4, "12"}, {5, "150"}, {6, "10"}, {7, "50"}, {8, "10"},
                  {9, "100"}, {10, "10"}, {11, "GIRDER 1"}},
                 "IPE200\r\n200\r\n300\r\n12\r\n150\r\n10\r\n50\r\n10\r\n100\r\n10\r\nGIRDER 1\r\n"},
        FileCase{"Veltra5",
                 TwinBasePlateProgram,
                 {{1, "CIPE200-280"}, {12, "200"}, {3, "300"}, {4, "20"}, {5, "250"}, {6, "10"}, {7, "150"}, {8, "10"},
                  {11, "GIRDER 2"}},
                 "CIPE200-280\r\n200\r\n300\r\n20\r\n250\r\n10\r\n150\r\n10\r\nGIRDER 2\r\n"},
        // No D: the second line is B1.
        FileCase{"Veltra6",
                 OneProfileProgram,
                 {{1, "IPE200"}, {3, "200"}, {4, "10"}, {5, "150"}, {6, "12"}, {7, "120"}, {8, "10"}, {11, "BEAM 3"}},
                 "IPE200\r\n200\r\n10\r\n150\r\n12\r\n120\r\n10\r\nBEAM 3\r\n"}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veltra
