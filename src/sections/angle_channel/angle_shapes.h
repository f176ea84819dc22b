// The angle outlines of the three angle programs, each looked up again in
// the angle table on every call and drawn in the drawing's user units (cm).
// A designation that is not in the table draws at the single point (x, y).
#pragma once

#include <string_view>

#include "drawing.h"

namespace veltra {

// An angle turned 45 degrees, its axis of symmetry the horizontal line
// through y, outlined by six blue lines (Line1). The vertical line through x
// passes through the inner corners of both leg tips; LSHAPE1 opens toward +x
// (heel on the left), LSHAPE2 is its mirror image (heel on the right).
namespace turned_angle {
void LSHAPE1(Drawing& d, std::string_view designation, double x, double y);
void LSHAPE2(Drawing& d, std::string_view designation, double x, double y);
}  // namespace turned_angle

// An angle with its heel (outer corner) at (x, y), drawn as two blue boxes:
// the leg along x, then the leg along y. Its legs run toward +x and +y
// (LSHAPE1), -x and +y (LSHAPE2), +x and -y (LSHAPE3), -x and -y (LSHAPE4).
namespace corner_angle {
void LSHAPE1(Drawing& d, std::string_view designation, double x, double y);
void LSHAPE2(Drawing& d, std::string_view designation, double x, double y);
void LSHAPE3(Drawing& d, std::string_view designation, double x, double y);
void LSHAPE4(Drawing& d, std::string_view designation, double x, double y);
}  // namespace corner_angle

// An angle standing on its horizontal leg, drawn as two red boxes: the
// horizontal leg, then the vertical one. The back of the vertical leg lies
// on the vertical line through x, the angle spans y - b/2 to y + b/2, and
// the horizontal leg runs toward -x (LSHAPE1) or +x (LSHAPE2).
namespace standing_angle {
void LSHAPE1(Drawing& d, std::string_view designation, double x, double y);
void LSHAPE2(Drawing& d, std::string_view designation, double x, double y);
}  // namespace standing_angle

}  // namespace veltra
