// The six rolled equal-leg angles, "L60*60*6" to "L120*120*12", with their
// principal-axis values and the centroid offset Ey, and LPRO, the lookup the
// angle programs make on every use.
#pragma once

#include <string_view>

#include "profile_table.h"

namespace veltra {

ProfileTable AngleRows();

// An angle's record and, beside it, Ey: the distance from the back of a leg
// to the centroid.
struct AngleRecord {
  ProfileRecord values;
  double ey = 0;
};

// The record of the designation, matched exactly: positions 1 to 21 in the
// full form, 1 to 16 in the short form (17 to 21 are then 0). A designation
// that is not in the table gives zeros and Ey = 0.
AngleRecord LPRO(std::string_view designation, RecordForm form = RecordForm::Full);

}  // namespace veltra
