/*
 * Sends requests for the game's own address to a service in this process and all others to the
 * network. The OwnService constructor puts that address into the settings when they name none, so
 * it must run before anything copies the address from them. Pages of the own service are produced
 * by a direct call and then opened from their content.
 */
#include "app/own_service.h"

#include <fstream>

#ifdef __EMSCRIPTEN__
#include "host/web/page.h"
#endif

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
  settings.serviceUrl = kUrl;
}

bool GameHttp::IsOwn(const std::string& url) const {
  const std::string_view own = OwnService::kUrl;
  // What follows the own address must be nothing or a slash, so a longer host name that merely
  // begins with it goes to the network.
  return local_ && url.starts_with(own) && (url.size() == own.size() || url[own.size()] == '/');
}

std::shared_ptr<const HttpReply> GameHttp::Get(const std::string& url) {
  return IsOwn(url) ? local_->Get(url) : network_.Get(url);
}

std::shared_ptr<const HttpReply> GameHttp::PostJson(const std::string& url, const std::string& body,
                                                    const std::string& token) {
  return IsOwn(url) ? local_->PostJson(url, body, token) : network_.PostJson(url, body, token);
}

void GameHttp::Update() {
  if (local_) local_->Update();
  network_.Update();
}

void GameDevice::OpenUrl(const std::string& url) {
  const std::string_view own = OwnService::kUrl;
  if (!own_.service() || !url.starts_with(own)) return device_.OpenUrl(url);
  const services::Response page = own_.service()->Handle({"GET", url.substr(own.size())});
#ifdef __EMSCRIPTEN__
  return page::OpenPage(page.body);
#endif
  const std::filesystem::path file = folder_ / "page.html";
  std::ofstream written{file, std::ios::binary | std::ios::trunc};
  written << page.body;
  // Closed before the test below, so that a write that fails only when flushed also counts as a
  // failure.
  written.close();
  device_.OpenUrl(written ? "file://" + file.string() : url);
}
