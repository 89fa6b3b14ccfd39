#pragma once

#include <vector>

#include "engine/draw/painter.h"
#include "engine/scene/object.h"

// A thick polyline with end caps. The left half of its texture is the start cap, the right half the
// end cap, and the middle column is stretched along the body.
class UILineRenderer : public Component {
 public:
  using Quad = std::array<Painter::Corner, 4>;

  const Sprite* m_Texture = nullptr;  // none: plain colour
  Color color = kWhite;
  float LineThickness = 2;
  bool UseMargins = false;
  Vec2 Margin{0};
  bool relativeSize = false;  // the points are fractions of the object's box
  std::vector<Vec2> Points;   // from the lower left corner of that box

  // One quad for each segment, and one for each joint between two.
  std::vector<Quad> Geometry() const;

 protected:
  void OnDraw(Painter& painter) override;

 private:
  std::vector<Vec2> WorkingPoints() const;
};
