#pragma once

#include <span>
#include <string_view>

// A file of assets/machines, embedded by the build: the rules never touch the disk.
struct MachineText {
  std::string_view name;  // without ".toml"
  std::string_view text;
};
std::span<const MachineText> MachineTexts();
