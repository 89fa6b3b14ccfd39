#pragma once

#include <filesystem>

namespace folders {

// The baked art, sound and fonts: beside the program, or one folder up.
std::filesystem::path Assets();
// The player's own, by the XDG rules. These two need not exist yet.
std::filesystem::path Data();
std::filesystem::path Config();

}  // namespace folders
