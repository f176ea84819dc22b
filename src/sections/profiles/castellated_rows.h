// The castellated IPE rows, "CIPE140-210" to "CIPE300-650": each IPE from
// IPE140 on cut and welded again to two greater depths (CIPEn-m is m mm deep),
// and the 25-row table of the twin-profile programs, which begins with the
// nine IPE rows.
#pragma once

#include <span>

#include "profile_table.h"

namespace veltra {

// The sixteen castellated rows, in table order, values as listed.
std::span<const ProfileRow> CastellatedRowSpan();

// The nine IPE rows, then the sixteen castellated rows.
ProfileTable TwinIpeRows();

}  // namespace veltra
