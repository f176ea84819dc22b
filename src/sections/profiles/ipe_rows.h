// The nine rolled IPE rows, "IPE120" to "IPE300", in table order. Larger
// tables begin with these rows.
#pragma once

#include <span>

#include "profile_table.h"

namespace veltra {

ProfileTable IpeRows();

// The same rows as a run, for a table that begins with them.
std::span<const ProfileRow> IpeRowSpan();

}  // namespace veltra
