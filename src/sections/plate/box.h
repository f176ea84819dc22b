// The box section program: two web plates joined by a top and a bottom
// plate, each of which may be doubled by an outer plate.
#pragma once

#include "program.h"

namespace veltra {

ProgramSpec BoxProgram();

}  // namespace veltra
