// The picker of the ten UNP channels: the Dialog "SELECT UNP-SEC" and the
// lines of the property view Form2.
#pragma once

#include "program.h"

namespace veltra {

// Ten options in two columns of five, in table order, "UNP80" selected when
// the window is created; OK, Cancel and "View Properties" in a third
// column; Form2 lists the designation and the sixteen values of its record
// (no line for Ey). The program adds its select button.
PickerSpec ChannelPicker();

}  // namespace veltra
