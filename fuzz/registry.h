// The covered section programs, built once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "program.h"

namespace veltra::fuzz {

struct CoveredProgram {
  std::string name;  // "Veltra11"
  ProgramSpec spec;
};

const std::vector<CoveredProgram>& CoveredPrograms();

// The program of that name, or nullptr.
const CoveredProgram* FindCovered(std::string_view name);

}  // namespace veltra::fuzz
