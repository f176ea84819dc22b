/*
 * Builds a Sketch by appending items to one member. Each figure method breaks its shape into Line
 * items, and the labelling methods add Text items, so items appear in the order the calls make
 * them. The constructor and Colours only set the sketch's header fields. Take moves the whole
 * sketch out, leaving the builder with a moved-from Sketch.
 */
#include "sketch.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace veltra {

SketchBuilder::SketchBuilder(Point origin, int width, int height) {
  sketch_.origin = origin;
  sketch_.width = width;
  sketch_.height = height;
}

void SketchBuilder::Colours(std::uint32_t ink, std::uint32_t paper) {
  sketch_.ink = ink;
  sketch_.paper = paper;
}

void SketchBuilder::Line(double x1, double y1, double x2, double y2) {
  sketch_.items.push_back({SketchItem::Kind::Line, x1, y1, x2, y2, {}, 8});
}

void SketchBuilder::Rectangle(double left, double top, double right, double bottom) {
  Line(left, top, right, top);
  Line(right, top, right, bottom);
  Line(right, bottom, left, bottom);
  Line(left, bottom, left, top);
}

void SketchBuilder::Dashed(double x1, double y1, double x2, double y2, double dash, double gap) {
  // A zero-length segment draws nothing. Otherwise a dash starts every dash + gap along the
  // segment and the last dash is cut at the end: length 20, dash 6, gap 3 gives 0–6, 9–15 and
  // 18–20.
  double length = std::hypot(x2 - x1, y2 - y1);
  if (length <= 0) return;
  double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
  for (double s = 0; s < length; s += dash + gap) {
    double e = std::min(s + dash, length);
    Line(x1 + ux * s, y1 + uy * s, x1 + ux * e, y1 + uy * e);
  }
}

void SketchBuilder::Text(double x, double y, const std::string& text, double points) {
  sketch_.items.push_back({SketchItem::Kind::Text, x, y, 0, 0, text, points});
}

void SketchBuilder::Arrowhead(double tipX, double tipY, double dirX, double dirY) {
  // dir points from the tip back along the shaft; the barbs are 6 px long.
  double length = std::hypot(dirX, dirY);
  if (length <= 0) return;
  double ux = dirX / length, uy = dirY / length;
  // (px, py) is the unit direction turned a quarter, so dir (1, 0) gives barbs ending at (tipX +
  // 6, tipY ± 2.5).
  double px = -uy, py = ux;
  Line(tipX, tipY, tipX + 6 * ux + 2.5 * px, tipY + 6 * uy + 2.5 * py);
  Line(tipX, tipY, tipX + 6 * ux - 2.5 * px, tipY + 6 * uy - 2.5 * py);
}

void SketchBuilder::Dimension(double x1, double y1, double x2, double y2) {
  Line(x1, y1, x2, y2);
  // Each direction points toward the other end, so both arrowheads fold back along the line.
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
    // Inside the box, y = k - x must lie between top and bottom, so x lies between k - bottom and
    // k - top, cut to left..right. For the box (0, 0, 10, 20) and k = 25 this gives the line (5,
    // 20) to (10, 15).
    double xa = std::max(left, k - bottom), xb = std::min(right, k - top);
    if (xb > xa) Line(xa, k - xa, xb, k - xb);
  }
}

void SketchBuilder::Profile(double cx, double cy, double depth, double width, double flange, double web,
                            bool upright) {
  // h is half the depth, b half the width, f the distance from the centre to each flange's inner
  // face and w half the web; the twelve corners go round the outline in order.
  const double h = depth / 2, b = width / 2, f = h - flange, w = web / 2;
  const std::array<std::pair<double, double>, 12> corners = {{
      {-b, -h}, {b, -h}, {b, -f}, {w, -f}, {w, f}, {b, f}, {b, h}, {-b, h}, {-b, f}, {-w, f}, {-w, -f}, {-b, -f},
  }};
  // Indexing modulo 12 closes the last edge back to the first corner. Turned, u and v swap, which
  // for this doubly symmetric outline matches a quarter turn.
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

}  // namespace veltra
