#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "engine/game.h"
#include "host/graphics/baked_fonts.h"
#include "host/graphics/baked_pictures.h"
#include "host/graphics/screen.h"

namespace lab {

struct Picture {
  // The pictures side by side, in rows.
  static Picture Sheet(std::span<const Picture> pictures);

  // Smaller by a whole factor, until it fits.
  Picture Thumbnail(Pixels box) const;
  // As a PNG; makes the folder if need be.
  void Save(const std::filesystem::path& file) const;

  Pixels size;
  std::vector<std::uint32_t> pixels;  // as Screen::ReadPixels
};

// The real pictures and fonts, and a screen in memory that starts only when something is drawn.
class Camera {
 public:
  explicit Camera(const std::filesystem::path& assets) : pictures(assets), fonts(assets) {}

  // Draws a frame that nobody looks at.
  void Film(Game& game);
  Picture Take(Game& game, Pixels size);

  BakedPictures pictures;
  BakedFonts fonts;
  Pixels shotSize = kCanvas;

 private:
  void Draw(Game& game, Pixels size, bool whole = false);

  DrawList list_;
  std::optional<Screen> screen_;
};

}  // namespace lab
