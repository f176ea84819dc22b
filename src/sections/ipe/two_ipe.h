// Veltra1: two IPE profiles side by side with a flange plate pair and three
// web plate pairs.
#pragma once

#include "drawing.h"
#include "effects.h"
#include "program.h"

namespace veltra {

// The whole program: window, picker, file type and operations.
ProgramSpec TwoIpeProgram();

// RUN: checks the designation, computes, lists the report and the design
// warnings.
Effects TwoIpeRN(const Boxes& boxes);

// SHOW SHAPE: the two profiles in blue and the eight plates in red, in cm,
// centred on (50, 50).
Drawing TwoIpeShape(const Boxes& boxes);

}  // namespace veltra
