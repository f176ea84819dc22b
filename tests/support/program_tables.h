// Helpers for the GoogleTest tables of the section programs: box texts from
// the start texts with some changed, effects as readable strings, a run's
// report split into description, property lines and what follows them,
// warnings as a run gives them, the section file written and read as the
// file dialog does, and display lists compared item by item.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "program.h"
#include "section_file.h"

namespace veltra::program_test {

using Edits = std::vector<std::pair<int, std::string>>;

// The program's start texts with the given boxes changed.
inline Boxes Texts(const ProgramSpec& spec, const Edits& edits = {}) {
  Boxes b = spec.StartTexts();
  for (const auto& [n, text] : edits) b.at(static_cast<std::size_t>(n)) = text;
  return b;
}

// One string per effect: "show", "clear", "hide", "line:TEXT",
// "msg[TITLE]:TEXT", "beep", "focus:N", "set:N=TEXT".
inline std::vector<std::string> Describe(const Effects& effects) {
  std::vector<std::string> out;
  for (const Effect& e : effects) {
    switch (e.kind) {
      case Effect::Kind::ShowResults: out.push_back("show"); break;
      case Effect::Kind::ClearResults: out.push_back("clear"); break;
      case Effect::Kind::HideResults: out.push_back("hide"); break;
      case Effect::Kind::AppendLine: out.push_back("line:" + e.text); break;
      case Effect::Kind::Message:
        out.push_back("msg[" + e.title + (e.buttons == Buttons::YesNo ? "|yesno" : "") + "]:" + e.text);
        break;
      case Effect::Kind::Beep: out.push_back("beep"); break;
      case Effect::Kind::Focus: out.push_back("focus:" + std::to_string(e.box)); break;
      case Effect::Kind::SetBox: out.push_back("set:" + std::to_string(e.box) + "=" + e.text); break;
    }
  }
  return out;
}

// The lines a run appends to RESULTS, in order.
inline std::vector<std::string> Lines(const Effects& effects) {
  std::vector<std::string> out;
  for (const Effect& e : effects)
    if (e.kind == Effect::Kind::AppendLine) out.push_back(e.text);
  return out;
}

// Prefixes every text with "line:" (to splice report lines into Describe's form).
inline std::vector<std::string> AsLines(const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  for (const std::string& t : texts) out.push_back("line:" + t);
  return out;
}

inline std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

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

// A primitive as expected: box or line, colour, corners or ends.
struct Prim {
  Primitive::Kind kind;
  std::uint32_t colour;
  double x1, y1, x2, y2;
};

inline Prim Blue(double x1, double y1, double x2, double y2) { return {Primitive::Kind::Box, kBlue, x1, y1, x2, y2}; }
inline Prim Red(double x1, double y1, double x2, double y2) { return {Primitive::Kind::Box, kRed, x1, y1, x2, y2}; }

// Every primitive in order, kind and colour exact, coordinates to 1e-9.
inline void ExpectDisplayList(const Drawing& d, const std::vector<Prim>& expected) {
  ASSERT_EQ(d.items.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Primitive& a = d.items[i];
    const Prim& e = expected[i];
    SCOPED_TRACE("primitive " + std::to_string(i + 1));
    EXPECT_EQ(a.kind, e.kind);
    EXPECT_EQ(a.colour, e.colour);
    EXPECT_NEAR(a.x1, e.x1, 1e-9);
    EXPECT_NEAR(a.y1, e.y1, 1e-9);
    EXPECT_NEAR(a.x2, e.x2, 1e-9);
    EXPECT_NEAR(a.y2, e.y2, 1e-9);
  }
}

}  // namespace veltra::program_test
