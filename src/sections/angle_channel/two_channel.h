// Veltra7: two UNP channels toe to toe with a pair of horizontal plates HPL
// across the flanges and a pair of vertical plates VPL on the webs.
#pragma once

#include "program.h"

namespace veltra {

// The whole program: window, picker, shape window, file type and operations.
ProgramSpec TwoChannelProgram();

}  // namespace veltra
