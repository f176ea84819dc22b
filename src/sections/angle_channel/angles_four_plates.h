// Veltra9: two equal-leg angles turned 45 degrees, heels outward and leg tips
// facing each other across a gap E, with a plate PL1 along the outer face of
// each of the four legs.
#pragma once

#include "program.h"

namespace veltra {

ProgramSpec AnglesFourPlatesProgram();

}  // namespace veltra
