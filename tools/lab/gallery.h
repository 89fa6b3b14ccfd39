#pragma once

#include <filesystem>

#include "lab/world/world.h"

namespace lab {

// Runs each script of `scripts` in a world of its own, with its pictures going to `folder`, and
// adds contact sheets named after the scripts. False when a script failed.
bool MakeGallery(const WorldOptions& options, const std::filesystem::path& scripts,
                 const std::filesystem::path& folder);

}  // namespace lab
