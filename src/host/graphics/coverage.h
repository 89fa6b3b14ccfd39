#pragma once

#include <cstdint>
#include <vector>

#include "host/graphics/viewport.h"

// How much of each pixel a shape covers, from 0 to 255, row by row from the top.
struct Coverage {
  explicit Coverage(Pixels extent)
      : size(extent), values(static_cast<std::size_t>(extent.x) * extent.y) {}

  std::uint8_t& At(int x, int y) { return values[y * size.x + x]; }
  std::uint8_t At(int x, int y) const { return values[y * size.x + x]; }

  // The shape with a round pen of this radius, in pixels, run along its edge. It needs a clear
  // margin wider than the radius. Unlike an offset curve this leaves no hole where the pen is wider
  // than the eye of a letter.
  Coverage Stroked(float radius) const;
  // The shape together with a copy of it this many pixels lower, as one: where both cover a pixel
  // partly, it is covered as much as painting one over the other would cover it. Rows are added
  // at the bottom for the copy.
  Coverage Dropped(float pixels) const;

  Pixels size;
  std::vector<std::uint8_t> values;
};
