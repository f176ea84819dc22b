#include "section_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace veltra {
namespace {

namespace fs = std::filesystem;

TEST(SectionPath, AddsTheExtensionUnlessTheNameEndsInItExactly) {
  struct Case {
    const char *folder, *name, *path;
  };
  const Case cases[] = {
      {"/work", "A", "/work/A.VLT11"},
      {"/work", "A.VLT11", "/work/A.VLT11"},
      {"/", "A", "/A.VLT11"},
      {"/work/", "A", "/work/A.VLT11"},
      {"/work", "A.vlt11", "/work/A.vlt11.VLT11"},
      {"/work", "LT11", "/work/LT11.VLT11"},
      {"/work", "", "/work/.VLT11"},
      {"/work", " A ", "/work/ A .VLT11"},
  };
  for (const Case& c : cases) EXPECT_EQ(SectionPath(c.folder, c.name, "VLT11"), c.path) << c.name;
}

TEST(Windows1252, MapsTheCodePageBothWays) {
  EXPECT_EQ(ToWindows1252("SECTION1"), "SECTION1");
  EXPECT_EQ(ToWindows1252("\xE2\x82\xAC"), "\x80");        // euro sign
  EXPECT_EQ(ToWindows1252("\xC3\xA9"), "\xE9");            // e acute
  EXPECT_EQ(ToWindows1252("\xE2\x80\x9C"), "\x93");        // left double quote
  EXPECT_EQ(ToWindows1252("\xE4\xB8\xAD"), std::nullopt);  // a CJK character
  EXPECT_EQ(ToWindows1252("\xC2\x80"), std::nullopt);      // U+0080 has no byte (0x80 is the euro)
  EXPECT_EQ(ToWindows1252("\xC3"), std::nullopt);          // broken UTF-8
  for (int b = 1; b < 256; ++b) {
    std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(ToWindows1252(FromWindows1252(byte)), byte) << b;
  }
}

TEST(SplitLines, AcceptsCrLfAndLf) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitLines("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(SplitLines("a\nb"), (V{"a", "b"}));
  EXPECT_EQ(SplitLines("a\r\n\r\nc\r\n"), (V{"a", "", "c"}));
  EXPECT_EQ(SplitLines(""), V{});
  EXPECT_EQ(SplitLines("\r\n"), V{""});
  EXPECT_EQ(SplitLines("a\rb\n"), V{"a\rb"});
}

class SectionFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/veltra-file-XXXXXX";
    dir_ = mkdtemp(tmpl);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
};

TEST_F(SectionFileTest, WritesWindows1252WithCrLf) {
  std::string bytes;
  ASSERT_TRUE(EncodeSectionFile({"SECTION1", "150", "", "caf\xC3\xA9"}, {}, &bytes).ok());
  EXPECT_EQ(bytes, "SECTION1\r\n150\r\n\r\ncaf\xE9\r\n");
  std::string path = Path("A.VLT11");
  ASSERT_TRUE(WriteSectionFile(path, bytes).ok());
  EXPECT_EQ(Get(path), bytes);
  FileOutcome read = ReadSectionFile(path, 4);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.lines, (std::vector<std::string>{"SECTION1", "150", "", "caf\xC3\xA9"}));
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(SectionFileTest, ATextTheFileCannotHoldIsNamedByItsLabel) {
  std::string bytes = "untouched";
  FileOutcome a = EncodeSectionFile({"1", "\xE4\xB8\xAD"}, {"B1=", "t1="}, &bytes);
  EXPECT_EQ(a.error, "ERRORE!! THE TEXT OF ((t1=)) CAN NOT BE SAVED IN THE FILE");
  FileOutcome b = EncodeSectionFile({"1\n2"}, {"SECTIONNAME"}, &bytes);
  EXPECT_EQ(b.error, "ERRORE!! THE TEXT OF ((SECTIONNAME)) CAN NOT BE SAVED IN THE FILE");
  EXPECT_EQ(bytes, "untouched");
}

