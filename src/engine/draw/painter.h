#pragma once

#include <span>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/draw/text_layout.h"
#include "engine/draw/transform.h"

// How a picture or a shape is coloured.
struct Paint {
  Color color = kWhite;
  std::optional<Color> lowerColor;  // makes a gradient from top to bottom
  Blend blend = Blend::Normal;
};

// A piece of a nine-sliced sprite: where it goes, and the part of the sprite it shows (0 to 1
// across the sprite, y up).
struct SlicePiece {
  Rect box;
  Rect uv;
  bool solid = false;  // shows only opaque pixels of the sprite
};
using SlicePieces = std::vector<SlicePiece>;
// Joins neighbouring pieces that show the sprite as one would, so that a disc or a pill whose
// borders meet takes fewer quads. A solid piece joins only solid ones.
void JoinPieces(SlicePieces& pieces);

// How a nine-sliced sprite is painted.
struct Slicing {
  bool hollow = false;  // leaves out the middle
  // A hollow slice whose inside something opaque will cover can paint its edges only `band` deep
  // (0: the whole border); the corners stay whole.
  float band = 0;
  // The sprite is opaque between its borders: an opaque paint there replaces what lies beneath,
  // which then need not be drawn.
  bool solidMiddle = false;
};

// Draws in one object's coordinates. A null sprite draws plain colour. Copy a painter to change its
// transform, alpha or clip for a while.
class Painter {
 public:
  struct Corner {
    Vec2 position;
    Color color = kWhite;
    Vec2 uv{0.5f};  // 0 to 1 across the sprite, y up
  };

  Painter(DrawList& list, Fonts& fonts, const Rect& view)
      : clip(view), list_(list), fonts_(fonts), view_(view) {}

  void Picture(const Sprite* sprite, const Rect& box, const Paint& paint = {});
  // The picture just drawn with this paint is opaque over `box`: what lies beneath need not be
  // drawn there.
  void Covered(const Rect& box, const Paint& paint);
  // What the picture, drawn in `box`, shows in `piece` (a part of the box): pieces that tile the
  // box draw the picture as one quad would, and those left out cost nothing.
  void PicturePiece(const Sprite& sprite, const Rect& box, const Rect& piece, const Paint& paint);
  // Stretches only between the sprite's borders, which shrink alike when the box is too small.
  void NineSlice(const Sprite& sprite, const Rect& box, const Paint& paint,
                 const Slicing& slicing = {});
  // A convex polygon.
  void Polygon(const Sprite* sprite, std::span<const Corner> corners, Blend blend = Blend::Normal);
  // Straight strokes from point to point; the sprite's middle column runs along them.
  void Line(const Sprite* sprite, std::span<const Vec2> points, float thickness,
            const Paint& paint);
  void Letters(const TextLayout& layout, const TextStyle& style);
  // Sets and draws a text in one go, for what is not worth an object.
  void Words(std::string_view text, const TextStyle& style, const Rect& box);

  Fonts& fonts() const { return fonts_; }
  const Rect& view() const { return view_; }

  Transform transform;
  float alpha = 1;
  Rect clip;  // canvas units

 private:
  // Whether the paint hides what lies under the opaque pixels it is put on.
  bool Covers(const Paint& paint) const;
  // Whether the transform keeps an upright rectangle upright: no turn.
  bool Upright() const { return transform.x.y == 0 && transform.y.x == 0; }
  void Quad(TextureId texture, const Rect& box, const Rect& uv, Color top, Color bottom,
            Blend blend);
  Vertex ToVertex(Vec2 position, Color color, Vec2 uv) const;

  DrawList& list_;
  Fonts& fonts_;
  Rect view_;
};
