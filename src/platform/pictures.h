#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/geometry.h"

// An atlas page of sprites or of glyphs, numbered by the host.
using TextureId = int;
inline constexpr TextureId kNoTexture = -1;  // plain colour

// A baked picture.
struct Sprite {
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  std::string path;
  TextureId texture = kNoTexture;
  Vec2 size{0};   // canvas units
  Rect uv;        // from the top left corner (min) to the bottom right (max), 0 to 1 over the page
  Border border;  // canvas units that keep their size when the sprite is nine-sliced
  bool opaque = false;  // no pixel lets anything through
};

class Pictures {
 public:
  virtual ~Pictures() = default;
  // Null when nothing was baked under `path`. Sprites live as long as this object.
  virtual const Sprite* Find(std::string_view path) = 0;
  // Moves a page a step toward being ready to draw and tells whether it is. A page that was never
  // prepared is loaded when first drawn.
  virtual bool Prepare(TextureId page) = 0;
  // A scene has come that uses these pages; the memory of the others may be given back.
  virtual void KeepOnly(std::span<const TextureId> pages) = 0;
};
