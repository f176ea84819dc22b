// Rolled IPE profiles: the table rows and the exact-match lookup.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "drawing.h"

namespace veltra {

// A profile's sixteen values in cm units, at positions 1 to 16 (element 0 is
// unused): A, Ix, Sx, rx, Iy, Sy, ry, J, Avx, Avy, Zx, Zy, H, bf, tf, tw.
using ProfileRecord = std::array<double, 17>;

enum ProfileField { kA = 1, kIx, kSx, kRx, kIy, kSy, kRy, kJ, kAvx, kAvy, kZx, kZy, kH, kBf, kTf, kTw };

struct ProfileRow {
  std::string_view designation;
  std::array<double, 16> values;  // positions 1 to 16
};

using ProfileTable = std::span<const ProfileRow>;

// The nine IPE rows, "IPE120" to "IPE300", in table order. Larger tables
// begin with these rows.
ProfileTable IpeRows();

// The row whose designation equals the key exactly (case-sensitive, no
// trimming), or nullptr.
const ProfileRow* FindProfile(ProfileTable table, std::string_view designation);

// The record of the key; all zeros when the key is not in the table.
ProfileRecord LookupProfile(ProfileTable table, std::string_view designation);

// The record of an IPE row (the nine-row table).
inline ProfileRecord ipepro(std::string_view designation) { return LookupProfile(IpeRows(), designation); }

// I-profile outlines as three blue boxes: upright (web vertical) or turned
// 90 degrees (web horizontal), centred on (x, y), looked up in the table.
void ipeSHAPE(Drawing& d, ProfileTable table, std::string_view designation, double x, double y);
void ipeSHAPE1(Drawing& d, ProfileTable table, std::string_view designation, double x, double y);

// The message for a designation that is not in the table.
std::string NotInTableMessage(std::string_view designation);

}  // namespace veltra
