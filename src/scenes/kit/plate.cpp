#include "scenes/kit/plate.h"

#include "engine/game.h"
#include "platform/ranges.h"

namespace ui {
namespace {

constexpr float kShadowReach = 12;
constexpr Vec2 kShadowDrop{0, -7};
constexpr float kSeam = 2;  // the dark line between rim and face
// How far a ring reaches under the layer drawn over it, so that the soft edge of that layer still
// shows the ring beneath and not what lies behind the plate.
constexpr float kUnderlap = 4;

}  // namespace

RoundedBrush::RoundedBrush(Game& game, const std::string& discs, bool solid)
    : discs_{game.sprite(discs + "-s"), game.sprite(discs + "-m"), game.sprite(discs + "-l")},
      solid_(solid) {}

void RoundedBrush::Fill(Painter painter, const Rect& box, float radius, const Paint& paint,
                        bool hollow, float band) const {
  const Vec2 size = box.Size();
  radius = std::min({std::max(radius, 1.f), size.x / 2, size.y / 2});
  if (radius <= 0) return;
  // A disc drawn much smaller than it was baked gets a ragged edge, so take the nearest.
  const Sprite& disc = **rng::min_element(discs_, {}, [radius](const Sprite* candidate) {
    return std::max(candidate->border.left / radius, radius / candidate->border.left);
  });
  const float zoom = radius / std::max(disc.border.left, 1.f);
  painter.transform = painter.transform * Transform::Of({0, 0}, Vec2{zoom}, 0);
  painter.NineSlice(disc, {box.min / zoom, box.max / zoom}, paint,
                    {.hollow = hollow, .band = band / zoom, .solidMiddle = solid_});
}

PlateBrush::PlateBrush(Game& game)
    : white_(game, "ui/disc", true),
      gold_(game, "ui/gold-disc", true),
      soft_(game, "ui/soft-disc", false) {}

void PlateBrush::Paint(const Painter& painter, Rect box, const PlateLook& look) const {
  const auto [color, lowerColor, radius, rim, glossy, muted] = look;
  float corner = std::min({radius, box.Size().x / 2, box.Size().y / 2});
  const auto shrink = [&](float by) {
    box = box.Widened(-by);
    corner -= by;
  };
  const Color tone = muted ? Mix(color, Rgb(0x4a4458, color.a), 0.75f) : color;
  const Color shade = kBlack.WithAlpha(tone.a);
  if (rim > 0) {
    // Under an opaque face the rings are seen only near their outer edge; painting the rest would
    // fill the plate three times over.
    const bool covered = tone.a >= 1 && lowerColor.value_or(tone).a >= 1;
    const auto band = [covered](float seen) { return covered ? seen + kUnderlap : 0.f; };
    const Rect shadow = Rect{box.min + kShadowDrop, box.max + kShadowDrop}.Widened(kShadowReach);
    soft_.Fill(painter, shadow, std::min(corner, 80.f) + kShadowReach + corner / 2,
               {kBlack.WithAlpha(0.6f)}, true, band(kShadowReach - kShadowDrop.y));
    gold_.Fill(painter, box, corner, {muted ? Rgb(0xa8a0a8) : kWhite}, true, band(rim - kSeam));
    shrink(rim - kSeam);
    white_.Fill(painter, box, corner, {Mix(tone, shade, 0.7f)}, true, band(kSeam));
    shrink(kSeam);
  }
  white_.Fill(painter, box, corner,
              {tone, lowerColor.value_or(Mix(tone, shade, glossy ? 0.38f : 0.5f))});
  if (!glossy) return;
  const Vec2 size = box.Size();
  const float side = 5 + corner * (size.x < size.y * 1.2f && corner * 2.2f > size.y ? 0.3f : 0.12f);
  const Rect gloss{{box.min.x + side, box.Centre().y}, {box.max.x - side, box.max.y - 5}};
  white_.Fill(painter, gloss, corner, {kWhite.WithAlpha(muted ? 0.15f : 0.55f), kClear});
}

}  // namespace ui
