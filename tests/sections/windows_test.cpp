// Every control of every window of every covered program lies wholly inside
// its window's client area: Form1's boxes, labels, buttons, RESULTS, the
// hidden SAVE flag, the select buttons and the sketch with its lines; the
// picker's options, headings, buttons and background picture, which covers
// none of them; the shape window's END.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "registry.h"

namespace veltra {
namespace fuzz {
static void PrintTo(const CoveredProgram& p, std::ostream* os) { *os << p.name; }
}  // namespace fuzz
namespace {

struct Placed {
  std::string name;
  Rect rect;
};

void ExpectInside(const std::string& window, int width, int height, const std::vector<Placed>& controls) {
  for (const Placed& c : controls) {
    SCOPED_TRACE(window + ": " + c.name);
    EXPECT_GE(c.rect.x, 0);
    EXPECT_GE(c.rect.y, 0);
    EXPECT_GT(c.rect.w, 0);
    EXPECT_GT(c.rect.h, 0);
    EXPECT_LE(c.rect.x + c.rect.w, width);
    EXPECT_LE(c.rect.y + c.rect.h, height);
  }
}

// A sketch's place in twips (its size is given in pixels of 15 twips).
Rect PlaceOf(const Sketch& sketch) {
  return {sketch.origin.x, sketch.origin.y, sketch.width * 15, sketch.height * 15};
}

void ExpectLinesInside(const Sketch& sketch) {
  for (const SketchItem& it : sketch.items) {
    if (it.kind != SketchItem::Kind::Line) continue;
    SCOPED_TRACE("sketch line from (" + std::to_string(it.x1) + ", " + std::to_string(it.y1) + ")");
    for (double x : {it.x1, it.x2}) {
      EXPECT_GE(x, 0);
      EXPECT_LE(x, sketch.width);
    }
    for (double y : {it.y1, it.y2}) {
      EXPECT_GE(y, 0);
      EXPECT_LE(y, sketch.height);
    }
  }
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class EveryWindow : public ::testing::TestWithParam<fuzz::CoveredProgram> {};

TEST_P(EveryWindow, ControlsLieInsideTheClientArea) {
  const ProgramSpec& s = GetParam().spec;

  std::vector<Placed> form1;
  for (const TextBoxSpec& b : s.boxes) form1.push_back({"Text" + std::to_string(b.number), b.rect});
  for (const LabelSpec& l : s.labels) form1.push_back({"label " + l.caption, l.rect});
  for (const ButtonSpec& b : s.buttons) form1.push_back({b.name, b.rect});
  form1.push_back({"RESULTS", s.results});
  form1.push_back({"SAVE", s.saveFlag});
  if (s.picker)
    for (const PickerButtonSpec& b : s.picker->buttons) form1.push_back({b.name, b.rect});
  if (!s.sketch.items.empty()) form1.push_back({"sketch", PlaceOf(s.sketch)});
  ExpectInside("Form1", s.window.w, s.window.h, form1);
  ExpectLinesInside(s.sketch);

  if (s.picker) {
    const PickerSpec& p = *s.picker;
    std::vector<Placed> dialog = {{"OKButton", p.ok}, {"CancelButton", p.cancel}, {"Command1", p.view}};
    for (const PickerOption& o : p.options)
      dialog.push_back({o.designation, {o.at.x, o.at.y, o.width > 0 ? o.width : p.optionWidth, p.optionHeight}});
    for (const LabelSpec& h : p.headings) dialog.push_back({"heading " + h.caption, h.rect});
    ExpectInside("Dialog", p.clientWidth, p.clientHeight, dialog);
    if (!p.picture.items.empty()) {
      const Rect picture = PlaceOf(p.picture);
      ExpectInside("Dialog", p.clientWidth, p.clientHeight, {{"picture", picture}});
      ExpectLinesInside(p.picture);
      for (const Placed& c : dialog) EXPECT_FALSE(Overlap(picture, c.rect)) << "the picture covers " << c.name;
    }
  }

  ExpectInside("Form4", s.shape.clientWidth, s.shape.clientHeight, {{"END", s.shape.end}});
}

INSTANTIATE_TEST_SUITE_P(Programs, EveryWindow, ::testing::ValuesIn(fuzz::CoveredPrograms()),
                         [](const ::testing::TestParamInfo<fuzz::CoveredProgram>& info) { return info.param.name; });

}  // namespace
}  // namespace veltra
