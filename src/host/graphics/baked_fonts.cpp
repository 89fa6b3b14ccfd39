#include "host/graphics/baked_fonts.h"

#include <bit>
#include <cmath>

#include "host/graphics/typeface.h"

namespace {

constexpr std::array kFiles{"display.ttf", "title.ttf", "body.ttf"};  // in the order of Font
constexpr int kMostPages = 4;
constexpr float kSmallestEm = 6, kLargestEm = 256;  // pixels; beyond these a glyph is scaled
constexpr float kWidestOutline = 0.5f;              // ems; a drop too
constexpr float kOutlineSteps = 4;                  // to a pixel; a drop too

// Rounds up to one of eight sizes in each doubling, so that a label that shrinks to fit reuses
// glyphs.
int EmBucket(float pixels) {
  const auto whole = static_cast<unsigned>(std::ceil(std::clamp(pixels, kSmallestEm, kLargestEm)));
  const unsigned step = std::max(1u, std::bit_floor(whole) / 8);
  return static_cast<int>((whole + step - 1) / step * step);
}

}  // namespace

BakedFonts::BakedFonts(const std::filesystem::path& assets) {
  for (const char* file : kFiles) {
    faces_.push_back(std::make_unique<Typeface>(assets / "fonts" / file));
  }
}

BakedFonts::~BakedFonts() = default;

float BakedFonts::Advance(Font font, char32_t character) { return Face(font).Advance(character); }

float BakedFonts::CapHeight(Font font) { return Face(font).capHeight(); }

Glyph BakedFonts::Raster(Font font, char32_t character, float size, float outline, float drop) {
  const int em = EmBucket(size * pixelsPerUnit_);
  const auto steps = [em](float ems) {
    return std::round(std::clamp(ems, 0.f, kWidestOutline) * static_cast<float>(em) *
                      kOutlineSteps);
  };
  const float outlineSteps = steps(outline), dropSteps = steps(drop);
  // Character, drop, font, em and outline in bits 32-52, 53-63, 24-31, 12-23 and 0-11.
  const std::uint64_t key = std::uint64_t{character} << 32 |
                            std::uint64_t{static_cast<unsigned>(dropSteps)} << 53 |
                            static_cast<unsigned>(font) << 24 | static_cast<unsigned>(em) << 12 |
                            static_cast<unsigned>(outlineSteps);
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  if (isNew) {
    entry->second =
        Render(font, character, em, outlineSteps / kOutlineSteps, dropSteps / kOutlineSteps);
  }
  return entry->second;
}

Glyph BakedFonts::Render(Font font, char32_t character, int emPixels, float outlinePixels,
                         float dropPixels) {
  const int margin = static_cast<int>(std::ceil(outlinePixels)) + 1;
  auto [shape, topLeft] = Face(font).Render(character, emPixels, margin);
  if (shape.values.empty()) return {};
  if (outlinePixels > 0) shape = shape.Stroked(outlinePixels);
  if (dropPixels > 0) shape = shape.Dropped(dropPixels);
  const Vec2 size = shape.size;
  const auto place = atlas_.Add(std::move(shape));
  // Stopping half a pixel inside the clear rim keeps the neighbours on the page from showing.
  const Vec2 low = Vec2{topLeft} - Vec2{0, size.y}, corner = place.corner;
  const auto em = static_cast<float>(emPixels), side = float{GlyphAtlas::kPageSide};
  return {place.page,
          {(low + 0.5f) / em, (low + size - 0.5f) / em},
          {(corner + 0.5f) / side, (corner + size - 0.5f) / side}};
}

void BakedFonts::BeginFrame(float pixelsPerUnit) {
  if (pixelsPerUnit != pixelsPerUnit_ || atlas_.pageCount() > kMostPages) ForgetGlyphs();
  pixelsPerUnit_ = pixelsPerUnit;
}

void BakedFonts::ForgetGlyphs() {
  glyphs_.clear();
  atlas_ = {};
}
