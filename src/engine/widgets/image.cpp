/*
 * Draws a sprite, a plain box or a custom function in the object's box.
 */
#include "engine/widgets/image.h"

#include "engine/game.h"

void Image::SetSprite(std::string_view path) { sprite = game().sprite(path); }

void Image::OnDraw(Painter& painter) {
  const Paint paint{color, lowerColor, blend};
  const Vec2 size = object().size;
  if (sprite && sprite->border.left + sprite->border.top > 0) {
    painter.NineSlice(*sprite, object().Box(), paint, {.hollow = hollow});
    return;
  }
  if (!sprite) return painter.Picture(nullptr, object().Box(), paint);
  // The smaller ratio keeps the whole sprite inside: 100 by 50 in a box of 200 by 200 gives 2, so
  // 200 by 100.
  const float fit = std::min(size.x / sprite->size.x, size.y / sprite->size.y);
  const Rect box = keepsShape ? Rect::Around({0, 0}, sprite->size * fit) : object().Box();
  painter.Picture(sprite, box, paint);
  if (solidInset > 0) {
    // Scales the inset from sprite to box units: 10 on a sprite 100 wide, drawn 200 wide, becomes
    // 20.
    const Vec2 inset = solidInset * box.Size() / sprite->size;
    painter.Covered({box.min + inset, box.max - inset}, paint);
  }
}

// Each showing restarts the drawing's clock at zero.
void Drawing::OnShow() { shownAt_ = game().time(); }

void Drawing::OnDraw(Painter& painter) {
  Painter own = painter;
  function_(own, static_cast<float>(game().time() - shownAt_));
}
