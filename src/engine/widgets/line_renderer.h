#pragma once

#include "engine/draw/painter.h"
#include "engine/scene/object.h"

// A stroke through points, in its object's coordinates; the sprite's middle column runs along it.
class LineRenderer : public Component {
 public:
  std::vector<Vec2> points;
  float width = 8;
  Color color = kWhite;
  const Sprite* sprite = nullptr;  // none: plain colour
  Blend blend = Blend::Normal;

  void SetPositions(std::vector<Vec2> positions) { points = std::move(positions); }

 protected:
  void OnDraw(Painter& painter) override {
    if (points.size() >= 2) painter.Line(sprite, points, width, {.color = color, .blend = blend});
  }
};
