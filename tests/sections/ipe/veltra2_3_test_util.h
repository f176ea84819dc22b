// Helpers shared by the tables of the three-IPE and H-section programs: a
// run's report split into description, property lines and what follows the
// last property line, warnings as the run gives them, and the section file
// written and read as the file dialog does.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../plate/plate_test_util.h"
#include "section_file.h"

namespace veltra::ipe_test {

using namespace plate_test;

// Warnings as Describe gives them: each box with its title, then its line.
inline std::vector<std::string> Warned(const std::string& title, const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  for (const std::string& t : texts) {
    out.push_back("msg[" + title + "]:" + t);
    out.push_back("line:" + t);
  }
  return out;
}

// A run's description lines (before the first property line) and the
// effects after its last property line.
struct ReportCase {
  const char* name;
  Edits edits;
  std::vector<std::string> description;  // empty: not checked
  std::vector<std::string> tail;
};

inline void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }
inline std::string CaseName(const ::testing::TestParamInfo<ReportCase>& info) { return info.param.name; }

// Checks a run against the case: RESULTS shown and cleared, then the
// description, the property lines from `first` ("A=") to `last` ("J="),
// then the tail.
inline void ExpectReport(const std::vector<std::string>& got, const ReportCase& c, const std::string& first,
                         const std::string& last) {
  ASSERT_GE(got.size(), 2u);
  EXPECT_EQ(got[0], "show");
  EXPECT_EQ(got[1], "clear");
  std::size_t a = 2, j = 2;
  while (a < got.size() && got[a].rfind("line:" + first, 0) != 0) ++a;
  while (j < got.size() && got[j].rfind("line:" + last, 0) != 0) ++j;
  ASSERT_LT(j, got.size()) << "no " << last << " line";
  if (!c.description.empty()) {
    EXPECT_EQ(std::vector<std::string>(got.begin() + 2, got.begin() + static_cast<long>(a)), AsLines(c.description));
  }
  EXPECT_EQ(std::vector<std::string>(got.begin() + static_cast<long>(j) + 1, got.end()), c.tail);
}

// The bytes a save writes for the boxes, in the file's order.
inline std::string SavedBytes(const ProgramSpec& spec, const Boxes& boxes) {
  std::vector<std::string> texts, labels;
  for (int n : spec.file.lines) {
    texts.push_back(boxes[static_cast<std::size_t>(n)]);
    labels.push_back(spec.Box(n)->label);
  }
  std::string bytes;
  EXPECT_TRUE(EncodeSectionFile(texts, labels, &bytes).ok());
  return bytes;
}

// An open: each line the file has goes into its box; the others keep theirs.
inline Boxes Opened(const ProgramSpec& spec, Boxes before, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < spec.file.lines.size() && i < lines.size(); ++i)
    before[static_cast<std::size_t>(spec.file.lines[i])] = lines[i];
  return before;
}

}  // namespace veltra::ipe_test
