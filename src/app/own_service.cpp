#include "app/own_service.h"

OwnService::OwnService(Settings& settings, const std::filesystem::path& folder, const Clock& clock,
                       EngineLog& log) {
  if (!settings.serviceUrl.empty()) return;
  try {
    service_.emplace(clock, services::ServiceOptions{.folder = folder});
  } catch (const services::ServiceError& error) {
    log.Error(error.what());
    notice_ = "The leaderboards cannot be opened, so scores are kept only until you quit.";
    service_.emplace(clock, services::ServiceOptions{});
  }
  settings.serviceUrl = server_.emplace(*service_).url();
}
