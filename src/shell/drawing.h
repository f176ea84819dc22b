// The display list of a SHOW SHAPE drawing, in the drawing's user units.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace veltra {

// Colours as the forms toolkit numbers them: red in the lowest byte, then
// green, then blue.
inline constexpr std::uint32_t kBlue = 0xFF0000;
inline constexpr std::uint32_t kRed = 0xFF;

struct Primitive {
  enum class Kind { Box, Line };
  Kind kind;
  std::uint32_t colour;
  double x1, y1, x2, y2;  // box corners, or line ends

  bool operator==(const Primitive&) const = default;
};

// A drawing: the half-size E of the square of user coordinates shown, centred
// on (50, 50) with y growing upward, and the primitives in drawing order.
struct Drawing {
  double extent = 10;
  std::vector<Primitive> items;

  // Axis-parallel box w wide and h high centred at (x, y): blue, or red.
  void recshape(double w, double h, double x, double y);
  void recshape5(double w, double h, double x, double y);
  // Plates at 45 degrees: (x, y) is the midpoint of one long edge of length
  // w; the plate of thickness h lies to the side each variant names.
  void recshape1(double w, double h, double x, double y);  // above left
  void recshape2(double w, double h, double x, double y);  // below left
  void recshape3(double w, double h, double x, double y);  // above right
  void recshape4(double w, double h, double x, double y);  // below right
  // A blue line from (x1, y1) to (x2, y2), its ends taken in single
  // precision.
  void Line1(double x1, double y1, double x2, double y2);

  // Drawings are never clipped: after a drawing's own extent rules, when a
  // drawn edge lies farther from the centre (50, 50) than the extent on
  // either axis, the extent becomes that distance plus 2. A window wider
  // than high shows `xWidening` times the extent along x: an x edge is
  // judged against that wider range, and one beyond it makes the extent
  // (distance + 2) / xWidening.
  void Unclip(double xWidening = 1);

 private:
  void Add(const Primitive& p);  // leaves out a primitive that is not finite
  void Box(std::uint32_t colour, double w, double h, double x, double y);
  void Inclined(double p1x, double p1y, double p4x, double p4y, double sx, double sy);
};

// The view extent of a SHOW SHAPE drawing: starts at 10; each size, in
// order, that is greater than the current extent makes it that size plus
// `margin` (2 in most programs, none in some). A size that is not finite
// (typed beyond the largest double) is passed over.
double ViewExtentOf(std::initializer_list<double> sizes, double margin = 2);

}  // namespace veltra
