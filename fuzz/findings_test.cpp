// Faults the fuzz targets found, each pinned by the smallest input that shows
// it, and the checks the targets rely on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "oracle.h"
#include "registry.h"
#include "section_file.h"

namespace veltra {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "veltra-findings-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }
  static std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  fs::path folder_;
};

// An overlong UTF-8 form is no character: saved, it became another text
// ("\xC0\xAD" was written as "-").
TEST(Windows1252, RefusesOverlongUtf8) {
  EXPECT_EQ(ToWindows1252("\xC0\xAD"), std::nullopt);
  EXPECT_EQ(ToWindows1252("\xE0\x80\xAF"), std::nullopt);
  EXPECT_EQ(ToWindows1252("\xF0\x80\x80\xAF"), std::nullopt);
  std::string bytes = "untouched";
  FileOutcome saved = EncodeSectionFile({"SECTION1", "1\xC0\xAD" "5"}, {"SECTIONNAME", "B1"}, &bytes);
  EXPECT_EQ(saved.error, "ERRORE!! THE TEXT OF ((B1)) CAN NOT BE SAVED IN THE FILE");
  EXPECT_EQ(bytes, "untouched");
}

// A name with a NUL byte named, for the system, the file before the NUL.
TEST_F(TempFolder, APathWithANulByteIsRefused) {
  const fs::path other = folder_ / "A.VLT11";
  std::ofstream(other, std::ios::binary) << "OTHER\r\nFILE\r\n";
  const std::string path = SectionPath(folder_.string(), "A.VLT11\0X"s, "VLT11");

  FileOutcome read = ReadSectionFile(path, 1);
  EXPECT_FALSE(read.ok());
  EXPECT_TRUE(read.lines.empty());

  FileOutcome written = WriteSectionFile(path, "NEW\r\n");
  EXPECT_FALSE(written.ok());
  EXPECT_EQ(Bytes(other), "OTHER\r\nFILE\r\n");
}

// A box holding a number too large for a double (it reads as infinite) made
// SHOW SHAPE list coordinates and view extents that are not finite, in every
// program: for instance Veltra11 with Text2 (B1) of 400 nines.
TEST(Drawing, ANumberTooLargeForADoubleGivesFiniteCoordinates) {
  const std::string huge(400, '9');
  for (const fuzz::CoveredProgram& program : fuzz::CoveredPrograms()) {
    const std::vector<int> free = fuzz::FreeTextBoxes(program.spec);
    for (const TextBoxSpec& box : program.spec.boxes) {
      if (std::find(free.begin(), free.end(), box.number) != free.end()) continue;
      for (const std::string& text : {huge, "-" + huge}) {
        Boxes boxes = program.spec.StartTexts();
        boxes[static_cast<std::size_t>(box.number)] = text;
        EXPECT_EQ(fuzz::CheckDrawing(program.spec.draw(boxes)), "")
            << program.name << " Text" << box.number << (text[0] == '-' ? " = -" : " = ") << "400 nines";
      }
    }
  }
}

TEST(ShownText, PassesReportLines) {
  const char* lines[] = {
      "SECTION1:1PL 15* 1AS TPL1+2PL 20* 0.8AS WPL1",
      "ATOT= 62cm^2",
      "Y=-0.25cm",
      "J= 5124.7cm^4",
      "WARNING!! D/T1>1995/FY^0.5 ",
      "ERRORE!! THE DIMENTION OF ALL PLATES  MUST BE GREATER THAN ZERO",
      "H= 100000000000000000000cm",
  };
  for (const char* line : lines) EXPECT_EQ(fuzz::CheckShownText(line, {"SECTION1"}), "") << line;
}

TEST(ShownText, FindsNonFiniteExponentNoiseAndBadNumbers) {
  const char* lines[] = {
      "Ix= nancm^4", "Ix=-nan", "Y= infcm", "A=-Infinity", "Sx= 1.5e+07cm^3", "H= 1E5cm",
      "1PL 1e-05* 1AS TPL1", "t= 0.80000000000000004cm", "A= 62.0cm^2", "A= 062cm^2",
      "A=-0cm^2", "A=+5cm^2", "A= 5.cm^2", "A= 1.2.3cm", "bad\x07", "bad \xC3",
  };
  for (const char* line : lines) EXPECT_NE(fuzz::CheckShownText(line, {"SECTION1"}), "") << line;
}

TEST(ShownText, MasksTheTextsTheUserTyped) {
  EXPECT_EQ(fuzz::CheckShownText("inf 1e+5:1PL 15* 1AS TPL1", {"inf 1e+5"}), "");
  EXPECT_NE(fuzz::CheckShownText("SECTION1:1PL nan* 1AS TPL1", {"SECTION1"}), "");
  // Texts that overlap in the line, and one that holds another.
  EXPECT_EQ(fuzz::CheckShownText("THE SECTION ((IP\xbb\xd4" "40)) IS NOT", {"IP\xbb\xd4" "40", "0)) IS NO"}), "");
  EXPECT_EQ(fuzz::CheckShownText("SECTION1]\xf4IPE140 nan", {"SECTION1", "SECTION1]\xf4IPE140 nan"}), "");
}

TEST(DrawingCheck, WantsFiniteCoordinatesAndAPositiveExtent) {
  Drawing d;
  d.extent = 22;
  d.recshape(1, 2, 50, 50);
  EXPECT_EQ(fuzz::CheckDrawing(d), "");
  d.items.push_back({Primitive::Kind::Box, kBlue, 1.0 / 0.0, 49, 52, 51});
  EXPECT_NE(fuzz::CheckDrawing(d), "");
  Drawing e;
  e.extent = 0;
  EXPECT_NE(fuzz::CheckDrawing(e), "");
}

}  // namespace
}  // namespace veltra
