#pragma once

#include "engine/draw/painter.h"
#include "engine/scene/object.h"

// Fills its object's box with a sprite, nine-sliced if it has borders, or with plain colour.
class Image : public Component {
 public:
  const Sprite* sprite = nullptr;
  Color color = kWhite;
  std::optional<Color> lowerColor;  // makes a gradient from top to bottom
  Blend blend = Blend::Normal;
  bool keepsShape = false;  // fits the sprite inside the box instead of stretching it
  bool hollow = false;      // a nine-sliced frame whose middle is empty
  // Of an unsliced sprite, units of its own size by which its opaque middle keeps inside its
  // edges (0: none is known), so that what lies under that middle is not drawn.
  float solidInset = 0;

  // By resource path; throws when nothing was baked under it.
  void SetSprite(std::string_view path);

 protected:
  void OnDraw(Painter& painter) override;
};

// Draws whatever its function paints: rays, wheel segments, lightning. The function is given the
// seconds since the object was last shown.
class Drawing : public Component {
 public:
  using Function = std::function<void(Painter&, float seconds)>;
  explicit Drawing(Function function) : function_(std::move(function)) {}

 protected:
  void OnShow() override;
  void OnDraw(Painter& painter) override;

 private:
  Function function_;
  double shownAt_ = 0;
};
