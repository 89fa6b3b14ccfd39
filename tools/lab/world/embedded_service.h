#pragma once

#include <cstdint>
#include <filesystem>

#include "lab/world/network.h"
#include "platform/clock.h"

namespace lab {

inline constexpr const char* kEmbeddedUrl = "http://lab.invalid";

// The game's own service, called without a socket. With no `folder` its data stay in memory.
Network::Server EmbeddedService(Clock& clock, std::uint64_t seed,
                                const std::filesystem::path& folder);

}  // namespace lab
