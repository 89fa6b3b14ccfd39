#pragma once

#include "platform/pictures.h"

enum class Font {
  Display,  // round and heavy: numbers, buttons, headings
  Title,    // carved capitals: logos and the names of machines
  Body,     // running text
};

// A white picture of a character.
struct Glyph {
  TextureId texture = kNoTexture;  // none for a blank
  Rect box;                        // ems from the pen on the baseline, y up
  Rect uv;                         // as Sprite::uv
};

class Fonts {
 public:
  virtual ~Fonts() = default;
  // Ems from this character's pen position to the next one's.
  virtual float Advance(Font font, char32_t character) = 0;
  // Height of a capital, in ems.
  virtual float CapHeight(Font font) = 0;
  // The character, sharp when an em is `size` canvas units, grown on every side by `outline` ems
  // and, when `drop` is above 0, joined by a copy of itself that many ems lower. Good until the
  // frame has been presented.
  virtual Glyph Raster(Font font, char32_t character, float size, float outline, float drop) = 0;
};
