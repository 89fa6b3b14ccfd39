#pragma once

#include "engine/game.h"
#include "platform/http_client.h"
#include "platform/settings.h"

// The plain pages of the game's web service. Their paths are settings.
namespace web {

using Page = std::string (*)(const Settings& settings);
inline constexpr Page kGate = [](const Settings& s) { return s.giftGatePage; };  // and the version
inline constexpr Page kTimer = [](const Settings& s) { return s.timerPage; };
inline constexpr Page kRewardHour = [](const Settings& s) { return s.rewardHourPage; };
inline constexpr Page kScript = [](const Settings& s) {
  return "/macros/s/" + s.scriptDeployment + "/exec";
};
inline constexpr Page kUtcTime = [](const Settings& s) { return s.utcTimePage; };
inline constexpr Page kPrivacy = [](const Settings& s) { return s.privacyPage; };

// Leaves the page's text in `answer`, which is emptied when the request fails; `reached`, when
// given, tells whether it succeeded.
StepSequence Fetch(Game& game, Page page, std::string& answer, bool* reached = nullptr);
void OpenPrivacyPage(Game& game);
// The game's page in the application store.
void OpenStorePage(Game& game);

}  // namespace web
