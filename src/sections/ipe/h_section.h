// The H-section program Veltra3: two upright IPE profiles (IPE-SEC1) with a
// third (IPE-SEC2) turned between them, and the plate pairs HPL1, HPL2, VPL1
// and VPL2.
#pragma once

#include "drawing.h"
#include "effects.h"
#include "program.h"

namespace veltra {

// RUN: the report, then the fit of the two profiles, then the warnings.
Effects HSectionRN(const Boxes& boxes);

// SHOW SHAPE: the three profiles and the eight plates, in cm about (50, 50).
Drawing HSectionShape(const Boxes& boxes);

ProgramSpec HSectionProgram();

}  // namespace veltra
