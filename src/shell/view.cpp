#include "view.h"

#include <algorithm>
#include <cmath>

namespace veltra {

namespace {
bool WithinLimit(double v) { return std::isfinite(v) && std::fabs(v) <= View::kLimit; }
// A coordinate as the drawing toolkit takes it, in single precision.
double Single(double v) { return static_cast<double>(static_cast<float>(v)); }
}  // namespace

double View::Low() const { return Single(50 - extent); }
double View::High() const { return Single(50 + extent); }

bool View::Drawable() const {
  return WithinLimit(extent) && extent > 0 && High() > Low() && std::isfinite(width) && std::isfinite(height) &&
         width >= 1 && height >= 1;
}

double View::Unit() const { return (std::min(width, height) - 1) / (High() - Low()); }

PixelPoint View::ToPixels(double x, double y) const {
  // Each coordinate as a fraction of the way from the scale's low edge to
  // its high one: exactly 0 or 1 on an edge, whatever the rounding.
  const double lo = Low(), span = High() - lo;
  const double tx = (Single(x) - lo) / span, ty = (Single(y) - lo) / span;
  // The range spans the shorter side's pixels and is centred on the longer.
  const double n = std::min(width, height) - 1;
  const double left = (width - 1 - n) / 2, top = (height - 1 - n) / 2;
  return {left + (xGrowsLeft ? 1 - tx : tx) * n, top + (yGrowsDown ? ty : 1 - ty) * n};
}

std::vector<PixelPrimitive> PixelsOf(const Drawing& drawing, const View& view) {
  std::vector<PixelPrimitive> out;
  if (!view.Drawable()) return out;
  for (const Primitive& p : drawing.items) {
    if (!WithinLimit(p.x1) || !WithinLimit(p.y1) || !WithinLimit(p.x2) || !WithinLimit(p.y2)) continue;
    out.push_back({p.kind, p.colour, view.ToPixels(p.x1, p.y1), view.ToPixels(p.x2, p.y2)});
  }
  return out;
}

}  // namespace veltra
