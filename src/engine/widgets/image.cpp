#include "engine/widgets/image.h"

#include "engine/game.h"

void Image::SetSprite(std::string_view path) { sprite = game().sprite(path); }

void Image::OnDraw(Painter& painter) {
  const Paint paint{color, lowerColor, blend};
  const Vec2 size = object().size;
  if (sprite && sprite->border.left + sprite->border.top > 0) {
    painter.NineSlice(*sprite, object().Box(), paint, {.hollow = hollow});
  } else if (sprite && keepsShape) {
    const float fit = std::min(size.x / sprite->size.x, size.y / sprite->size.y);
    painter.Picture(sprite, Rect::Around({0, 0}, sprite->size * fit), paint);
  } else {
    painter.Picture(sprite, object().Box(), paint);
  }
}

void Drawing::OnShow() { shownAt_ = game().time(); }

void Drawing::OnDraw(Painter& painter) {
  Painter own = painter;
  function_(own, static_cast<float>(game().time() - shownAt_));
}
