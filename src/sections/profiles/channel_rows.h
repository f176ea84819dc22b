// The rolled UNP channels, "UNP60" to "UNP240", in table order, with the
// distance Ey from the back of the web to the centroid.
#pragma once

#include <string_view>

#include "profile_table.h"

namespace veltra {

ProfileTable ChannelRows();

// The record of a channel at positions 1 to 16 (the rest stay 0). Ey
// receives the channel's centroid offset when the designation is in the
// table and keeps the caller's value when it is not; the record is then all
// zeros.
ProfileRecord UNPPRO(std::string_view designation, double& ey);

}  // namespace veltra
