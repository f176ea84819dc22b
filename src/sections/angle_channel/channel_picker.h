// The picker of the ten UNP channels: the Dialog "SELECT UNP-SEC" and the
// lines of the property view Form2.
#pragma once

#include <string>
#include <vector>

#include "program.h"

namespace veltra {

// Ten options in two columns of five, in table order, "UNP80" selected when
// the window is created; OK, Cancel and "View Properties" in a third
// column. The program adds its select button.
PickerSpec ChannelPicker();

// Form2 for a channel: the designation, then the sixteen values of its
// record (no line for Ey).
std::vector<std::string> ChannelPropertyLines(const std::string& designation);

}  // namespace veltra
