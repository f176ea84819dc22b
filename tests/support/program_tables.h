// Helpers for the GoogleTest tables of the section programs: box texts from
// the start texts with some changed, effects as readable strings, a run's
// report split into description, property lines and what follows them,
// warnings as a run gives them, the section file written and read as the
// file dialog does, and display lists compared item by item.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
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

// The program of a factory, built once.
template <ProgramSpec (*Factory)()>
const ProgramSpec& SpecOf() {
  static const ProgramSpec spec = Factory();
  return spec;
}

// The edits of `base` followed by `more`.
inline Edits With(Edits base, const Edits& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

// A run of a program on its start texts with some boxes changed, and the
// lines it must list, each found by its label ("Sy=" of "Sy= 299cm^3").
struct ListedCase {
  const char* name;
  const ProgramSpec& (*program)();
  Edits edits;
  std::vector<std::string> lines;
};

inline void PrintTo(const ListedCase& c, std::ostream* os) { *os << c.name; }
inline std::string ListedCaseName(const ::testing::TestParamInfo<ListedCase>& info) { return info.param.name; }

inline void ExpectListedLines(const ListedCase& c) {
  const ProgramSpec& spec = c.program();
  const std::vector<std::string> lines = Lines(spec.run(Texts(spec, c.edits)));
  for (const std::string& want : c.lines) {
    const std::string label = want.substr(0, want.find('=') + 1);
    auto found = std::find_if(lines.begin(), lines.end(),
                              [&label](const std::string& line) { return line.rfind(label, 0) == 0; });
    EXPECT_EQ(found == lines.end() ? "(no " + label + " line)" : *found, want);
  }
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

// A box given as the drawing primitives take it: w wide, h high, centred at (x, y).
inline Prim Centred(std::uint32_t colour, double w, double h, double x, double y) {
  return {Primitive::Kind::Box, colour, x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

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

// One row of a plate program's input column: the box, its top in twips, the
// caption of its label, its start text and its unit label ("" for none).
struct InputRow {
  int box;
  int top;
  std::string label;
  std::string start;
  std::string unit;
};

// Each box at x 9240 (1095 x 315 twips, Text1 1935 wide) with its start
// text, its label at x 6720 (2415 wide) and its unit label at x 10440, all
// on the row's top; and no box beyond the rows.
inline void ExpectInputColumn(const ProgramSpec& spec, const std::vector<InputRow>& rows) {
  EXPECT_EQ(spec.boxes.size(), rows.size());
  for (const InputRow& r : rows) {
    SCOPED_TRACE("Text" + std::to_string(r.box));
    const TextBoxSpec* b = spec.Box(r.box);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->rect.x, 9240);
    EXPECT_EQ(b->rect.y, r.top);
    EXPECT_EQ(b->rect.w, r.box == 1 ? 1935 : 1095);
    EXPECT_EQ(b->rect.h, 315);
    EXPECT_EQ(b->start, r.start);
    EXPECT_EQ(b->label, r.label);
    auto labelAt = [&](const std::string& caption, int x) {
      for (const LabelSpec& l : spec.labels)
        if (l.caption == caption && l.rect.x == x && l.rect.y == r.top) return &l;
      return static_cast<const LabelSpec*>(nullptr);
    };
    const LabelSpec* label = labelAt(r.label, 6720);
    ASSERT_NE(label, nullptr) << r.label;
    EXPECT_EQ(label->rect.w, 2415);
    bool hasUnit = false;
    for (const LabelSpec& l : spec.labels) hasUnit = hasUnit || (l.rect.x == 10440 && l.rect.y == r.top);
    if (r.unit.empty()) {
      EXPECT_FALSE(hasUnit);
    } else {
      EXPECT_NE(labelAt(r.unit, 10440), nullptr) << r.unit;
    }
  }
}

// The plate-group captions: bold, 1335 x 495 twips, at the given places.
inline void ExpectGroupLabels(const ProgramSpec& spec, int left,
                              const std::vector<std::pair<std::string, int>>& captionsAndTops) {
  for (const auto& [caption, top] : captionsAndTops) {
    SCOPED_TRACE(caption);
    bool found = false;
    for (const LabelSpec& l : spec.labels) {
      if (l.caption != caption) continue;
      found = true;
      EXPECT_EQ(l.rect.x, left);
      EXPECT_EQ(l.rect.y, top);
      EXPECT_EQ(l.rect.w, 1335);
      EXPECT_EQ(l.rect.h, 495);
      EXPECT_TRUE(l.bold);
    }
    EXPECT_TRUE(found);
  }
}

// The frame buttons: SHOW SHAPE at `show`, then RUN, NEW, EXIT (captioned
// `exitCaption`) and ABOUT (975 x 375 twips) in one row at `top` with the
// given lefts.
inline void ExpectFrameButtons(const ProgramSpec& spec, const Rect& show, int top, const std::vector<int>& lefts,
                               const std::string& exitCaption = "EXIT") {
  struct Expected {
    std::string name, caption;
    Rect rect;
  };
  std::vector<Expected> expected = {{"show", "SHOW SHAPE", show}};
  const char* names[] = {"RUN", "NEW", "EXIT", "ABOUT"};
  for (std::size_t i = 0; i < lefts.size() && i < 4; ++i)
    expected.push_back({names[i], i == 2 ? exitCaption : names[i], {lefts[i], top, 975, 375}});
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    bool found = false;
    for (const ButtonSpec& b : spec.buttons) {
      if (b.name != e.name) continue;
      found = true;
      EXPECT_EQ(b.caption, e.caption);
      EXPECT_EQ(b.rect.x, e.rect.x);
      EXPECT_EQ(b.rect.y, e.rect.y);
      EXPECT_EQ(b.rect.w, e.rect.w);
      EXPECT_EQ(b.rect.h, e.rect.h);
    }
    EXPECT_TRUE(found);
  }
}

// One menu entry as a program's menus list it: "NAME|caption" of its menu,
// then its own name, caption, shortcut, state and command.
struct MenuRow {
  std::string menu, name, caption, shortcut;
  bool enabled;
  Command command;
};

// The menus' entries, in order, are exactly the rows.
inline void ExpectMenus(const std::vector<MenuSpec>& menus, const std::vector<MenuRow>& expected) {
  std::vector<MenuRow> got;
  for (const MenuSpec& m : menus)
    for (const MenuItemSpec& i : m.items)
      got.push_back({m.name + "|" + m.caption, i.name, i.caption, i.shortcut, i.enabled, i.command});
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t k = 0; k < got.size(); ++k) {
    SCOPED_TRACE(expected[k].name);
    EXPECT_EQ(got[k].menu, expected[k].menu);
    EXPECT_EQ(got[k].name, expected[k].name);
    EXPECT_EQ(got[k].caption, expected[k].caption);
    EXPECT_EQ(got[k].shortcut, expected[k].shortcut);
    EXPECT_EQ(got[k].enabled, expected[k].enabled);
    EXPECT_EQ(got[k].command, expected[k].command);
  }
}

// Every control of Form1 (boxes, labels, buttons, the picker's select
// buttons and RESULTS) lies inside the client area, and none on another.
inline void ExpectControlsInsideAndApart(const ProgramSpec& spec) {
  std::vector<std::pair<std::string, Rect>> rects;
  for (const TextBoxSpec& b : spec.boxes) rects.push_back({"Text" + std::to_string(b.number), b.rect});
  for (const LabelSpec& l : spec.labels) rects.push_back({l.caption, l.rect});
  for (const ButtonSpec& b : spec.buttons) rects.push_back({b.name, b.rect});
  if (spec.picker)
    for (const PickerButtonSpec& b : spec.picker->buttons) rects.push_back({b.name, b.rect});
  rects.push_back({"RESULTS", spec.results});
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const Rect& a = rects[i].second;
    SCOPED_TRACE(rects[i].first);
    EXPECT_GE(a.x, 0);
    EXPECT_GE(a.y, 0);
    EXPECT_LE(a.x + a.w, spec.window.w);
    EXPECT_LE(a.y + a.h, spec.window.h);
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      const Rect& b = rects[j].second;
      EXPECT_TRUE(a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y)
          << rects[i].first << " and " << rects[j].first;
    }
  }
}

}  // namespace veltra::program_test
