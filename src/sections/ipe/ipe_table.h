// Rolled IPE profiles: the table rows and the exact-match lookup.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drawing.h"
#include "effects.h"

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

// The check a profile program makes before it computes: when the designation
// is not in the table, the run gets the message in the program's input-error
// title (and its beep, where it has one) and the focus goes to the
// designation box; RESULTS is left as the caller has it (shown and empty).
// Returns true when the run must end there.
bool RejectUnknownProfile(Run& run, ProfileTable table, std::string_view designation,
                          const ErrorStyle& style, int designationBox);

// The property view of a profile: the designation, then one line per value
// as the table holds it, label, NumberText of the value and unit run
// together: H, bf, tf, tw, A, Ix, Sx, rx, Iy, Sy, ry, J, Avx, Avy, Zx, Zy.
std::vector<std::string> ProfilePropertyLines(ProfileTable table, std::string_view designation);

// The property view of an IPE row (the nine-row table).
std::vector<std::string> IpePropertyLines(const std::string& designation);

}  // namespace veltra
