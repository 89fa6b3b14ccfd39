/*
 * Measures and draws the characters of one font through FreeType. Advance and Render both go
 * through Load, which leaves its result in the face's single glyph slot. Each load overwrites the
 * one before, so they copy out what they need before returning.
 */
#include "host/graphics/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "host/host_error.h"

void Typeface::Release::operator()(FT_Library library) const { FT_Done_FreeType(library); }
void Typeface::Release::operator()(FT_Face face) const { FT_Done_Face(face); }

Typeface::Typeface(const std::filesystem::path& file) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) == 0) FT_New_Face(library, file.c_str(), 0, &face);
  // Owned before the check, so that a throw frees whatever was opened.
  library_.reset(library);
  face_.reset(face);
  if (!face || !Load('H', FT_LOAD_NO_SCALE)) throw HostError{"cannot read " + file.string()};
  capHeight_ = ToEms(face->glyph->metrics.horiBearingY);
}

bool Typeface::Load(char32_t character, int flags) {
  const bool known = FT_Get_Char_Index(face_.get(), character) != 0;
  return FT_Load_Char(face_.get(), known ? character : '?', flags) == 0;
}

float Typeface::ToEms(long fontUnits) const {
  return static_cast<float>(fontUnits) / static_cast<float>(face_->units_per_EM);
}

float Typeface::Advance(char32_t character) {
  const auto [entry, isNew] = advances_.try_emplace(character);
  // A failed load leaves the new entry at 0, and it is not tried again.
  if (isNew && Load(character, FT_LOAD_NO_SCALE)) {
    entry->second = ToEms(face_->glyph->metrics.horiAdvance);
  }
  return entry->second;
}

Typeface::Picture Typeface::Render(char32_t character, int emPixels, int margin) {
  FT_Set_Pixel_Sizes(face_.get(), 0, emPixels);
  const bool loaded = Load(character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
  const FT_GlyphSlotRec& glyph = *face_->glyph;
  const Pixels size{glyph.bitmap.width, glyph.bitmap.rows};
  if (!loaded || size.x == 0 || size.y == 0) return {Coverage{{0, 0}}};
  Coverage pixels{size + 2 * margin};
  const std::uint8_t* row = glyph.bitmap.buffer;
  // Rows lie `pitch` bytes apart, which can be more than their width.
  for (int y = 0; y < size.y; ++y, row += glyph.bitmap.pitch) {
    std::copy_n(row, size.x, &pixels.At(margin, margin + y));
  }
  // bitmap_top counts upward from the baseline, so the margin is added to it but taken from the
  // left.
  return {std::move(pixels), {glyph.bitmap_left - margin, glyph.bitmap_top + margin}};
}
