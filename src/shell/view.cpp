#include "view.h"

#include <algorithm>
#include <cmath>

namespace veltra {

namespace {
bool WithinLimit(double v) { return std::isfinite(v) && std::fabs(v) <= View::kLimit; }
}  // namespace

bool View::Drawable() const {
  return WithinLimit(extent) && extent > 0 && std::isfinite(width) && std::isfinite(height) && width > 0 &&
         height > 0;
}

double View::Unit() const { return std::min(width, height) / (2 * extent); }

PixelPoint View::ToPixels(double x, double y) const {
  const double k = Unit();
  const double dx = static_cast<double>(static_cast<float>(x)) - 50;
  const double dy = static_cast<double>(static_cast<float>(y)) - 50;
  return {width / 2 + (xGrowsLeft ? -dx : dx) * k, height / 2 + (yGrowsDown ? dy : -dy) * k};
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
