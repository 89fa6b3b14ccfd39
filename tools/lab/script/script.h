#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>

#include "lab/player.h"

namespace lab {

// Follows commands, one a line; tools/lab/README.md lists them.
class Script {
 public:
  // How long `press` and `expect` wait, in seconds.
  static constexpr double kPatience = 30;

  // Results go to `out`, and pictures with a relative name into `pictureFolder`.
  Script(World& world, std::ostream& out, std::filesystem::path pictureFolder = {})
      : player(world), out(out), pictureFolder(std::move(pictureFolder)) {}

  // Throws a Failure that names the line.
  void Run(std::istream& lines);
  void Run(std::string_view lines);

  World& world() const { return player.world(); }
  Game& game() const { return player.game(); }

  Player player;
  std::ostream& out;
  std::filesystem::path pictureFolder;
  std::function<void(const Picture&)> onPicture;

 private:
  void RunLine(std::string_view line);
};

}  // namespace lab
