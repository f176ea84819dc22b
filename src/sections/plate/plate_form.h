// Window pieces shared by the plate-built section programs: the input column
// of Form1 (label, box, unit label), the bold plate-group captions, the frame
// buttons, the NEW reset list and a small builder for the background sketch.
#pragma once

#include <array>
#include <string>

#include "program.h"

namespace veltra::plate {

// A plate program's frame: title, Form1's caption, its place and size
// (11400 x 8145 twips at (1770, 2340)) and the standard menus.
ProgramSpec PlateProgram(const std::string& title, const std::string& caption);

// Text1 to Text`last` as the focus ring and the section file's lines (of
// type `fileType`); NW resets Text1 to Text`reset` to their start texts.
void SetRingFileAndNew(ProgramSpec& spec, const std::string& fileType, int last, int reset);

// The input column: labels at x 6720 (2415 wide), boxes at x 9240 (1095 wide,
// Text1 1935 wide, 315 high), unit labels at x 10440 (735 wide); texts
// centred. An empty unit leaves the row without a unit label.
void AddInputRow(ProgramSpec& spec, int number, int top, const std::string& label,
                 const std::string& start, const std::string& unit);

// A plate-group caption in 12-point bold type, 1335 x 495 twips.
void AddGroupLabel(ProgramSpec& spec, const std::string& caption, int left, int top);

// Text1 to Text14 of the flanged sections (box and I): name, TPL1, WPL1,
// BPL1, TPL2, WPL2, BPL2 and FY, with the six plate-group captions.
void AddFlangedInputs(ProgramSpec& spec);

// SHOW SHAPE at `show`; RUN, NEW, EXIT and ABOUT (975 x 375) in one row at
// `top` with the given lefts.
void AddFrameButtons(ProgramSpec& spec, Rect show, int top, const std::array<int, 4>& lefts);

// Builds a sketch in pixels from its top left corner. A text item is placed
// by the left end of its baseline.
class SketchBuilder {
 public:
  SketchBuilder(Point origin, int width, int height);

  void Line(double x1, double y1, double x2, double y2);
  void Rectangle(double left, double top, double right, double bottom);
  // A dashed line: dashes `dash` long with gaps `gap` long.
  void Dashed(double x1, double y1, double x2, double y2, double dash = 6, double gap = 3);
  void Text(double x, double y, const std::string& text, double points = 8);
  // A dimension line between two points with an arrowhead at each end.
  void Dimension(double x1, double y1, double x2, double y2);
  // A name to the right of a leader from (x1, y1) on a plate to (x2, y2).
  void Leader(double x1, double y1, double x2, double y2, const std::string& text);
  // The dashed neutral axis from `left` to `right` at height `axis`, marked
  // N.A, and the height Y from the bottom face at `bottom` up to it, dimensioned
  // at x = `dimensionX` with an extension line to `faceLeft`.
  void NeutralAxis(double left, double right, double axis, double bottom, double dimensionX, double faceLeft);
  // A plate outline with a thin hatch at 45 degrees, every `pitch` pixels.
  void Plate(double left, double top, double right, double bottom, double pitch = 5);

  Sketch Take() { return std::move(sketch_); }

 private:
  void Arrowhead(double tipX, double tipY, double dirX, double dirY);
  Sketch sketch_;
};

}  // namespace veltra::plate
