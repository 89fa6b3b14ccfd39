#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

using Vec2 = glm::vec2;

// Every scene is laid out on this canvas: origin in the centre, y up.
inline constexpr Vec2 kCanvas{1080, 1920};
// The most that a tall screen (9:21) shows; backdrops and covers are this large.
inline constexpr Vec2 kTallCanvas{1080, 2520};

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  // The smallest rectangle that holds both.
  Rect Union(const Rect& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }
  // Grown by `by` on every side; a negative `by` shrinks it.
  Rect Widened(float by) const { return {min - by, max + by}; }
  // 0 for a rectangle turned inside out, such as the intersection of two that do not overlap.
  float Area() const {
    const Vec2 size = glm::max(Size(), Vec2{0});
    return size.x * size.y;
  }
  bool operator==(const Rect&) const = default;
};

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

// From 0xRRGGBB.
constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
  const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
  return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color Mix(Color from, Color to, float share) {
  const auto mix = [share](float a, float b) { return a + (b - a) * share; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{1, 1, 1, 0};
