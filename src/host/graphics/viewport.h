#pragma once

#include "platform/geometry.h"

// A width and a height, or a place counted from the top left corner.
using Pixels = glm::ivec2;

// Where the canvas lies on a screen. A taller screen shows more of it, up to kTallCanvas; any other
// room is left to bars. Nothing stretches.
struct Viewport {
  static Viewport Fit(Pixels screen) {
    const Vec2 room = glm::max(screen, Pixels{1});
    const float scale = std::min(room.x / kCanvas.x, room.y / kCanvas.y);
    const Pixels size = glm::max(glm::round(glm::min(room, kTallCanvas * scale)), Vec2{1});
    const float height = std::clamp(static_cast<float>(size.y) / scale, kCanvas.y, kTallCanvas.y);
    return {(Pixels{room} - size) / 2, size, Rect::Around({0, 0}, {kCanvas.x, height})};
  }

  // Pixels to a canvas unit.
  Vec2 Scale() const { return Vec2{size} / view.Size(); }
  Vec2 ToPixels(Vec2 point) const {
    return Vec2{corner} + Vec2{point.x - view.min.x, view.max.y - point.y} * Scale();
  }
  Vec2 ToCanvas(Vec2 pixel) const {
    const Vec2 units = (pixel - Vec2{corner}) / Scale();
    return {view.min.x + units.x, view.max.y - units.y};
  }

  Pixels corner{0};
  Pixels size{0};
  Rect view;  // the canvas units shown
};
