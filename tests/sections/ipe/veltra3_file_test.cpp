// The H-section file: the five lines older files have, then the six boxes
// they lack, so that a section saved and opened again gives the same report;
// a five-line file still opens, and leaves those six boxes as they were.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "h_section.h"
#include "program_tables.h"
#include "section_file.h"

namespace veltra {
namespace {

using namespace program_test;

const ProgramSpec& Spec() {
  static const ProgramSpec spec = HSectionProgram();
  return spec;
}

std::string Saved(const Boxes& boxes) { return SavedBytes(Spec(), boxes); }
Boxes Opened(const Boxes& before, const std::vector<std::string>& lines) { return program_test::Opened(Spec(), before, lines); }

const Edits kSecondExample = {{3, "500"}, {4, "10"}, {5, "130"}, {6, "12"},
                              {7, "120"}, {8, "10"}, {9, "100"}, {10, "12"}};

std::string JLine(const Effects& effects) {
  for (const std::string& line : Lines(effects))
    if (line.rfind("J=", 0) == 0) return line;
  return {};
}

TEST(Veltra3File, TheOlderFiveLinesFirstThenEveryOtherBox) {
  EXPECT_EQ(Spec().file.type, "VLT03");
  EXPECT_EQ(Spec().file.lines, (std::vector<int>{1, 2, 3, 4, 11, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(Spec().file.minLines, 5u);
  EXPECT_EQ(Saved(Texts(Spec(), kSecondExample)),
            "IPE140\r\nIPE140\r\n500\r\n10\r\nSECTION1\r\n130\r\n12\r\n120\r\n10\r\n100\r\n12\r\n");
}

TEST(Veltra3File, SavedAndOpenedInANewSessionGivesTheSameReport) {
  Boxes typed = Texts(Spec(), kSecondExample);
  typed[11] = "COLUMN C3";
  Boxes reopened = Opened(Spec().StartTexts(), SplitLines(Saved(typed)));
  EXPECT_EQ(reopened, typed);
  Effects before = Spec().run(typed), after = Spec().run(reopened);
  EXPECT_EQ(JLine(after), "J= 4366.7cm^4");
  EXPECT_EQ(after, before);
}

TEST(Veltra3File, FiveLineFileLeavesTheOtherBoxesAsTheyWere) {
  const std::vector<std::string> older = {"IPE140", "IPE140", "500", "10", "SECTION1"};
  // In a new session the six boxes are empty: only HPL1 is read.
  Boxes fresh = Opened(Spec().StartTexts(), older);
  EXPECT_EQ(fresh, Texts(Spec(), {{3, "500"}, {4, "10"}}));
  EXPECT_EQ(JLine(Spec().run(fresh)), "J= 1188.8cm^4");
  // Boxes typed before the open keep their texts.
  Boxes typed = Texts(Spec(), {{1, "IPE200"}, {5, "130"}, {6, "12"}, {10, "7"}});
  EXPECT_EQ(Opened(typed, older), Texts(Spec(), {{3, "500"}, {4, "10"}, {5, "130"}, {6, "12"}, {10, "7"}}));
}

TEST(Veltra3File, FewerThanFiveLinesAreRefused) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("veltra3_file_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return (dir / name).string();
  };
  std::size_t min = Spec().file.minLines;
  EXPECT_FALSE(ReadSectionFile(write("short.VLT03", "IPE140\r\nIPE140\r\n500\r\n10\r\n"), min).ok());
  FileOutcome five = ReadSectionFile(write("five.VLT03", "IPE140\r\nIPE140\r\n500\r\n10\r\nSECTION1\r\n"), min);
  EXPECT_TRUE(five.ok());
  EXPECT_EQ(five.lines.size(), 5u);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace veltra
