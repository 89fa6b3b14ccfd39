#pragma once

#include <filesystem>
#include <optional>

#include "platform/engine_log.h"
#include "platform/settings.h"
#include "services/server.h"

// Runs the web service inside the game, for this computer alone, when the settings name no other.
class OwnService {
 public:
  // Puts its address into `settings`.
  OwnService(Settings& settings, const std::filesystem::path& folder, const Clock& clock,
             EngineLog& log);

  // What the player must be told, if anything.
  const std::string& notice() const { return notice_; }

 private:
  std::optional<services::Service> service_;
  std::optional<services::Server> server_;
  std::string notice_;
};
