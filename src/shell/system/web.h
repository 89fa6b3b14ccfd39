#pragma once

#include "engine/game.h"
#include "platform/http_client.h"
#include "platform/settings.h"

// The plain pages of the game's web service. Their paths are settings.
namespace web {

using Page = std::string Settings::*;
inline constexpr Page kGate = &Settings::giftGatePage;  // the gift gate and online version
inline constexpr Page kTimer = &Settings::timerPage;
inline constexpr Page kRewardHour = &Settings::rewardHourPage;
inline constexpr Page kScript = &Settings::scriptPage;
inline constexpr Page kUtcTime = &Settings::utcTimePage;

// Leaves the page's text in `answer`, which is emptied when the request fails.
StepSequence Fetch(Game& game, Page page, std::string& answer);
void OpenPrivacyPage(Game& game);
// The game's page in the application store.
void OpenStorePage(Game& game);

}  // namespace web
