// The picker of the twin-profile programs: the 25 rows of the IPE and
// castellated IPE table as option buttons under two group headings, with OK,
// Cancel and "View Properties", and the lines of the property view Form2.
#pragma once

#include "program.h"

namespace veltra {

// The Dialog "SELECT IPE OR CIPE-SEC" (10095 x 3150 twips at 2760, 3750):
// the nine IPE options in two columns under "IPE-SECTIONS", the sixteen
// castellated ones in three columns under "CIPE-SECTIONS", "IPE140"
// selected when the window is created; Form2 at 2820, 4890 listing the
// picked row. The program adds its select button.
PickerSpec TwinIpePicker();

}  // namespace veltra
