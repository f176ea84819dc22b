// Veltra5: two IPE or castellated IPE profiles standing side by side on one
// bottom plate, with a top plate and a pair of web plates.
#pragma once

#include "program.h"

namespace veltra {

ProgramSpec TwinBasePlateProgram();

}  // namespace veltra
