// The three-IPE program Veltra2: three equal IPE profiles standing side by
// side with flange plates FPL and the web plates WPL1 to WPL4.
#pragma once

#include "program.h"

namespace veltra {

// The whole program: window, picker, file type, RUN and SHOW SHAPE.
ProgramSpec ThreeIpeProgram();

}  // namespace veltra
