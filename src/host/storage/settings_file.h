#pragma once

#include <filesystem>

#include "platform/settings.h"

// The defaults, with whatever this TOML file sets. Throws a HostError that names the file and the
// key or line at fault.
Settings ReadSettings(const std::filesystem::path& file);