TEST_F(SectionFileTest, ReadRefusesWhatIsNotASectionFile) {
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t minLines;
    std::string error;  // after the path
  };
  const Case cases[] = {
      {"short", "a\r\nb\r\n", 3, " HAS TOO FEW LINES FOR THIS PROGRAM"},
      {"nul", std::string("a\r\n\0b\r\n", 7), 1, " IS NOT A TEXT FILE"},
      {"big", std::string(kMaxSectionFileBytes + 1, 'x'), 1, " IS LARGER THAN 1 MB"},
  };
  for (const Case& c : cases) {
    std::string path = Path(c.name);
    Put(path, c.bytes);
    FileOutcome r = ReadSectionFile(path, c.minLines);
    EXPECT_EQ(r.error, "ERRORE!! THE FILE " + path + c.error);
    EXPECT_TRUE(r.lines.empty());
  }
  FileOutcome missing = ReadSectionFile(Path("none"), 1);
  EXPECT_EQ(missing.error, "ERRORE!! CAN NOT OPEN THE FILE " + Path("none") + " ; NO SUCH FILE OR DIRECTORY");
  Put(Path("exact"), std::string(kMaxSectionFileBytes, 'x'));
  EXPECT_TRUE(ReadSectionFile(Path("exact"), 1).ok());
  Put(Path("lf"), "a\nb\n\nc");
  EXPECT_EQ(ReadSectionFile(Path("lf"), 4).lines, (std::vector<std::string>{"a", "b", "", "c"}));
}

TEST_F(SectionFileTest, AFailedSaveKeepsTheOldFileAndSaysWhy) {
  std::string path = Path("A.VLT11");
  Put(path, "old\r\n");
  // A folder that is not there.
  std::string inMissing = Path("missing/A.VLT11");
  EXPECT_EQ(WriteSectionFile(inMissing, "x").error,
            "ERRORE!! CAN NOT SAVE THE FILE " + inMissing + " ; NO SUCH FILE OR DIRECTORY");
  // A file marked read-only.
  fs::permissions(path, fs::perms::owner_read);
  EXPECT_EQ(WriteSectionFile(path, "new\r\n").error, "ERRORE!! CAN NOT SAVE THE FILE " + path + " ; PERMISSION DENIED");
  EXPECT_EQ(Get(path), "old\r\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  // A folder marked read-only.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(WriteSectionFile(path, "new\r\n").error, "ERRORE!! CAN NOT SAVE THE FILE " + path + " ; PERMISSION DENIED");
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(Get(path), "old\r\n");
  // A name that is a folder.
  fs::create_directory(Path("D.VLT11"));
  EXPECT_EQ(WriteSectionFile(Path("D.VLT11"), "x").error,
            "ERRORE!! CAN NOT SAVE THE FILE " + Path("D.VLT11") + " ; IS A DIRECTORY");
  // And a replace that works replaces the whole file.
  ASSERT_TRUE(WriteSectionFile(path, "new\r\n").ok());
  EXPECT_EQ(Get(path), "new\r\n");
}

TEST_F(SectionFileTest, NeverReplacesWhatIsNotAFile) {
  // A pipe at the path stays a pipe.
  std::string fifo = Path("P.VLT11");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(WriteSectionFile(fifo, "x").error, "ERRORE!! CAN NOT SAVE THE FILE " + fifo + " ; IT IS NOT A FILE");
  EXPECT_TRUE(fs::is_fifo(fifo));
  // A link is followed: the file it names is replaced and the link stays.
  std::string file = Path("real.VLT11"), link = Path("L.VLT11");
  Put(file, "old\r\n");
  fs::create_symlink(file, link);
  ASSERT_TRUE(WriteSectionFile(link, "new\r\n").ok());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Get(file), "new\r\n");
}

}  // namespace
}  // namespace veltra
