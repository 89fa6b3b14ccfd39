/*
 * Works out where the baked assets lie, from the program's own place, and where the player's data
 * and settings belong, from the environment. It creates no folder.
 */
#include "host/system/folders.h"

#include <SDL_filesystem.h>

#include <cstdlib>

#include "host/host_error.h"
#include "host/sdl.h"

namespace fs = std::filesystem;

namespace folders {
namespace {

fs::path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // getenv gives null for an unset variable, from which no path may be built.
  return value ? value : "";
}

fs::path Xdg(const char* variable, const char* belowHome) {
  fs::path base = FromEnvironment(variable);
  // The XDG rules ignore a relative path; an unset variable is an empty path and counts as one.
  // With HOME=/home/user, Data() then gives /home/user/.local/share/orvik-zevor.
  if (!base.is_absolute()) base = FromEnvironment("HOME") / belowHome;
  return base / "orvik-zevor";
}

}  // namespace

fs::path Assets() {
  const std::unique_ptr<char, decltype(&SDL_free)> base{SDL_GetBasePath(), SDL_free};
  if (!base) sdl::Fail("cannot tell where the program is");
  // SDL ends the path with a separator, and parent_path takes off just that: "/opt/game/bin/"
  // becomes "/opt/game/bin", and "/opt/game" is tried second.
  const fs::path program = fs::path{base.get()}.parent_path();
  for (const fs::path& folder : {program, program.parent_path()}) {
    if (fs::exists(folder / "assets/art/index.json")) return folder / "assets";
  }
  throw HostError{"no baked assets in " + program.string() + ": ./play bakes them"};
}

fs::path Data() { return Xdg("XDG_DATA_HOME", ".local/share"); }

fs::path Config() { return Xdg("XDG_CONFIG_HOME", ".config"); }

}  // namespace folders
