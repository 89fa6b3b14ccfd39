/*
 * Reads the art index once, into a list of page files and a table of sprites by path, and answers
 * lookups from that table. Requests about pages go on to textures_ when it is set. An index that
 * is missing or damaged ends construction with a HostError.
 */
#include "host/graphics/baked_pictures.h"

#include "host/baked_index.h"
#include "host/graphics/page_textures.h"

namespace {

Vec2 Pair(const nlohmann::json& entry, const char* x, const char* y) {
  return {entry.at(x).get<float>(), entry.at(y).get<float>()};
}

Sprite ToSprite(const std::string& path, const nlohmann::json& entry, const nlohmann::json& pages) {
  const TextureId page = entry.at("page");
  const Vec2 pageSize = Pair(pages.at(page), "width", "height");
  // On a page of 1024 by 512, a corner at (256, 128) with w 128 and h 64 gives uv from (0.25,
  // 0.25) to (0.375, 0.375). The sprite's own size is read separately.
  const Vec2 corner = Pair(entry, "x", "y");
  const std::array<float, 4> border = entry.at("border");
  return {.path = path,
          .texture = page,
          .size = Pair(entry, "width", "height"),
          .uv = {corner / pageSize, (corner + Pair(entry, "w", "h")) / pageSize},
          .border = {border[0], border[1], border[2], border[3]},
          .opaque = entry.at("opaque")};
}

}  // namespace

BakedPictures::BakedPictures(const std::filesystem::path& assets) {
  const std::filesystem::path folder = assets / "art";
  ReadBakedIndex(folder, [&](const nlohmann::json& index) {
    const nlohmann::json& pages = index.at("pages");
    for (const auto& page : pages)
      pageFiles_.push_back(folder / page.at("file").get<std::string>());
    for (const auto& [path, entry] : index.at("sprites").items()) {
      sprites_.emplace(path, ToSprite(path, entry, pages));
    }
  });
}

const Sprite* BakedPictures::Find(std::string_view path) {
  const auto found = sprites_.find(path);
  return found == sprites_.end() ? nullptr : &found->second;
}

// Without textures_, each page counts as ready.
bool BakedPictures::Prepare(TextureId page) { return !textures_ || textures_->Prepare(page); }

void BakedPictures::KeepOnly(std::span<const TextureId> pages) {
  if (textures_) textures_->KeepOnly(pages);
}
