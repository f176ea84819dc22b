// Veltra1: two IPE profiles side by side with a flange plate pair and three
// web plate pairs.
#pragma once

#include "program.h"

namespace veltra {

// The whole program: window, picker, file type, RUN and SHOW SHAPE.
ProgramSpec TwoIpeProgram();

}  // namespace veltra
