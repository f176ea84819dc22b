// The nine rolled IPE rows, "IPE120" to "IPE300", in table order. Larger
// tables begin with these rows.
#pragma once

#include "profile_table.h"

namespace veltra {

ProfileTable IpeRows();

}  // namespace veltra
