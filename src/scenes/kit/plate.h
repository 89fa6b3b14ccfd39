#pragma once

#include <array>

#include "engine/widgets/image.h"

namespace ui {

// A corner radius that makes a pill of an oblong and a disc of a square.
inline constexpr float kRound = 10'000;

// Paints rounded rectangles of any size and radius, from a few baked discs.
class RoundedBrush {
 public:
  // `discs`: "ui/disc" (white), "ui/gold-disc", or "ui/soft-disc" (white, fading to its edge).
  // A `solid` brush's discs are opaque inside their rims.
  RoundedBrush(Game& game, const std::string& discs, bool solid);
  // `hollow` leaves out all but a border as wide as the radius; along the straight sides only the
  // outer `band` of it, when that is not 0 (what lies further in will be covered).
  void Fill(Painter painter, const Rect& box, float radius, const Paint& paint, bool hollow = false,
            float band = 0) const;

 private:
  std::array<const Sprite*, 3> discs_;  // smallest first
  bool solid_;
};

struct PlateLook {
  Color color;
  std::optional<Color> lowerColor;  // of the face's foot; none shades the colour
  float radius = 0;
  float rim = 0;  // with none there is no shadow either
  bool glossy = false;
  bool muted = false;  // greyed, for a control that cannot be used now
};

// Paints the kit's surface, a rounded slab with a gold rim, into any box.
class PlateBrush {
 public:
  explicit PlateBrush(Game& game);
  void Paint(const Painter& painter, Rect box, const PlateLook& look) const;

 private:
  RoundedBrush white_, gold_, soft_;
};

// The kit's surface in the image's colour, filling its object's box.
class PlateImage : public Image {
 public:
  explicit PlateImage(Game& game) : brush_(game) {}

  float radius = 0;
  float rim = 0;
  bool glossy = false;
  bool muted = false;

 protected:
  void OnDraw(Painter& painter) override {
    brush_.Paint(painter, object().Box(), {color, lowerColor, radius, rim, glossy, muted});
  }

 private:
  PlateBrush brush_;
};

}  // namespace ui
