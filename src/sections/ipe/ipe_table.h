// The IPE profiles of the I-profile programs: the nine-row lookup, the
// I-profile outlines drawn from any table of I-profiles, and the property
// view of the nine rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drawing.h"
#include "ipe_rows.h"
#include "profile_table.h"

namespace veltra {

// The record of an IPE row (the nine-row table).
inline ProfileRecord ipepro(std::string_view designation) { return LookupProfile(IpeRows(), designation); }

// I-profile outlines as three blue boxes: upright (web vertical) or turned
// 90 degrees (web horizontal), centred on (x, y), looked up in the table.
void ipeSHAPE(Drawing& d, const ProfileTable& table, std::string_view designation, double x, double y);
void ipeSHAPE1(Drawing& d, const ProfileTable& table, std::string_view designation, double x, double y);

// The property view of an IPE row (the nine-row table).
std::vector<std::string> IpePropertyLines(const std::string& designation);

}  // namespace veltra
