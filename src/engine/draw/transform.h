#pragma once

#include <cmath>
#include <numbers>

#include "platform/geometry.h"

// A move, stretch, turn and fade, played on top of an object's own placement.
struct Pose {
  Vec2 offset{0};
  Vec2 scale{1};
  float rotation = 0;  // degrees, anticlockwise
  float alpha = 1;

  // Both at once.
  Pose operator+(const Pose& o) const {
    return {offset + o.offset, scale * o.scale, rotation + o.rotation, alpha * o.alpha};
  }
};

// The unit vector at an angle, anticlockwise from the x axis.
inline Vec2 Direction(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {std::cos(radians), std::sin(radians)};
}

// An affine map: where the two axes and the origin land.
struct Transform {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  static Transform Of(Vec2 position, Vec2 scale, float degrees) {
    const Vec2 along = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
  }

  Vec2 operator()(Vec2 p) const { return origin + x * p.x + y * p.y; }
  // The upright box around the mapped rectangle.
  Rect operator()(const Rect& r) const {
    const Vec2 size = r.Size();
    return Rect::Around((*this)(r.Centre()), glm::abs(x) * size.x + glm::abs(y) * size.y);
  }
  // First `inner`, then this.
  Transform operator*(const Transform& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
  }
  // The point that lands on `p`; not finite when the map squashes everything flat.
  Vec2 Unmap(Vec2 p) const {
    const Vec2 d = p - origin;
    return Vec2{d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y} / (x.x * y.y - x.y * y.x);
  }
};
