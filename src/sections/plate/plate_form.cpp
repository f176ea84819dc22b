#include "plate_form.h"

#include <algorithm>
#include <cmath>

namespace veltra::plate {

namespace {
constexpr int kLabelLeft = 6720, kLabelWidth = 2415;
constexpr int kBoxLeft = 9240, kBoxWidth = 1095, kNameBoxWidth = 1935, kRowHeight = 315;
constexpr int kUnitLeft = 10440, kUnitWidth = 735;
}  // namespace

ProgramSpec PlateProgram(const std::string& title, const std::string& caption) {
  ProgramSpec spec;
  spec.title = title;
  spec.caption = caption;
  spec.window = {1770, 2340, 11400, 8145};
  spec.menus = StandardMenus();
  return spec;
}

void AddInputRow(ProgramSpec& spec, int number, int top, const std::string& label,
                 const std::string& start, const std::string& unit) {
  int width = number == 1 ? kNameBoxWidth : kBoxWidth;
  spec.boxes.push_back({number, {kBoxLeft, top, width, kRowHeight}, start, label, Align::Center});
  spec.labels.push_back({label, {kLabelLeft, top, kLabelWidth, kRowHeight}, 8, false, Align::Center});
  if (!unit.empty())
    spec.labels.push_back({unit, {kUnitLeft, top, kUnitWidth, kRowHeight}, 8, false, Align::Center});
}

void AddGroupLabel(ProgramSpec& spec, const std::string& caption, int left, int top) {
  spec.labels.push_back({caption, {left, top, 1335, 495}, 12, true, Align::Left});
}

void AddFlangedInputs(ProgramSpec& spec) {
  AddInputRow(spec, 1, 120, "SECTIONNAME", "SECTION1", "");
  AddInputRow(spec, 2, 600, "WIDT OF TPL1 B1=", "150", "mm");
  AddInputRow(spec, 3, 1080, "THICKNESS OF TPL1 t1=", "10", "mm");
  AddInputRow(spec, 4, 1560, "WIDTH OF WPL1: B2=", "200", "mm");
  AddInputRow(spec, 5, 1920, "THICKNESS OF WPL1: t2=", "8", "mm");
  AddInputRow(spec, 6, 2400, "WIDTH OF BPL1: B3=", "150", "mm");
  AddInputRow(spec, 7, 2760, "THICKNESS OF BPL1: t3=", "10", "mm");
  AddInputRow(spec, 8, 3480, "WIDT OF TPL2 B4=", "", "mm");
  AddInputRow(spec, 9, 3840, "THICKNESS OF TPL2 t4=", "", "mm");
  AddInputRow(spec, 10, 4320, "WIDTH OF WPL2: B5=", "", "mm");
  AddInputRow(spec, 11, 4680, "THICKNESS OF WPL2: t5=", "", "mm");
  AddInputRow(spec, 12, 5160, "WIDTH OF BPL2: B6=", "", "mm");
  AddInputRow(spec, 13, 5520, "THICKNESS OF BP21: t6=", "", "mm");
  AddInputRow(spec, 14, 6000, "YIELD STRESS OF STEEL: FY=", "2400", "kg/cm^2");
  AddGroupLabel(spec, "TPL1", 5280, 720);
  AddGroupLabel(spec, "WPL1", 5280, 1680);
  AddGroupLabel(spec, "BPL1", 5280, 2520);
  AddGroupLabel(spec, "TPL2", 5280, 3600);
  AddGroupLabel(spec, "WPL2", 5280, 4440);
  AddGroupLabel(spec, "BPL2", 5280, 5280);
}

void AddFrameButtons(ProgramSpec& spec, Rect show, int top, const std::array<int, 4>& lefts) {
  spec.buttons.push_back({"show", "SHOW SHAPE", show, Command::ShowShape});
  spec.buttons.push_back({"RUN", "RUN", {lefts[0], top, 975, 375}, Command::Run});
  spec.buttons.push_back({"NEW", "NEW", {lefts[1], top, 975, 375}, Command::New});
  spec.buttons.push_back({"EXIT", "EXIT", {lefts[2], top, 975, 375}, Command::Exit});
  spec.buttons.push_back({"ABOUT", "ABOUT", {lefts[3], top, 975, 375}, Command::About});
}

void SetRingFileAndNew(ProgramSpec& spec, const std::string& fileType, int last, int reset) {
  std::vector<int> boxes;
  for (int box = 1; box <= last; ++box) boxes.push_back(box);
  spec.focusRing = boxes;
  spec.file = {fileType, boxes};
  NewSpec& n = spec.newSection;
  n.question = "ARE YOU SURE TO START WITH NEW vlt11TION";
  n.title = "WARNING!!";
  n.clearSaveBeforeQuestion = true;
  n.values.clear();
  for (int box = 1; box <= reset; ++box) {
    const TextBoxSpec* b = spec.Box(box);
    n.values.emplace_back(box, b ? b->start : std::string());
  }
}

SketchBuilder::SketchBuilder(Point origin, int width, int height) {
  sketch_.origin = origin;
  sketch_.width = width;
  sketch_.height = height;
}

void SketchBuilder::Line(double x1, double y1, double x2, double y2) {
  SketchItem item{};
  item.kind = SketchItem::Kind::Line;
  item.x1 = x1;
  item.y1 = y1;
  item.x2 = x2;
  item.y2 = y2;
  sketch_.items.push_back(item);
}

void SketchBuilder::Rectangle(double left, double top, double right, double bottom) {
  Line(left, top, right, top);
  Line(right, top, right, bottom);
  Line(right, bottom, left, bottom);
  Line(left, bottom, left, top);
}

void SketchBuilder::Dashed(double x1, double y1, double x2, double y2, double dash, double gap) {
  double length = std::hypot(x2 - x1, y2 - y1);
  if (length <= 0) return;
  double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
  for (double s = 0; s < length; s += dash + gap) {
    double e = std::min(s + dash, length);
    Line(x1 + ux * s, y1 + uy * s, x1 + ux * e, y1 + uy * e);
  }
}

void SketchBuilder::Text(double x, double y, const std::string& text, double points) {
  SketchItem item{};
  item.kind = SketchItem::Kind::Text;
  item.x1 = x;
  item.y1 = y;
  item.text = text;
  item.points = points;
  sketch_.items.push_back(item);
}

void SketchBuilder::Arrowhead(double tipX, double tipY, double dirX, double dirY) {
  // dir points from the tip back along the shaft; the barbs are 6 px long.
  double length = std::hypot(dirX, dirY);
  if (length <= 0) return;
  double ux = dirX / length, uy = dirY / length;
  double px = -uy, py = ux;
  Line(tipX, tipY, tipX + 6 * ux + 2.5 * px, tipY + 6 * uy + 2.5 * py);
  Line(tipX, tipY, tipX + 6 * ux - 2.5 * px, tipY + 6 * uy - 2.5 * py);
}

void SketchBuilder::Dimension(double x1, double y1, double x2, double y2) {
  Line(x1, y1, x2, y2);
  Arrowhead(x1, y1, x2 - x1, y2 - y1);
  Arrowhead(x2, y2, x1 - x2, y1 - y2);
}

void SketchBuilder::Leader(double x1, double y1, double x2, double y2, const std::string& text) {
  Line(x1, y1, x2, y2);
  Text(x2 + 2, y2 + 4, text);
}

void SketchBuilder::NeutralAxis(double left, double right, double axis, double bottom, double dimensionX,
                                double faceLeft) {
  Dashed(left, axis, right, axis, 10, 3);
  Text(right + 4, axis + 4, "N.A");
  Line(dimensionX - 12, bottom, faceLeft, bottom);
  Dimension(dimensionX, axis, dimensionX, bottom);
  Text(dimensionX - 12, (axis + bottom) / 2 + 4, "Y");
}

void SketchBuilder::Plate(double left, double top, double right, double bottom, double pitch) {
  Rectangle(left, top, right, bottom);
  // Hatch lines x + y = k, clipped to the outline.
  for (double k = left + top + pitch; k < right + bottom; k += pitch) {
    double xa = std::max(left, k - bottom), xb = std::min(right, k - top);
    if (xb > xa) Line(xa, k - xa, xb, k - xb);
  }
}

}  // namespace veltra::plate
