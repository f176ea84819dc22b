// Veltra12: four equal-leg angles in the corners of an X by Y rectangle,
// with a horizontal plate pair (HPL) outside the top and bottom and a
// vertical plate pair (VPL) outside the left and right sides.
#pragma once

#include "program.h"

namespace veltra {

ProgramSpec FourAngleProgram();

}  // namespace veltra
