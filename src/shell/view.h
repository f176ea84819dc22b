// Where a SHOW SHAPE drawing lands on the shape window: the drawing's user
// scale mapped onto the window's client area in pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "drawing.h"

namespace veltra {

struct PixelPoint {
  double x = 0, y = 0;  // pixels from the client area's top left corner

  bool operator==(const PixelPoint&) const = default;
};

// A primitive of the display list in pixels: box corners or line ends.
struct PixelPrimitive {
  Primitive::Kind kind;
  std::uint32_t colour;
  PixelPoint a, b;

  bool operator==(const PixelPrimitive&) const = default;
};

// The user scale of a drawing on a client area of width x height pixels.
// The square 50 - extent .. 50 + extent fills the shorter side of the area
// and is centred on the longer one, which shows correspondingly more, so one
// unit is drawn the same length along x and y and (50, 50) lies in the
// middle. x grows to the right and y upward unless the window says
// otherwise.
struct View {
  double extent = 10;
  double width = 0, height = 0;  // pixels
  bool xGrowsLeft = false;
  bool yGrowsDown = false;

  // Coordinates beyond this distance from 0, in user units, are not drawn.
  static constexpr double kLimit = 1e6;

  // False when nothing can be drawn: an extent that is not finite, not
  // positive or beyond the limit, or an empty area.
  bool Drawable() const;
  // Pixels per user unit, the same on both axes.
  double Unit() const;
  // The pixel point of a user point. The coordinates are taken in single
  // precision, as the drawing toolkit takes a corner.
  PixelPoint ToPixels(double x, double y) const;
};

// The drawing's primitives in pixels, in drawing order. A primitive with a
// coordinate that is not finite or lies beyond the limit is left out, and so
// is everything when the view is not drawable.
std::vector<PixelPrimitive> PixelsOf(const Drawing& drawing, const View& view);

}  // namespace veltra
