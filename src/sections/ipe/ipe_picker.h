// The picker of the nine IPE rows: the Dialog of option buttons with OK,
// Cancel and "View Properties", and the lines of the property view Form2.
#pragma once

#include "program.h"

namespace veltra {

// The IPE picker as every program of the nine-row table has it: caption
// "SELECT IPE-SEC", one option per row in table order at its place,
// "IPE140" selected when the window is created, and Form2 listing the
// picked row. The program adds its select buttons (caption, place, the
// caption the Dialog takes when opened, the box OK fills), whether "View
// Properties" fills that box too, and Form2's place.
PickerSpec IpePicker();

}  // namespace veltra
