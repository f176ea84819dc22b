/*
 * Shared helpers for the side-by-side IPE programs: ReadSideBySidePlates turns D and the eight
 * plate boxes into cm, SideBySideShape draws from that struct, and the two warning functions add
 * lines to a Run in a fixed order.
 */
#include "ipe_plates.h"

#include "ipe_table.h"
#include "numbers.h"

namespace veltra {

SideBySidePlates ReadSideBySidePlates(const Boxes& boxes, int dBox) {
  auto cm = [&](int k) { return BoxCm(boxes, dBox + k); };
  // Boxes dBox to dBox+8 are read in struct order: D, then each width before its thickness.
  return {cm(0), cm(1), cm(2), cm(3), cm(4), cm(5), cm(6), cm(7), cm(8)};
}

Drawing SideBySideShape(std::string_view designation, const SideBySidePlates& in, bool middleProfile) {
  const double D = in.D, B1 = in.B1, t1 = in.t1, B2 = in.B2, t2 = in.t2, B3 = in.B3, t3 = in.t3, B4 = in.B4,
               t4 = in.t4;
  const ProfileRecord p = ipepro(designation);
  const double H = p[kH], bf = p[kBf], tw = p[kTw];

  Drawing d;
  // D+bf spans both outer flange tips and H+2*t1 spans the depth over both FPL plates.
  d.extent = ViewExtentOf({B1, D + bf, B2, H + 2 * t1});
  ipeSHAPE(d, IpeRows(), designation, 50 - D / 2, 50);
  ipeSHAPE(d, IpeRows(), designation, 50 + D / 2, 50);
  if (middleProfile) ipeSHAPE(d, IpeRows(), designation, 50, 50);
  d.recshape5(t2, B2, 50 - D / 2 - bf / 2 - t2 / 2, 50);  // WPL1
  d.recshape5(t2, B2, 50 + D / 2 + bf / 2 + t2 / 2, 50);
  d.recshape5(B1, t1, 50, 50 + H / 2 + t1 / 2);  // FPL
  d.recshape5(B1, t1, 50, 50 - H / 2 - t1 / 2);
  d.recshape5(t3, B3, 50 - D / 2 - tw / 2 - t3 / 2, 50);  // WPL2
  d.recshape5(t3, B3, 50 + D / 2 + tw / 2 + t3 / 2, 50);
  // The plate's centre is offset inward from each web face; for D=20, tw=0.47, t4=1 the left one
  // lands at 50-10+0.235+0.5=40.735.
  d.recshape5(t4, B4, 50 - D / 2 + tw / 2 + t4 / 2, 50);  // WPL3
  d.recshape5(t4, B4, 50 + D / 2 - tw / 2 - t4 / 2, 50);
  return d;
}

void WebPlateHeightWarnings(Run& run, const SideBySidePlates& in, double H) {
  // A zero width means no plate, so it gives no warning.
  if (Less(in.B2, H) && in.B2 != 0) run.Warning("WARNING!! B2<H");
  if (Greater(in.B3, H) && in.B3 != 0) run.Warning("WARNING!! B3>H");
  if (Greater(in.B4, H) && in.B4 != 0) run.Warning("WARNING!! B4>H");
}

void PlatePairWarnings(Run& run, const Boxes& boxes, std::span<const std::array<int, 2>> pairs) {
  for (std::size_t k = 0; k < pairs.size(); ++k)
    if (BoxNumber(boxes, pairs[k][0]) != 0 && BoxNumber(boxes, pairs[k][1]) == 0)
      run.Warning("warning!! the value of t" + std::to_string(k + 1) + " equall to zero");
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const double B = BoxNumber(boxes, pairs[k][0]), t = BoxNumber(boxes, pairs[k][1]);
    // Both nonzero guards the division; B=200, t=4 gives 50>41 and warns.
    if (B != 0 && t != 0 && Greater(B / t, 41)) {
      const std::string n = std::to_string(k + 1);
      run.Warning("WARNING!!B" + n + "/t" + n + ">41");
    }
  }
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const std::string n = std::to_string(k + 1);
    if (BoxNumber(boxes, pairs[k][0]) < 0) run.Warning("ERRORE!! NOT ACCEPTABLE DATA FOR B" + n);
    if (BoxNumber(boxes, pairs[k][1]) < 0) run.Warning("ERRORE!! NOT ACCEPTABLE DATA FOR t" + n);
  }
}

}  // namespace veltra
