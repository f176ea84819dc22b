// The picker of the six angles, "SELECT L-SEC", as each angle program
// configures it, and the lines of its property view Form2.
#pragma once

#include <string>
#include <vector>

#include "program.h"

namespace veltra {

// What "View Properties" lists for the selected angle.
enum class AngleView {
  Legs,           // the designation, the sixteen record lines and Ey (full record): 18 lines
  LegsShort,      // the same 18 lines from the short record
  PrincipalAxes,  // the 18 lines, then Ino, Sno, Rno, Isai and Rsai: 23 lines
};

// The property view of a designation (zeros for one that is not in the
// table).
std::vector<std::string> AnglePropertyLines(const std::string& designation, AngleView view);

// The picker: six options in two columns of three, "L70*70*7" selected when
// the window is created, OK, Cancel and "View Properties" in a third column.
// Its opener is the button "CLICK TO SELECT L-SEC" at `selectButton` on
// Form1; OK writes the selected designation into box `target`; "View
// Properties" lists it as `view` says and leaves the box alone.
PickerSpec AnglePicker(int target, Rect selectButton, AngleView view);

}  // namespace veltra
