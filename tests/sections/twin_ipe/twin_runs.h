// What the run tests of the twin-profile programs compare: a program's run
// on its start texts with some boxes changed, as readable effects; a listed
// report with its warnings; a run ended by an input check; a run stopped by
// the guard or by the designation check.
#pragma once

#include <string>
#include <vector>

#include "program_tables.h"

namespace veltra::twin_test {

using program_test::Edits;

inline std::vector<std::string> RunOf(const ProgramSpec& spec, const Edits& edits) {
  return program_test::Describe(spec.run(program_test::Texts(spec, edits)));
}

inline std::vector<std::string> ReportLines(const ProgramSpec& spec, const Edits& edits) {
  return program_test::Lines(spec.run(program_test::Texts(spec, edits)));
}

// RESULTS shown and cleared, the lines, then each warning's box titled
// "Veltra" and its line.
inline std::vector<std::string> Listed(const std::vector<std::string>& lines,
                                       const std::vector<std::string>& warnings = {}) {
  using namespace program_test;
  return Concat(Concat({"show", "clear"}, AsLines(lines)), Warned("Veltra", warnings));
}

// An input check: its message, the corrected text written, the focus.
inline std::vector<std::string> Corrected(const std::string& message, int box, const std::string& text) {
  return {"show", "clear", "msg[]:" + message, "set:" + std::to_string(box) + "=" + text,
          "focus:" + std::to_string(box)};
}

inline std::vector<std::string> CannotCompute() {
  return {"show", "clear", "msg[]:ERRORE!! THE SECTION PROPERTIES CAN NOT BE COMPUTED FOR THESE DATA"};
}

inline std::vector<std::string> NotInTable(const std::string& designation) {
  return {"show", "clear",
          "msg[]:ERRORE!! THE SECTION ((" + designation + ")) IS NOT IN THE TABLE; PLEASE SELECT A SECTION", "focus:1"};
}

// Runs the program, writes back what it corrects and runs again, until a
// run corrects nothing (at most five rounds); true when that run lists its
// report.
inline bool SettlesOnItsCorrections(const ProgramSpec& spec, Boxes boxes) {
  for (int round = 0; round < 5; ++round) {
    bool wrote = false;
    const Effects effects = spec.run(boxes);
    for (const Effect& e : effects) {
      if (e.kind == Effect::Kind::SetBox) {
        boxes[static_cast<std::size_t>(e.box)] = e.text;
        wrote = true;
      }
    }
    if (!wrote) return program_test::Lines(effects).size() > 14;
  }
  return false;
}

}  // namespace veltra::twin_test
