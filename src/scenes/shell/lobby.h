#pragma once

#include "scenes/kit/kit.h"
#include "shell/lobby/lobby_status.h"
#include "shell/lobby/menu_buttons.h"

namespace scenes {

inline constexpr std::string_view kPlayMoneyNote = "Coins have no cash value. Nothing costs money.";
inline constexpr std::string_view kPrivacyNote =
    "Orvik Zevor is played for fun: coins have no cash value and nothing costs money.\n\n"
    "Your progress is saved on this device. The game asks its web service for the time, for gifts "
    "and for updates.";

// The lobby while it is being built: what its pieces share.
struct LobbyScene {
  Ref<Object> root;
  Ref<MenuButtons> hub;
  Ref<mainmenuScore> status;
  Ref<openBuyCoins> timedCoins;
};

// Returns the game's logo at the head of the list.
Ref<Object> BuildTiles(const LobbyScene& lobby, const Ref<ScrollView>& list);
void BuildGrantPanels(const LobbyScene& lobby);
void BuildSettingsPanels(const LobbyScene& lobby);
void BuildVipPanels(const LobbyScene& lobby);
// A claim shows `chipsAdded`.
void BuildDailyReward(const LobbyScene& lobby, const Ref<Object>& chipsAdded);

// Keeps `object` shown for just as long as the condition holds.
void ShowWhile(const Ref<Object>& object, std::function<bool()> condition);

// The picture of a VIP tier, counted from 0.
inline std::string TierBadge(std::size_t tier) {
  return "lobby/icons/tier-" + std::to_string(tier + 1);
}

}  // namespace scenes
