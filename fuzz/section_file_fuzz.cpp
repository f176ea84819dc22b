// The section file on any bytes and any name: lines or a refusal, never a
// crash; every file reads back and rewrites to the same bytes; a saved file
// opens to the texts that were saved; what an open gives saves back (byte for
// byte when the file has CR LF line ends) and opens again to the same; a
// save never writes more than an open takes; any plain name the folder takes
// can be saved.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "section_file.h"

namespace {

// Takes the fuzz input apart: bytes, and texts that end at a 0xFF byte.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::string Text(std::size_t max) {
    std::string s;
    while (pos_ < size_ && s.size() < max) {
      std::uint8_t b = data_[pos_++];
      if (b == 0xFF) break;
      s.push_back(static_cast<char>(b));
    }
    return s;
  }
  std::string Rest() {
    std::string s(reinterpret_cast<const char*>(data_ + pos_), size_ - pos_);
    pos_ = size_;
    return s;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n", what.c_str());
  std::abort();
}

// A private folder for the files, in memory where the system has one.
const std::string& Folder() {
  static const std::string* folder = [] {
    std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
    auto* made = new std::string(base + "/veltra-fuzz-XXXXXX");  // lives until the exit handler
    if (::mkdtemp(made->data()) == nullptr) Fail("no temporary folder");
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(*folder, ec);
    });
    return made;
  }();
  return *folder;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const char* const kTypes[] = {"VLT11", "VLT10", "VLT13", "VLT01", "VLT02", "VLT03", "VLT04",
                              "VLT05", "VLT06", "VLT7",  "VLT8",  "VLT9",  "VLT12"};

void CheckPathRule(const std::string& folder, const std::string& name, const std::string& type) {
  std::string path = veltra::SectionPath(folder, name, type);
  std::string ext = "." + type;
  if (path.compare(0, folder.size(), folder) != 0) Fail("the path does not begin with the folder");
  if (path.size() < ext.size() || path.compare(path.size() - ext.size(), ext.size(), ext) != 0)
    Fail("the path does not end with the type");
  bool named = path.size() >= name.size() + ext.size() &&
               path.compare(path.size() - name.size() - ext.size(), name.size(), name) == 0;
  bool hasType = name.size() >= ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0;
  if (!named && !(hasType && path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0))
    Fail("the path does not end with the name");
}

void CheckLines(const std::string& text) {
  std::vector<std::string> lines = veltra::SplitLines(text);
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find('\n') != std::string::npos) Fail("a line holds a line end");
    if (i > 0) joined.push_back('\n');
    joined += lines[i];
  }
  if (!text.empty() && text.back() == '\n') joined.push_back('\n');
  std::string expected;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    expected.push_back(text[i]);
  }
  if (joined != expected) Fail("the lines do not make up the text");
}

// The texts an open gives for a file's lines: an older, shorter file's empty
// closing lines are no lines of the list.
std::vector<std::string> ListLines(std::vector<std::string> lines, std::size_t minLines, std::size_t listLines) {
  while (lines.size() > minLines && lines.size() < listLines && lines.back().empty()) lines.pop_back();
  return lines;
}

// Every line of the bytes ends in CR LF: the form the writer gives.
bool EndsEveryLineInCrLf(const std::string& bytes) {
  if (bytes.empty() || bytes.back() != '\n') return false;
  for (std::size_t i = bytes.find('\n'); i != std::string::npos; i = bytes.find('\n', i + 1))
    if (i == 0 || bytes[i - 1] != '\r') return false;
  return true;
}

// What the open of a file gave is saved, opens again to the same texts, and
// is the same bytes when the file was in the writer's form.
void CheckReadsBackWritesBack(const std::string& path, const std::string& content, const veltra::FileOutcome& read,
                              std::size_t minLines, std::size_t listLines) {
  std::string encoded;
  veltra::FileOutcome saved =
      veltra::EncodeSectionFile(read.lines, std::vector<std::string>(read.lines.size(), "L"), &encoded);
  if (!saved.ok()) Fail("what an open gave cannot be saved: " + saved.error);
  bool dropped = veltra::SplitLines(content).size() != read.lines.size();
  if (!dropped && EndsEveryLineInCrLf(content) && encoded != content) Fail("what an open gave saves to other bytes");
  veltra::FileOutcome written = veltra::WriteSectionFile(path, encoded);
  // A file just under the limit whose lines end in LF alone grows by its
  // CRs: the save refuses what the open would refuse.
  if (encoded.size() > veltra::kMaxSectionFileBytes) {
    if (written.ok()) Fail("a save wrote more than an open takes");
    return;
  }
  if (!written.ok()) Fail("cannot write: " + written.error);
  veltra::FileOutcome again = veltra::ReadSectionFile(path, minLines, listLines);
  if (!again.ok()) Fail("what an open gave, saved, does not open: " + again.error);
  if (again.lines != read.lines) Fail("what an open gave, saved, opens to other texts");
}

