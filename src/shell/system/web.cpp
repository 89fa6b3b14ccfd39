/*
 * Joins the service's base address with a page's path and either fetches the result or opens it on
 * the device.
 */
#include "shell/system/web.h"

#include "platform/device_services.h"

namespace web {
namespace {

std::string Url(const Game& game, Page page) {
  const Settings& settings = game.platform().settings;
  return settings.serviceUrl + page(settings);
}

}  // namespace

StepSequence Fetch(Game& game, Page page, std::string& answer, bool* reached) {
  const auto reply = game.platform().http.Get(Url(game, page));
  co_await Until{[&] { return reply->done; }};
  // An empty page and a failed request both leave an empty answer; `reached` is what tells them
  // apart.
  answer = reply->error.empty() ? reply->text : "";
  if (reached) *reached = reply->error.empty();
}

void OpenPrivacyPage(Game& game) { game.platform().device.OpenUrl(Url(game, kPrivacy)); }

void OpenStorePage(Game& game) {
  game.platform().device.OpenUrl("market://details?id=" + game.platform().settings.appId);
}

}  // namespace web
