#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "host/graphics/glyph_atlas.h"
#include "platform/fonts.h"

class Typeface;

// The game's three typefaces. Their measures need no Screen and do not depend on one.
class BakedFonts : public Fonts {
 public:
  // `assets`: the baked folder. Throws a HostError when a font cannot be read.
  explicit BakedFonts(const std::filesystem::path& assets);
  ~BakedFonts() override;

  float Advance(Font font, char32_t character) override;
  float CapHeight(Font font) override;
  Glyph Raster(Font font, char32_t character, float size, float outline, float drop) override;

  // For Screen. Glyphs from before a call of either of the first two may be gone after it.
  void BeginFrame(float pixelsPerUnit);
  void ForgetGlyphs();
  GlyphAtlas& atlas() { return atlas_; }

 private:
  Typeface& Face(Font font) { return *faces_[static_cast<int>(font)]; }
  Glyph Render(Font font, char32_t character, int emPixels, float outlinePixels, float dropPixels);

  std::vector<std::unique_ptr<Typeface>> faces_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  GlyphAtlas atlas_;
  float pixelsPerUnit_ = 1;
};
