#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/kit/qx_audio_manager.h"
#include "core/player/user_data.h"
#include "host/baked_index.h"
#include "host/system/folders.h"
#include "lab/player.h"
#include "linemachines/line_machine.h"
#include "slot/machine/machine_file.h"

namespace {

namespace fs = std::filesystem;

// Every sprite and clip that the baker made, by resource path.
std::set<std::string, std::less<>> BakedPaths() {
  std::set<std::string, std::less<>> paths;
  ReadBakedIndex(folders::Assets() / "art", [&](const nlohmann::json& index) {
    for (const auto& sprite : index.at("sprites").items()) paths.insert(sprite.key());
  });
  ReadBakedIndex(folders::Assets() / "sound", [&](const nlohmann::json& index) {
    for (const auto& clip : index.items()) paths.insert(clip.key());
  });
  return paths;
}

// A literal such as "ui/coin" or "machines/7/backdrop": words joined by single slashes, with a
// letter somewhere ("3/10" is a count).
bool LooksLikeAPath(std::string_view text) {
  if (text.find('/') == std::string_view::npos || text.front() == '/' || text.back() == '/' ||
      text.find("//") != std::string_view::npos) {
    return false;
  }
  const auto word = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
  };
  return std::ranges::all_of(text, [&](char c) { return c == '/' || word(c); }) &&
         std::ranges::any_of(text,
                             [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// The string literals of one line before any comment; `'"'` is no literal.
std::vector<std::string> Literals(const std::string& line) {
  std::vector<std::string> found;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line.compare(at, 2, "//") == 0) break;
    if (line.compare(at, 3, "'\"'") == 0) at += 2;
    if (line[at] != '"') continue;
    std::string text;
    for (++at; at < line.size() && line[at] != '"'; ++at) {
      if (line[at] == '\\') ++at;
      if (at < line.size()) text += line[at];
    }
    found.push_back(std::move(text));
  }
  return found;
}

// A path in the code may begin one that is put together while the game runs ("ui/disc" + "-s").
// A line, or the one above it, may say of a path-like text that it is "not a resource".
TEST(Resources, EveryPathThatTheCodeNamesIsBaked) {
  const auto baked = BakedPaths();
  const auto known = [&](const std::string& path) {
    const auto next = baked.lower_bound(path);
    return next != baked.end() && next->starts_with(path);
  };
  std::vector<std::string> missing;
  int paths = 0;
  // The host and the service name files and kinds of content, never a picture or a clip.
  const fs::path source = fs::path{ZEVOR_SOURCE_DIR} / "src";
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    const std::string area = *fs::relative(entry.path(), source).begin();
    if (!entry.is_regular_file() || area == "host" || area == "services") continue;
    std::ifstream file{entry.path()};
    std::string line, above;
    for (int number = 1; std::getline(file, line); ++number, above = line) {
      const auto says = [](const std::string& text) {
        return text.find("not a resource") != std::string::npos;
      };
      if (line.starts_with("#include") || says(line) || says(above)) continue;
      for (const std::string& text : Literals(line)) {
        if (!LooksLikeAPath(text)) continue;
        ++paths;
        if (!known(text)) {
          missing.push_back(fs::relative(entry.path(), ZEVOR_SOURCE_DIR).string() + ":" +
                            std::to_string(number) + ": \"" + text + "\"");
        }
      }
    }
  }
  EXPECT_GT(paths, 100);  // the scan still finds them
  EXPECT_TRUE(missing.empty()) << "not baked:\n" << testing::PrintToString(missing);
}

// The clips that a component holds as data, to play when their moment comes.
std::vector<std::string> ClipsOf(const Component& component) {
  const auto clipsOf = [](const std::vector<AudioInfo>& entries) {
    std::vector<std::string> clips;
    for (const AudioInfo& entry : entries) clips.push_back(entry.audioClip);
    return clips;
  };
  if (const auto* source = dynamic_cast<const AudioSource*>(&component)) return {source->clip};
  if (const auto* sound = dynamic_cast<const QX::QXAudioManager*>(&component)) {
    return sound->audioClip;
  }
  if (const auto* player = dynamic_cast<const UserData*>(&component)) {
    return clipsOf(player->audioInfo);
  }
  if (const auto* copy = dynamic_cast<const UserDataTwo*>(&component)) {
    return clipsOf(copy->audioInfo);
  }
  if (const auto* machine = dynamic_cast<const LineMachine*>(&component)) {
    return clipsOf(machine->audioInfo);
  }
  return {};
}

void ForEachClip(const Object& object, const std::function<void(const std::string&)>& visit) {
  for (const auto& component : object.components()) {
    for (const std::string& clip : ClipsOf(*component)) {
      if (!clip.empty()) visit(clip);
    }
  }
  for (const auto& child : object.children()) ForEachClip(*child, visit);
}

// Each scene is built and searched, hidden objects too, so that a clip put together from data (a
// machine file, a table) is checked before it is due. Pictures are looked up as a scene is built,
// where a missing one fails Catalog.EverySceneLoadsRunsAndDraws.
TEST(Resources, EveryClipThatASceneHoldsIsBaked) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  const auto baked = BakedPaths();
  lab::World world;
  lab::Player player(world);
  std::set<std::string> missing;
  std::size_t clips = 0;
  for (const auto& entry : scenes::Catalog().builders) {
    player.Relaunch(0);
    player.Load(entry.first);
    ForEachClip(world.game().scenes().world(), [&](const std::string& clip) {
      ++clips;
      if (!baked.contains(clip)) missing.insert(entry.first + ": \"" + clip + "\"");
    });
  }
  EXPECT_GT(clips, 100u);
  EXPECT_TRUE(missing.empty()) << "not baked:\n" << testing::PrintToString(missing);
}

// The table of docs/odds.md is made by `zevor-lab odds-table`; a machine file added since must
// have its row.
TEST(Resources, TheOddsTableHasARowForEveryReelMachine) {
  std::set<std::string> machines, rows;
  for (const std::string& scene : MachineScenes()) {
    const MachineFile machine = LoadMachine(scene);
    if (std::to_string(machine.id) == scene) machines.insert(scene + " " + machine.name);
  }
  std::ifstream odds(fs::path{ZEVOR_SOURCE_DIR} / "docs" / "odds.md");
  for (std::string line; std::getline(odds, line) && line != "## The line machines";) {
    if (line.starts_with("| ") && std::isdigit(static_cast<unsigned char>(line[2]))) {
      rows.insert(line.substr(2, line.find(" |") - 2));
    }
  }
  EXPECT_EQ(rows, machines)
      << "run zevor-lab --seed 1 odds-table and put its table in docs/odds.md";
}

}  // namespace
