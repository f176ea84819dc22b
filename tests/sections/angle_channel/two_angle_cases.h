// The run cases of the two-angle programs' tables: the start texts with some
// boxes changed, and the effects expected after RESULTS is shown and
// cleared, either all of them or those that follow the report's last line.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "program_tables.h"

namespace veltra::program_test {

struct RunCase {
  const char* name;
  Edits edits;
  std::vector<std::string> effects;
};

inline void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
inline std::string RunCaseName(const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; }

inline std::vector<std::string> RunOf(const ProgramSpec& spec, const Edits& edits) {
  return Describe(spec.run(Texts(spec, edits)));
}

// Every effect of the run.
inline void ExpectRun(const ProgramSpec& spec, const RunCase& c) {
  EXPECT_EQ(RunOf(spec, c.edits), Concat({"show", "clear"}, c.effects));
}

// The effects after the report's last line, J= (the warnings).
inline void ExpectAfterReport(const ProgramSpec& spec, const RunCase& c) {
  const std::vector<std::string> got = RunOf(spec, c.edits);
  auto last = std::find_if(got.begin(), got.end(), [](const std::string& e) { return e.rfind("line:J=", 0) == 0; });
  ASSERT_NE(last, got.end()) << "no J= line";
  EXPECT_EQ(std::vector<std::string>(last + 1, got.end()), c.effects);
}

// The description line (the run's first listed line) for each set of
// edits.
struct DescriptionCase {
  Edits edits;
  std::string description;
};

inline void ExpectDescriptions(const ProgramSpec& spec, std::initializer_list<DescriptionCase> cases) {
  for (const DescriptionCase& c : cases) EXPECT_EQ(Lines(spec.run(Texts(spec, c.edits))).at(0), c.description);
}

}  // namespace veltra::program_test
