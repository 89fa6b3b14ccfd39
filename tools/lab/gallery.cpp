#include "lab/gallery.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "lab/failure.h"
#include "lab/script/script.h"
#include "scenes/kit/kit.h"
#include "shell/lobby/machine_entry.h"
#include "slot/machine/machine_file.h"

namespace lab {
namespace {

namespace fs = std::filesystem;

constexpr Pixels kThumbnail{360, 840};
constexpr std::size_t kPicturesPerSheet = 12;
// The folder of the scripts for each kind of machine.
constexpr std::string_view kMachineTemplates = "machines";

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

bool Shoot(const WorldOptions& options, const std::string& name, std::istream& lines,
           const fs::path& folder) {
  std::vector<Picture> thumbnails;
  try {
    World world(options);
    Script script(world, std::cout, folder);
    script.onPicture = [&](const Picture& p) { thumbnails.push_back(p.Thumbnail(kThumbnail)); };
    script.Run(lines);
    SaveSheets(thumbnails, folder, name);
    return true;
  } catch (const std::exception& error) {
    std::cerr << name << ": " << error.what() << '\n';
    return false;
  }
}

// The kinds of machine bonus that a template serves: the one it is named after, and those on its
// line "# also: KIND...".
bool Serves(const fs::path& file, std::string_view kind) {
  if (file.stem() == kind) return true;
  std::ifstream lines(file);
  constexpr std::string_view kAlso = "# also:";
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(kAlso)) continue;
    std::istringstream kinds(line.substr(kAlso.size()));
    for (std::string word; kinds >> word;) {
      if (word == kind) return true;
    }
  }
  return false;
}

// The script of every machine file's machine, each from the template in `templates` for its machine
// bonus, with its number for "$machine". One without a machine bonus takes "multipliers" if it has
// x2 and x3 objects, else "plain".
std::string MachinesScript(const WorldOptions& options, const fs::path& templates) {
  const std::set<fs::path> files{fs::directory_iterator{templates}, {}};
  std::string script = "set TutorialGate 0\nset GrabCoinsGate 1\n";
  for (const std::string& scene : MachineScenes()) {
    const MachineFile machine = LoadMachine(scene);
    if (std::to_string(machine.id) != scene || !options.catalog.builders.contains(scene)) continue;
    const MachineFile::Features& features = machine.features;
    const std::string_view kind = features.machineBonus != MachineBonusKind::None
                                      ? MachineBonusName(features.machineBonus)
                                  : features.multipliers ? "multipliers"
                                                         : "plain";
    const auto file =
        std::ranges::find_if(files, [&](const fs::path& f) { return Serves(f, kind); });
    if (file == files.end())
      throw Failure(fmt::format("machine {}: no template for {}", scene, kind));
    std::ifstream lines(*file);
    for (std::string line; std::getline(lines, line);) {
      for (std::size_t at; (at = line.find("$machine")) != std::string::npos;) {
        line.replace(at, std::string_view{"$machine"}.size(), scene);
      }
      script += line + "\n";
    }
  }
  return script;
}

}  // namespace

bool MakeGallery(const WorldOptions& options, const fs::path& scripts, const fs::path& folder) {
  const std::set<fs::path> files{fs::directory_iterator{scripts}, {}};
  bool complete = true;
  for (const fs::path& file : files) {
    if (file.extension() != ".lab") continue;
    const bool standIns = file.stem().string().ends_with("-stand-ins");
    std::ifstream lines(file);
    complete &=
        Shoot(standIns ? WithStandIns(options) : options, file.stem().string(), lines, folder);
  }
  try {
    std::istringstream machines(MachinesScript(options, scripts / kMachineTemplates));
    complete &= Shoot(options, "machines", machines, folder);
  } catch (const std::exception& error) {
    std::cerr << "machines: " << error.what() << '\n';
    complete = false;
  }
  return complete;
}

}  // namespace lab
