/*
 * Collects the boxes and lines of a SHOW SHAPE drawing in drawing order and drops any primitive
 * with a non-finite coordinate. The recshape variants reduce a plate's size and position to
 * corners, or to four edges for the inclined ones. Unclip and ViewExtentOf then set the half-size
 * of the view from those sizes and primitives.
 */
#include "drawing.h"

#include <cmath>
#include <limits>

#include "numbers.h"

namespace veltra {

namespace {
// A size typed beyond the largest double reads as infinite: such a plate has
// no place on the drawing and is left out of it.
bool Drawable(const Primitive& p) {
  return std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2) && std::isfinite(p.y2);
}
}  // namespace

void Drawing::Add(const Primitive& p) {
  if (Drawable(p)) items.push_back(p);
}

void Drawing::Box(std::uint32_t colour, double w, double h, double x, double y) {
  // A negative w or h is stored as given, with the first corner beyond the second.
  Add({Primitive::Kind::Box, colour, x - w / 2, y - h / 2, x + w / 2, y + h / 2});
}

void Drawing::recshape(double w, double h, double x, double y) { Box(kBlue, w, h, x, y); }
void Drawing::recshape5(double w, double h, double x, double y) { Box(kRed, w, h, x, y); }

void Drawing::Inclined(double p1x, double p1y, double p4x, double p4y, double sx, double sy) {
  // Each side is added on its own, so a non-finite side is dropped while the others remain.
  auto line = [this](double ax, double ay, double bx, double by) {
    Add({Primitive::Kind::Line, kRed, ax, ay, bx, by});
  };
  line(p1x, p1y, p1x + sx, p1y + sy);
  line(p1x + sx, p1y + sy, p4x + sx, p4y + sy);
  line(p4x + sx, p4y + sy, p4x, p4y);
  line(p4x, p4y, p1x, p1y);
}

void Drawing::recshape1(double w, double h, double x, double y) {
  // 0.707 approximates cos 45°: a is half the edge projected on each axis and b the thickness
  // projected. Example: w = 10, h = 2 at (50, 50) gives a ≈ 3.535 and b ≈ 1.414, an edge from
  // (46.465, 46.465) to (53.535, 53.535) offset by (−1.414, +1.414).
  double a = 0.707 * w / 2, b = 0.707 * h;
  Inclined(x - a, y - a, x + a, y + a, -b, +b);
}
void Drawing::recshape2(double w, double h, double x, double y) {
  double a = 0.707 * w / 2, b = 0.707 * h;
  Inclined(x - a, y + a, x + a, y - a, -b, -b);
}
void Drawing::recshape3(double w, double h, double x, double y) {
  double a = 0.707 * w / 2, b = 0.707 * h;
  Inclined(x + a, y - a, x - a, y + a, +b, +b);
}
void Drawing::recshape4(double w, double h, double x, double y) {
  double a = 0.707 * w / 2, b = 0.707 * h;
  Inclined(x + a, y + a, x - a, y - a, +b, -b);
}

void Drawing::Line1(double x1, double y1, double x2, double y2) {
  // A value beyond the single-precision range has no place on the drawing.
  auto single = [](double v) {
    // Converting a double beyond the float range is undefined, so such a value becomes infinity
    // instead and Add drops the line.
    return std::fabs(v) <= std::numeric_limits<float>::max() ? static_cast<double>(static_cast<float>(v))
                                                              : std::numeric_limits<double>::infinity();
  };
  Add({Primitive::Kind::Line, kBlue, single(x1), single(y1), single(x2), single(y2)});
}

void Drawing::Unclip(double xWidening) {
  // Reach is measured from the centre 50 on each axis over every stored endpoint.
  double reachX = 0, reachY = 0;
  for (const Primitive& p : items) {
    for (double x : {p.x1, p.x2}) reachX = std::fmax(reachX, std::fabs(x - 50));
    for (double y : {p.y1, p.y2}) reachY = std::fmax(reachY, std::fabs(y - 50));
  }
  double grown = extent;
  if (std::isfinite(reachY) && Greater(reachY, extent)) grown = reachY + 2;
  // Example: an extent of 10, a y edge at 65 and xWidening 1.5 with an x edge at 30 give reachY
  // 15, hence 17; reachX 20 exceeds 15, giving 22/1.5 ≈ 14.67, and the larger value, 17, is kept.
  if (std::isfinite(reachX) && Greater(reachX, extent * xWidening)) grown = std::fmax(grown, (reachX + 2) / xWidening);
  extent = grown;
}

double ViewExtentOf(std::initializer_list<double> sizes, double margin) {
  double c = 10;
  for (double x : sizes)
    if (std::isfinite(x) && Greater(x, c)) c = x + margin;
  return c;
}

}  // namespace veltra
