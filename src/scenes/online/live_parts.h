#pragma once

#include "scenes/online/online_kit.h"
#include "shell/rewards/tournament_clock.h"

namespace scenes {

inline constexpr std::array<std::string_view, 3> kMedals{
    "online/1st-place-medal", "online/2nd-place-medal", "online/3rd-place-medal"};
inline constexpr std::array<std::string_view, 3> kPlaces{"1st", "2nd", "3rd"};

// The "Live" scene while it is being built.
struct LiveParts {
  struct Report {
    Ref<Object> root;
    Ref<Text> rank, score, bonus;
    std::array<Ref<Object>, 3> medals;
  };

  Ref<Object> root;
  Ref<SampleScene> panel;
  Ref<Text> status, timer;  // the clock writes both
  Ref<Text> rankText;       // the rank in plain digits, "0" before there is one
  Ref<Text> scoreText;
  Ref<Text> playerId;    // on the panel's settings
  Ref<Object> joinSpot;  // offered while no tournament runs
  Ref<Object> standing;  // the player's rank and score, while joined
  Ref<Object> liveBadge;
  Ref<Object> takingPart;  // the spin's win is there to be counted
  Ref<Object> reportEnabled;
  Ref<Object> flyingCoins;
  std::array<Ref<Object>, 3> medalSparkles, rankFlashes;
  Report report;
};

void BuildLivePanel(LiveParts& live, const Ref<Pellwick::DailyRewardsInterface>& clock);
void BuildEndReport(LiveParts& live);

}  // namespace scenes
