// Builds the background sketch of a Form1: lines, outlines, plates, dimensions,
// I-profile outlines and texts, in pixels from the sketch's top left corner
// (y down). A text item is placed by the left end of its baseline.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "program.h"

namespace veltra {

// The inks and the paper of the suite's sketches, BGR.
inline constexpr std::uint32_t kViolet = 0xFF00CC;   // RGB 204, 0, 255
inline constexpr std::uint32_t kMagenta = 0xFF00FF;  // RGB 255, 0, 255
inline constexpr std::uint32_t kWhite = 0xFFFFFF;

class SketchBuilder {
 public:
  SketchBuilder(Point origin, int width, int height);

  // Lines and texts in `ink` (BGR) on a `paper` of their own (BGR), in place
  // of black on the window's background.
  void Colours(std::uint32_t ink, std::uint32_t paper);

  void Line(double x1, double y1, double x2, double y2);
  // The outline through the four corners, clockwise from the top left.
  void Rectangle(double left, double top, double right, double bottom);
  // The same outline given by its top left corner, width and height.
  void Box(double left, double top, double w, double h) { Rectangle(left, top, left + w, top + h); }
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
  // The outline of an I-profile centred on (cx, cy): depth across its
  // flanges, width of the flanges, their thickness and the web's; upright
  // (web vertical) or turned a quarter (web horizontal).
  void Profile(double cx, double cy, double depth, double width, double flange, double web, bool upright);

  Sketch Take() { return std::move(sketch_); }

 private:
  void Arrowhead(double tipX, double tipY, double dirX, double dirY);
  Sketch sketch_;
};

}  // namespace veltra
