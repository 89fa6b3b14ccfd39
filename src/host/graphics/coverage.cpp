#include "host/graphics/coverage.h"

#include <cmath>

namespace {

constexpr int kFull = 255;

bool IsOnEdge(const Coverage& shape, int x, int y) {
  return shape.At(x, y) > 0 && std::min({shape.At(x - 1, y), shape.At(x + 1, y), shape.At(x, y - 1),
                                         shape.At(x, y + 1)}) < kFull;
}

// For each pixel of a square around the pen, how far inside its rim it lies; a pixel is kFull.
std::vector<int> PenDepths(float radius, int reach) {
  std::vector<int> depths;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      depths.push_back(static_cast<int>((radius - std::hypot(x, y)) * kFull));
    }
  }
  return depths;
}

}  // namespace

Coverage Coverage::Stroked(float radius) const {
  const int reach = std::max(1, static_cast<int>(std::ceil(radius)));
  const std::vector<int> pen = PenDepths(radius, reach);
  Coverage stroked = *this;
  const auto stamp = [&](int penX, int penY) {
    // The true edge lies beyond a pixel's centre by as much as that pixel is covered.
    const int covered = At(penX, penY);
    const int* depth = pen.data();
    for (int y = penY - reach; y <= penY + reach; ++y) {
      std::uint8_t* row = &stroked.At(penX - reach, y);
      for (int i = 0; i <= 2 * reach; ++i) {
        row[i] = std::clamp<int>(*depth++ + covered, row[i], kFull);
      }
    }
  };
  for (int y = reach; y < size.y - reach; ++y) {
    for (int x = reach; x < size.x - reach; ++x) {
      if (IsOnEdge(*this, x, y)) stamp(x, y);
    }
  }
  return stroked;
}
