// Helpers for the tables of the plate-built section programs: box texts from
// the start texts with some changed, effects and display lists as readable
// strings.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "program.h"

namespace veltra::plate_test {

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

}  // namespace veltra::plate_test
