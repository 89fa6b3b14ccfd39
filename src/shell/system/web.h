#pragma once

#include "engine/game.h"
#include "platform/http_client.h"

// The plain pages of the game's web service.
namespace web {

inline constexpr std::string_view kGate = "/CoupneGate.php";  // the gift gate and online version
inline constexpr std::string_view kTimer = "/timer.php";
inline constexpr std::string_view kRewardHour = "/testtest.php";
inline constexpr std::string_view kScript = "/macros/s/orvik-zevor/exec";
inline constexpr std::string_view kUtcTime = "/TimeService/TimeService.asmx/getUTCTime";

// Leaves the page's text in `answer`, which is emptied when the request fails.
StepSequence Fetch(Game& game, std::string_view path, std::string& answer);
void OpenPrivacyPage(Game& game);

}  // namespace web
