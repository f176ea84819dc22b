// Pieces shared by the programs whose IPE profiles stand side by side with
// their web centres D apart (two profiles in Veltra1; three in Veltra2, the
// third in the middle): the plates both carry, their SHOW SHAPE and the
// warnings on the typed plate pairs.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "drawing.h"
#include "effects.h"

namespace veltra {

// D and the plate pairs, in cm: FPL (B1, t1) over and under the flanges, WPL1
// (B2, t2) outside the flange tips, WPL2 (B3, t3) on the outer face of each
// outer web and WPL3 (B4, t4) on its inner face.
struct SideBySidePlates {
  double D, B1, t1, B2, t2, B3, t3, B4, t4;
};

// D from box `dBox` and B1, t1, ..., B4, t4 from the eight boxes after it,
// each typed in mm.
SideBySidePlates ReadSideBySidePlates(const Boxes& boxes, int dBox);

// SHOW SHAPE in cm about (50, 50): the view, the two outer profiles, the
// middle one when asked for, then WPL1, FPL, WPL2 and WPL3, each pair left
// and right (or above and below). Each test of the view is strict: a size
// equal to the view, as typed, leaves it.
Drawing SideBySideShape(std::string_view designation, const SideBySidePlates& in, bool middleProfile);

// The heights of the web plates against the profile's depth H: WPL1 not
// lower, WPL2 and WPL3 not higher.
void WebPlateHeightWarnings(Run& run, const SideBySidePlates& in, double H);

// The warnings on the plate pairs as typed (mm): pair k (from 1) has its
// width Bk in box pairs[k-1][0] and its thickness tk in pairs[k-1][1]. First
// every pair with a width and no thickness, then every pair slenderer than
// 41, then every negative width or thickness.
void PlatePairWarnings(Run& run, const Boxes& boxes, std::span<const std::array<int, 2>> pairs);

}  // namespace veltra
