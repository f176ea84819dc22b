// Window pieces shared by the plate-built section programs: their frame, the
// place of the input column of Form1 (label, box, unit label), the size of
// the bold plate-group captions, the inputs of the flanged sections, and the
// focus ring, file lines and NEW reset list that run through Text1 to TextN.
#pragma once

#include <string>

#include "program.h"

namespace veltra::plate {

// A plate program's frame: title, Form1's caption, its place and size
// (11400 x 8145 twips at (1770, 2340)) and the standard menus.
ProgramSpec PlateProgram(const std::string& title, const std::string& caption);

// Text1 to Text`last` as the focus ring and the section file's lines (of
// type `fileType`); NW resets Text1 to Text`reset` to their start texts.
void SetRingFileAndNew(ProgramSpec& spec, const std::string& fileType, int last, int reset);

// The input column: labels at x 6720 (2415 wide), boxes at x 9240 (1095 wide,
// Text1 1935 wide, 315 high), unit labels at x 10440 (735 wide); texts
// centred. An empty unit leaves the row without a unit label.
void AddInputRow(ProgramSpec& spec, int number, int top, const std::string& label,
                 const std::string& start, const std::string& unit);

// A plate-group caption in 12-point bold type, 1335 x 495 twips.
void AddGroupLabel(ProgramSpec& spec, const std::string& caption, int left, int top);

// Text1 to Text14 of the flanged sections (box and I): name, TPL1, WPL1,
// BPL1, TPL2, WPL2, BPL2 and FY, with the six plate-group captions.
void AddFlangedInputs(ProgramSpec& spec);

}  // namespace veltra::plate
