// Drawing the background sketch of a Form1: lines, box outlines, I-profile
// outlines and texts, in pixels from the sketch's top left corner (y down).
#pragma once

#include <array>
#include <string>
#include <utility>

#include "program.h"

namespace veltra {

class SketchPen {
 public:
  explicit SketchPen(Sketch& sketch) : sketch_(sketch) {}

  void Line(double x1, double y1, double x2, double y2) {
    sketch_.items.push_back({SketchItem::Kind::Line, x1, y1, x2, y2, {}, 8});
  }

  // The outline of the box with its top left corner at (left, top).
  void Box(double left, double top, double w, double h) {
    Line(left, top, left + w, top);
    Line(left + w, top, left + w, top + h);
    Line(left + w, top + h, left, top + h);
    Line(left, top + h, left, top);
  }

  // A text whose baseline starts at (x, y).
  void Text(double x, double y, std::string text, double points = 8) {
    sketch_.items.push_back({SketchItem::Kind::Text, x, y, 0, 0, std::move(text), points});
  }

  // The outline of an I-profile centred on (cx, cy): depth across its
  // flanges, width of the flanges, their thickness and the web's; upright
  // (web vertical) or turned a quarter (web horizontal).
  void Profile(double cx, double cy, double depth, double width, double flange, double web, bool upright) {
    const double h = depth / 2, b = width / 2, f = h - flange, w = web / 2;
    const std::array<std::pair<double, double>, 12> corners = {{
        {-b, -h}, {b, -h}, {b, -f}, {w, -f}, {w, f}, {b, f}, {b, h}, {-b, h}, {-b, f}, {-w, f}, {-w, -f}, {-b, -f},
    }};
    auto at = [&](std::size_t i) {
      auto [u, v] = corners[i % corners.size()];
      return upright ? std::pair{cx + u, cy + v} : std::pair{cx + v, cy + u};
    };
    for (std::size_t i = 0; i < corners.size(); ++i) {
      auto [x1, y1] = at(i);
      auto [x2, y2] = at(i + 1);
      Line(x1, y1, x2, y2);
    }
  }

 private:
  Sketch& sketch_;
};

}  // namespace veltra
