// Veltra8: two equal-leg angles back to back across a gap E, standing on one
// horizontal plate PL1.
#pragma once

#include "program.h"

namespace veltra {

ProgramSpec AnglesOnPlateProgram();

}  // namespace veltra
