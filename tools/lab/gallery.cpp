#include "lab/gallery.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "lab/script/script.h"

namespace lab {
namespace {

namespace fs = std::filesystem;

constexpr Pixels kThumbnail{360, 840};
constexpr std::size_t kPicturesPerSheet = 12;

void SaveSheets(std::span<const Picture> thumbnails, const fs::path& folder,
                const std::string& name) {
  for (int number = 1; !thumbnails.empty(); ++number) {
    const std::size_t count = std::min(thumbnails.size(), kPicturesPerSheet);
    Picture::Sheet(thumbnails.first(count))
        .Save(folder / fmt::format("sheet-{}-{}.png", name, number));
    thumbnails = thumbnails.subspan(count);
  }
}

bool Shoot(const WorldOptions& options, const fs::path& file, const fs::path& folder) {
  std::vector<Picture> thumbnails;
  try {
    World world(options);
    Script script(world, std::cout, folder);
    script.onPicture = [&](const Picture& p) { thumbnails.push_back(p.Thumbnail(kThumbnail)); };
    std::ifstream lines(file);
    script.Run(lines);
    SaveSheets(thumbnails, folder, file.stem().string());
    return true;
  } catch (const std::exception& error) {
    std::cerr << file.filename().string() << ": " << error.what() << '\n';
    return false;
  }
}

}  // namespace

bool MakeGallery(const WorldOptions& options, const fs::path& scripts, const fs::path& folder) {
  const std::set<fs::path> files{fs::directory_iterator{scripts}, {}};
  bool complete = true;
  for (const fs::path& file : files) {
    if (file.extension() == ".lab") complete &= Shoot(options, file, folder);
  }
  return complete;
}

}  // namespace lab
