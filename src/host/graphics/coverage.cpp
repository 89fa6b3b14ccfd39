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

Coverage Coverage::Dropped(float pixels) const {
  const int whole = static_cast<int>(std::floor(pixels));
  const float part = pixels - static_cast<float>(whole);
  Coverage joined{{size.x, size.y + whole + (part > 0 ? 1 : 0)}};
  const auto at = [this](int x, int y) { return y >= 0 && y < size.y ? At(x, y) : 0; };
  for (int y = 0; y < joined.size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // The copy's pixel here lies between two of the shape's rows.
      const float copy = static_cast<float>(at(x, y - whole)) * (1 - part) +
                         static_cast<float>(at(x, y - whole - 1)) * part;
      const float own = at(x, y);
      joined.At(x, y) = static_cast<std::uint8_t>(std::lround(own + copy - own * copy / kFull));
    }
  }
  return joined;
}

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
