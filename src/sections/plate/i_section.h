// The welded I-section program: top and bottom flange plates with optional
// cover plates, a web plate and an optional second web plate.
#pragma once

#include "program.h"

namespace veltra {

ProgramSpec ISectionProgram();

}  // namespace veltra
