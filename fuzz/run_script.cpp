/*
 * Turns a fuzz input into a RunScript (a covered program, its box texts and a command string) and
 * plays it against that program's spec, checking each run, drawing and property view with the
 * oracle. DecodeRunScript picks the program from the first line, fills the boxes from the next
 * lines and reads the rest as commands. PlayRunScript works on a copy of the boxes and applies the
 * commands in order, so an R that passes its check writes SetBox texts that later commands see.
 * WorkedExamples reads corpus files through the same decoder, so an example holds the boxes a fuzz
 * run of that file would start from.
 */
#include "run_script.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "oracle.h"

namespace veltra::fuzz {

namespace {

// Splits on '\n' only, so CR bytes stay in the lines. Empty data still gives one empty line, which
// means lines[0] always exists. A trailing newline gives a last empty line: "a\n" gives "a" and
// "".
std::vector<std::string_view> Lines(std::string_view data) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // The `<=` lets a start just past the last byte add that last empty line.
  while (start <= data.size()) {
    std::size_t end = data.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(data.substr(start));
      break;
    }
    lines.push_back(data.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Lists boxes from index 1 on, since box 0 is never filled from the script. Bytes outside
// printable ASCII are shown as lowercase hex, so a tab becomes "\x09".
std::string Describe(const RunScript& script, const Boxes& boxes, char command) {
  std::string s = script.program->name + ", command ";
  s.push_back(command);
  s += ", boxes:";
  for (std::size_t i = 1; i < boxes.size(); ++i) {
    s += " Text" + std::to_string(i) + "=[";
    for (char c : boxes[i]) {
      unsigned char b = static_cast<unsigned char>(c);
      if (b < 0x20 || b >= 0x7F) {
        static const char* hex = "0123456789abcdef";
        s += "\\x";
        s.push_back(hex[b >> 4]);
        s.push_back(hex[b & 15]);
      } else {
        s.push_back(c);
      }
    }
    s += "]";
  }
  return s;
}

}  // namespace

RunScript DecodeRunScript(std::string_view data) {
  RunScript script;
  const auto& programs = CoveredPrograms();
  // With no covered programs the script keeps a null program, and PlayRunScript then reports
  // nothing.
  if (programs.empty()) return script;
  std::vector<std::string_view> lines = Lines(data);
  script.program = FindCovered(lines[0]);
  if (script.program == nullptr) {
    // An unknown first line is hashed with 32-bit FNV-1a, so any text maps to the same program on
    // every run.
    std::uint32_t h = 2166136261u;
    for (char c : lines[0]) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    script.program = &programs[h % programs.size()];
  }
  const ProgramSpec& spec = script.program->spec;
  // Only boxes 1 to count are filled from lines; box 0 keeps its start text.
  script.boxes = spec.StartTexts();
  const std::size_t count = script.boxes.size() - 1;
  // Box n takes line n, and a box past the last line keeps its start text.
  for (std::size_t n = 1; n <= count && n < lines.size(); ++n) {
    std::string_view line = lines[n];
    if (!line.empty() && line[0] == '\x01' && spec.picker && !spec.picker->options.empty()) {
      // A missing second byte counts as 0, and the modulo lets any byte pick an option: byte 7
      // with six options picks option 1.
      std::size_t k = line.size() > 1 ? static_cast<unsigned char>(line[1]) : 0;
      script.boxes[n] = spec.picker->options[k % spec.picker->options.size()].designation;
    } else if (!line.empty() && line[0] == '\x02') {
      std::size_t k = line.size() > 1 ? static_cast<unsigned char>(line[1]) : 0;
      // For example, byte 02, byte 5, then "1." gives "1." followed by 285 nines.
      script.boxes[n] = std::string(line.size() > 2 ? line.substr(2) : std::string_view()) + std::string(280 + k, '9');
    } else {
      script.boxes[n] = std::string(line);
    }
  }
  // The remaining lines are joined without their line ends. Reading stops once 32 characters are
  // reached, and the resize trims what the last line added past 32.
  for (std::size_t n = count + 1; n < lines.size(); ++n) {
    script.commands.append(lines[n]);
    if (script.commands.size() >= 32) break;
  }
  if (script.commands.size() > 32) script.commands.resize(32);
  if (script.commands.empty()) script.commands = "RDR";
  return script;
}

std::string PlayRunScript(const RunScript& script) {
  if (script.program == nullptr) return {};
  const ProgramSpec& spec = script.program->spec;
  // The commands act on a copy, so the script itself stays unchanged.
  Boxes boxes = script.boxes;
  for (char command : script.commands) {
    std::string problem;
    switch (command) {
      case 'R': {
        if (spec.run == nullptr) break;
        Effects effects = spec.run(boxes);
        problem = CheckRunEffects(spec, boxes, effects);
        // Box writes are applied only when the effects pass the check.
        if (problem.empty())
          for (const Effect& e : effects)
            if (e.kind == Effect::Kind::SetBox) boxes[static_cast<std::size_t>(e.box)] = e.text;
        break;
      }
      case 'D':
        if (spec.draw != nullptr) problem = CheckDrawing(spec.draw(boxes));
        break;
      case 'N':
        // Box indices outside 1 to size-1 are skipped.
        for (const auto& [box, text] : spec.newSection.values)
          if (box >= 1 && static_cast<std::size_t>(box) < boxes.size()) boxes[static_cast<std::size_t>(box)] = text;
        break;
      case 'P':
        if (spec.picker && spec.picker->properties != nullptr) {
          for (const PickerButtonSpec& button : spec.picker->buttons) {
            // A button whose target is not a box is skipped. Otherwise the target box's current
            // text is the designation, and each of its property lines is checked against it,
            // stopping at the first problem.
            if (button.target < 1 || static_cast<std::size_t>(button.target) >= boxes.size()) continue;
            const std::string& designation = boxes[static_cast<std::size_t>(button.target)];
            for (const std::string& line : spec.picker->properties(designation)) {
              problem = CheckShownText(line, {designation});
              if (!problem.empty()) break;
            }
            if (!problem.empty()) break;
          }
        }
        break;
      default:
        break;
    }
    // The first problem ends the play. It is reported with the boxes as they stand after the
    // earlier commands.
    if (!problem.empty()) return problem + "\n  " + Describe(script, boxes, command);
  }
  return {};
}

// The found name is the file name after "<program>-", so "Veltra9-example-a" gives "example-a". A
// file whose first line maps to another program is skipped.
std::vector<WorkedExample> WorkedExamples(const CoveredProgram& program, const std::string& corpus) {
  std::vector<std::filesystem::path> files;
  // directory_iterator throws filesystem_error when the folder cannot be opened. Sorting makes the
  // order of examples stable.
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  const std::string prefix = program.name + "-example";
  std::vector<WorkedExample> out;
  for (const auto& file : files) {
    const std::string stem = file.filename().string();
    if (stem.rfind(prefix, 0) != 0) continue;
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const RunScript script = DecodeRunScript(bytes);
    if (script.program != &program) continue;
    out.push_back({stem.substr(program.name.size() + 1), script.boxes});
  }
  return out;
}

}  // namespace veltra::fuzz
