/*
 * Renders the game into a screen in memory and turns the result into pictures that can be shrunk,
 * laid out on one sheet and saved. Film and Take share one draw list and one screen, which the
 * first drawing creates. Only Take reads the pixels back.
 */
#include "lab/world/camera.h"

namespace lab {
namespace {

constexpr Pixels kFilmSize{540, 960};
constexpr int kSheetColumns = 6;
constexpr int kSheetGap = 8;  // pixels
constexpr std::uint32_t kOpaque = 0xff000000;

// Of the square with this side whose top left corner is `corner`.
std::uint32_t MeanColor(const Picture& picture, Pixels corner, int side) {
  // Starts with full alpha and nothing else, as the pixels' own alpha is left out of the mean.
  // Each colour byte is averaged by itself and rounded down.
  std::uint32_t mean = kOpaque;
  for (const int shift : {0, 8, 16}) {
    std::uint32_t sum = 0;
    for (int i = 0; i < side * side; ++i) {
      const Pixels at = corner + Pixels{i % side, i / side};
      sum += picture.pixels[at.y * picture.size.x + at.x] >> shift & 0xff;
    }
    mean |= sum / (side * side) << shift;
  }
  return mean;
}

}  // namespace

Picture Picture::Sheet(std::span<const Picture> pictures) {
  Pixels cell{0};
  for (const Picture& picture : pictures) cell = glm::max(cell, picture.size + kSheetGap);
  const int count = static_cast<int>(pictures.size());
  // Rounds the rows up: 6 pictures give 5 / 6 + 1 = 1 row, 7 give 2. With no pictures the cell is
  // zero, and so is the sheet.
  Picture sheet{cell * Pixels{std::min(count, kSheetColumns), (count - 1) / kSheetColumns + 1}};
  sheet.pixels.assign(static_cast<std::size_t>(sheet.size.x) * sheet.size.y, kOpaque);
  for (int i = 0; i < count; ++i) {
    const Picture& picture = pictures[i];
    const Pixels corner = cell * Pixels{i % kSheetColumns, i / kSheetColumns} + kSheetGap / 2;
    for (int y = 0; y < picture.size.y; ++y) {
      std::copy_n(&picture.pixels[y * picture.size.x], picture.size.x,
                  &sheet.pixels[(corner.y + y) * sheet.size.x + corner.x]);
    }
  }
  return sheet;
}

Picture Picture::Thumbnail(Pixels box) const {
  // Rounds up per axis, and the larger factor serves both to keep the proportions. For 540 by 960
  // in a box of 200 by 200 the factors are 3 and 5, so the result is 108 by 192. Columns and rows
  // left over by the division are dropped.
  const Pixels factors = (size + box - 1) / box;
  const int factor = std::max(factors.x, factors.y);
  Picture small{size / factor};
  for (int y = 0; y < small.size.y; ++y) {
    for (int x = 0; x < small.size.x; ++x) {
      small.pixels.push_back(MeanColor(*this, Pixels{x, y} * factor, factor));
    }
  }
  return small;
}

void Picture::Save(const std::filesystem::path& file) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  Screen::SavePng(file, pixels, size);
}

void Camera::Film(Game& game) {
  Draw(game, kFilmSize);
  screen_->Present();
}

// Drawn whole, so that the picture shows the scene as it is now, however long since the last.
Picture Camera::Take(Game& game, Pixels size) {
  Draw(game, size, true);
  Picture picture{size, screen_->ReadPixels()};
  screen_->Present();
  return picture;
}

void Camera::Draw(Game& game, Pixels size, bool whole) {
  if (!screen_) screen_.emplace(pictures, fonts, size);
  // Film and Take may ask for different sizes, so a Film after a shot sets the screen back.
  if (screen_->size() != size) screen_->Resize(size);
  game.Draw(list_, screen_->BeginFrame());
  whole ? screen_->DrawWhole(list_) : screen_->Draw(list_);
}

}  // namespace lab
