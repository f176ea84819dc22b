// The three-IPE program Veltra2: three equal IPE profiles standing side by
// side with flange plates FPL and the web plates WPL1 to WPL4.
#pragma once

#include "drawing.h"
#include "effects.h"
#include "program.h"

namespace veltra {

// RUN: the report, the height warnings, the check on D, then the plate
// warnings.
Effects ThreeIpeRN(const Boxes& boxes);

// SHOW SHAPE: the three profiles and the ten plates, in cm about (50, 50).
Drawing ThreeIpeShape(const Boxes& boxes);

ProgramSpec ThreeIpeProgram();

}  // namespace veltra
