#pragma once

#include <optional>
#include <string>

#include "engine/widgets/image.h"

// A player's picture as the service makes it: the number that the game draws it from, and its size
// in pixels. One without a number is a picture that could not be had.
struct PictureTexture {
  // A picture fetched by its address comes without a size: it is drawn at any size, so it counts as
  // the largest that the game asks for.
  static constexpr int kFetchedSize = 140;

  std::optional<int> picture;
  int width = 0, height = 0;
};

// The part of a picture that an image shows. An empty one shows the silhouette of no picture.
struct PictureSprite {
  std::optional<int> picture;
  Rect rect;  // pixels of the texture
  Vec2 pivot{0};

  bool empty() const { return !picture; }
};

class ImageUtils {
 public:
  // The `rect` of the texture about `pivot`; an empty sprite when the texture holds no picture or
  // the rectangle is empty or leaves it.
  static PictureSprite CreateSprite(const PictureTexture& texture, Rect rect, Vec2 pivot);
};

// Shows `sprite` on a player's picture, whose parent is the coloured disc behind it.
void ShowPicture(const Ref<Image>& image, const PictureSprite& sprite);
// The motif and the colour of the picture generated from a number.
std::string AvatarSprite(int picture);
Color AvatarColor(int picture);
