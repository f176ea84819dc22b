// The H-section program Veltra3: two upright IPE profiles (IPE-SEC1) with a
// third (IPE-SEC2) turned between them, and the plate pairs HPL1, HPL2, VPL1
// and VPL2.
#pragma once

#include "program.h"

namespace veltra {

// The whole program: window, picker, file type, RUN and SHOW SHAPE.
ProgramSpec HSectionProgram();

}  // namespace veltra
