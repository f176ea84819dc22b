// A fuzz input for the run target, as text: the program's name on the first
// line, then one line per box (Text1, Text2, ...), then the commands.
//
//   Veltra11          name of a covered program; any other text picks one
//   SECTION1          Text1
//   150               Text2 ...
//
// A box line that begins with byte 01 takes the designation of the program's
// picker option numbered by the next byte; one that begins with byte 02 takes
// the rest of the line followed by 280 + (next byte) nines, a number near or
// beyond the largest double; a box without a line keeps its start text. What follows the box lines is read as commands, one character
// each: R runs (and writes back the boxes the run writes), D draws, N resets
// the boxes as NEW does, P lists the property view of each designation box.
// Without commands the script is "RDR".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "effects.h"
#include "registry.h"

namespace veltra::fuzz {

struct RunScript {
  const CoveredProgram* program = nullptr;
  Boxes boxes;
  std::string commands;
};

RunScript DecodeRunScript(std::string_view data);

// A worked example of a program: the run corpus file named
// "<program>-example-<name>", its boxes as the file gives them.
struct WorkedExample {
  std::string name;
  Boxes boxes;
};

// The program's worked examples in the corpus folder `corpus`, by file name.
std::vector<WorkedExample> WorkedExamples(const CoveredProgram& program, const std::string& corpus);

// Plays the script and checks every output; empty when all is sound, else
// what went wrong, with the boxes and the command that showed it.
std::string PlayRunScript(const RunScript& script);

}  // namespace veltra::fuzz
