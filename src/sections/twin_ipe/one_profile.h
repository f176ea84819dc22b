// Veltra6: one IPE or castellated IPE profile with a top plate, a bottom
// plate and a web plate.
#pragma once

#include "program.h"

namespace veltra {

ProgramSpec OneProfileProgram();

}  // namespace veltra
