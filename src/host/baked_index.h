#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/host_error.h"

// Hands the index of a baked folder to `read`. Anything amiss in it becomes a HostError that names
// the file.
template <class Read>
void ReadBakedIndex(const std::filesystem::path& folder, const Read& read) {
  const std::filesystem::path file = folder / "index.json";
  std::ifstream text{file};
  if (!text) throw HostError{fmt::format("{} is missing: ./play bakes it", file.string())};
  try {
    read(nlohmann::json::parse(text));
  } catch (const nlohmann::json::exception& error) {
    throw HostError{fmt::format("{} is damaged: {}", file.string(), error.what())};
  }
}
