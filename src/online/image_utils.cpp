/*
 * Turns a picture number into what a player's image shows: a motif, and a colour for the disc
 * behind it. CreateSprite checks the number and the rectangle and gives an empty sprite if either
 * fails. ShowPicture draws an empty sprite as the silhouette on a ground colour of its own.
 */
#include "online/image_utils.h"

#include <array>
#include <string_view>

#include "engine/engine.h"

namespace {

constexpr std::array<std::string_view, 16> kAvatarMotifs{
    "fox",     "cat-face", "dog-face",    "panda", "lion",  "tiger-face",  "frog",    "owl",
    "penguin", "unicorn",  "monkey-face", "bear",  "koala", "rabbit-face", "hamster", "octopus"};
constexpr std::array kAvatarColors{Rgb(0x8a3ce0), Rgb(0x2583ea), Rgb(0x14a5a0), Rgb(0xf58f14),
                                   Rgb(0xdc2440), Rgb(0x3cb824), Rgb(0xd04cb0)};
constexpr std::string_view kNoPicture = "online/bust-in-silhouette";
constexpr Color kNoPictureGround = Rgb(0x2583ea);

}  // namespace

PictureSprite ImageUtils::CreateSprite(const PictureTexture& texture, Rect rect, Vec2 pivot) {
  const Rect whole{{0, 0}, {static_cast<float>(texture.width), static_cast<float>(texture.height)}};
  const Vec2 size = rect.Size();
  // A negative number is refused because AvatarSprite and AvatarColor cast to an unsigned index.
  if (!texture.picture || *texture.picture < 0 || size.x <= 0 || size.y <= 0 ||
      !whole.Contains(rect)) {
    return {};
  }
  return {texture.picture, rect, pivot};
}

void ShowPicture(const Ref<Image>& image, const PictureSprite& sprite) {
  if (!image) return;
  image->SetSprite(sprite.empty() ? std::string{kNoPicture} : AvatarSprite(*sprite.picture));
  if (const Ref<Image> ground = image->object().parent()->Get<Image>()) {
    ground->color = sprite.empty() ? kNoPictureGround : AvatarColor(*sprite.picture);
  }
}

std::string AvatarSprite(int picture) {
  const auto index = static_cast<std::size_t>(picture) % kAvatarMotifs.size();
  return "online/" + std::string{kAvatarMotifs[index]};
}

Color AvatarColor(int picture) {
  // The 16 is the number of motifs, so the colour changes after each round of them and a look
  // repeats after 16 * 7 = 112 numbers. Picture 37 gives motif 5, "tiger-face", and colour 2.
  const auto index = static_cast<std::size_t>(picture / 16) % kAvatarColors.size();
  return kAvatarColors[index];
}
