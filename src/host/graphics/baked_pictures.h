#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "platform/pictures.h"

class PageTextures;

// The sprites of the baked index. Until a Screen draws them no page is read and all count as ready.
class BakedPictures : public Pictures {
 public:
  // `assets`: the baked folder. Throws a HostError when its index cannot be read.
  explicit BakedPictures(const std::filesystem::path& assets);

  const Sprite* Find(std::string_view path) override;
  bool Prepare(TextureId page) override;
  void KeepOnly(std::span<const TextureId> pages) override;

  // For Screen. A page's number is its place here.
  const std::vector<std::filesystem::path>& pageFiles() const { return pageFiles_; }
  void Attach(PageTextures* textures) { textures_ = textures; }

 private:
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::vector<std::filesystem::path> pageFiles_;
  PageTextures* textures_ = nullptr;
};