// A plain name (no folder in it, no NUL) that fits the folder can be saved,
// and nothing is left beside the file.
void CheckNamedSave(const std::string& name, const std::string& content) {
  std::string path = veltra::SectionPath(Folder(), name, "VLT11");
  std::string fileName = path.substr(Folder().size() + 1);
  if (fileName.find_first_of(std::string_view("/\0", 2)) != std::string::npos || fileName.size() > 255) return;
  veltra::FileOutcome written = veltra::WriteSectionFile(path, content);
  if (!written.ok()) Fail("a plain name cannot be saved: " + written.error);
  if (FileBytes(path) != content) Fail("the named file does not hold the bytes written");
  std::filesystem::remove(path);
  for (const auto& entry : std::filesystem::directory_iterator(Folder()))
    if (entry.path().filename() != "file.VLT11") Fail("a file was left in the folder: " + entry.path().string());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // mode, type (a text when mode bit 0 is set, else a byte choosing a real
  // one), folder, name, the fewest lines, then the file's bytes. Mode bit 1
  // goes through the disk, bit 2 writes the encoded texts there, bit 3 saves
  // under the name; the top four bits are how many more lines than the
  // fewest the program writes.
  Input in(data, size);
  const std::uint8_t mode = in.Byte();
  std::string type = (mode & 1) ? in.Text(8) : kTypes[in.Byte() % 13];
  std::string folder = in.Text(32);
  std::string name = in.Text(64);
  const std::size_t minLines = in.Byte() % 17;
  const std::size_t listLines = minLines + (mode >> 4);
  std::string bytes = in.Rest();

  CheckPathRule(folder, name, type);

  // Any bytes decode and encode back to themselves.
  std::string text = veltra::FromWindows1252(bytes);
  std::optional<std::string> again = veltra::ToWindows1252(text);
  if (!again || *again != bytes) Fail("the bytes do not encode back to themselves");
  CheckLines(text);

  // Texts that can be saved come back as saved; the first that cannot (a
  // character without a byte, a line feed, a NUL) is named.
  std::vector<std::string> texts = veltra::SplitLines(bytes);
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < texts.size(); ++i) labels.push_back("L" + std::to_string(i));
  std::string encoded;
  veltra::FileOutcome saved = veltra::EncodeSectionFile(texts, labels, &encoded);
  if (saved.ok()) {
    if (veltra::SplitLines(veltra::FromWindows1252(encoded)) != texts) Fail("saved texts do not read back");
  } else {
    std::size_t bad = 0;
    while (bad < texts.size()) {
      std::optional<std::string> b = veltra::ToWindows1252(texts[bad]);
      if (!b || b->find('\n') != std::string::npos || b->find('\0') != std::string::npos) break;
      ++bad;
    }
    if (bad == texts.size()) Fail("a text was refused that can be saved");
    if (saved.error.find("((" + labels[bad] + "))") == std::string::npos) Fail("the refusal names the wrong text");
  }

  // Through the disk, now and then (it is slow): write, then open. Whatever
  // a save writes, an open reads back: a save of more than an open takes is
  // refused.
  if (mode & 2) {
    std::string path = Folder() + "/file.VLT11";
    const std::string& content = (mode & 4) && saved.ok() ? encoded : bytes;
    veltra::FileOutcome written = veltra::WriteSectionFile(path, content);
    if (content.size() > veltra::kMaxSectionFileBytes) {
      if (written.ok()) Fail("a save wrote more than an open takes");
    } else {
      if (!written.ok()) Fail("cannot write: " + written.error);
      if (FileBytes(path) != content) Fail("the file does not hold the bytes written");
      veltra::FileOutcome read = veltra::ReadSectionFile(path, minLines, listLines);
      std::vector<std::string> lines = ListLines(veltra::SplitLines(veltra::FromWindows1252(content)), minLines, listLines);
      bool refuse = content.find('\0') != std::string::npos || lines.size() < minLines;
      if (refuse != !read.ok()) Fail("open " + std::string(refuse ? "accepts" : "refuses") + " the file: " + read.error);
      if (read.ok() && read.lines != lines) Fail("open gives other lines");
      if (read.ok()) CheckReadsBackWritesBack(path, content, read, minLines, listLines);
      if (mode & 8) CheckNamedSave(name, content);
    }
  }

  // Open by any name in the folder: a refusal, or the lines of a real file.
  std::string path = veltra::SectionPath(Folder(), name, "VLT11");
  veltra::FileOutcome read = veltra::ReadSectionFile(path, minLines, listLines);
  if (path.find('\0') != std::string::npos && read.ok()) Fail("a name with a NUL opened a file");
  return 0;
}
