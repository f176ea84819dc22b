// Veltra4: two IPE or castellated IPE profiles side by side with a top
// plate, a plate between the webs on the bottom flanges, a pair of plates on
// the bottom flanges outside the webs and a pair of web plates.
#pragma once

#include "program.h"

namespace veltra {

ProgramSpec TwinInnerPlateProgram();

}  // namespace veltra
