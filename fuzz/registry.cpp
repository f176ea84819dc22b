/*
 * Builds the covered-program list once from the list in programs.h and finds an entry in it by
 * name.
 */
#include "registry.h"

#include "all_sections.h"  // generated: every header of src/sections
#include "programs.h"

namespace veltra::fuzz {

const std::vector<CoveredProgram>& CoveredPrograms() {
// #name turns X(Veltra11, BoxProgram) into {"Veltra11", veltra::BoxProgram()}. The static is built
// on the first call and lasts for the whole process.
#define VELTRA_COVERED_ENTRY(name, factory) CoveredProgram{#name, ::veltra::factory()},
  static const std::vector<CoveredProgram> programs = {VELTRA_COVERED_PROGRAMS(VELTRA_COVERED_ENTRY)};
#undef VELTRA_COVERED_ENTRY
  return programs;
}

const CoveredProgram* FindCovered(std::string_view name) {
  for (const CoveredProgram& p : CoveredPrograms())
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace veltra::fuzz
