// The cruciform section program: a horizontal and two vertical main plates
// capped by flange plates, with optional outer plates on all four ends.
#pragma once

#include "program.h"

namespace veltra {

ProgramSpec CruciformProgram();

}  // namespace veltra
