// Where a SHOW SHAPE drawing lands on the shape window: the drawing's user
// scale mapped onto the window's client area in pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "drawing.h"

namespace veltra {

// A whole coordinate names a pixel: 0 is the area's first row or column of
// pixels, width - 1 or height - 1 its last, and a one-pixel line along it
// covers that row or column.
struct PixelPoint {
  double x = 0, y = 0;  // pixels from the client area's top left pixel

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
// The square 50 - extent .. 50 + extent fills the shorter side of the area,
// its ends on the first and the last pixel, so that an edge on the view's
// boundary is drawn inside the picture; it is centred on the longer side,
// which shows correspondingly more. One unit is drawn the same length along
// x and y and (50, 50) lies in the middle. x grows to the right and y upward
// unless the window says otherwise.
struct View {
  double extent = 10;
  double width = 0, height = 0;  // pixels
  bool xGrowsLeft = false;
  bool yGrowsDown = false;

  // Coordinates beyond this distance from 0, in user units, are not drawn.
  static constexpr double kLimit = 1e6;

  // The user scale's edges, 50 - extent and 50 + extent, in single
  // precision as the drawing toolkit takes them.
  double Low() const;
  double High() const;
  // False when nothing can be drawn: an extent that is not finite, not
  // positive, beyond the limit or too small to tell its edges apart, or an
  // area less than a pixel across.
  bool Drawable() const;
  // Pixels per user unit, the same on both axes: the shorter side's span
  // from its first pixel to its last over the scale's range.
  double Unit() const;
  // The pixel point of a user point. The coordinates are taken in single
  // precision, as the drawing toolkit takes a corner; a point on the
  // scale's edge lands exactly on the edge's pixel.
  PixelPoint ToPixels(double x, double y) const;
};

// The drawing's primitives in pixels, in drawing order. A primitive with a
// coordinate that is not finite or lies beyond the limit is left out, and so
// is everything when the view is not drawable.
std::vector<PixelPrimitive> PixelsOf(const Drawing& drawing, const View& view);

}  // namespace veltra
