#include "lab/gallery.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "lab/script/script.h"
#include "scenes/kit/kit.h"
#include "shell/lobby/machine_entry.h"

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

// A scene that only says what it stands for, with a way back.
SceneBuilder StandIn(std::string scene) {
  return [scene](const Ref<Object>& root) {
    ui::Backdrop(root);
    ui::Label(root, "Scene \"" + scene + "\" stands in for the gallery", {.box = {900, 0}});
    ui::PushButton(root, "Back", {.at = {0, -400}, .label = "BACK"})
        ->OnPress(Loading(root, "MainMenu"));
  };
}

// The lobby shows a tile for each way out whose scene is in the game. For a picture of the whole
// lobby, a script named "*-stand-ins.lab" gets a stand-in for each such scene not built yet.
WorldOptions WithStandIns(WorldOptions options) {
  std::vector<std::string> scenes{std::string{kMultiScene}, std::string{kVipClubScene},
                                  std::string{kChoiceScene}, std::string{kOlderMachineScene}};
  for (const KitMachine& machine : kKitMachines) scenes.push_back(std::to_string(machine.id));
  for (const std::string& scene : scenes) {
    if (!options.catalog.builders.contains(scene)) options.catalog.builders[scene] = StandIn(scene);
  }
  return options;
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
    if (file.extension() != ".lab") continue;
    const bool standIns = file.stem().string().ends_with("-stand-ins");
    complete &= Shoot(standIns ? WithStandIns(options) : options, file, folder);
  }
  return complete;
}

}  // namespace lab
