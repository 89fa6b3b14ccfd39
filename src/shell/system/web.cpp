#include "shell/system/web.h"

#include "platform/device_services.h"
#include "platform/settings.h"

namespace web {
namespace {

std::string Url(const Game& game, std::string_view path) {
  return game.platform().settings.serviceUrl + std::string{path};
}

}  // namespace

StepSequence Fetch(Game& game, std::string_view path, std::string& answer) {
  const auto reply = game.platform().http.Get(Url(game, path));
  co_await Until{[&] { return reply->done; }};
  answer = reply->error.empty() ? reply->text : "";
}

void OpenPrivacyPage(Game& game) {
  game.platform().device.OpenUrl(Url(game, "/App-Privacy-PolicyZEvorNew.html"));
}

}  // namespace web
