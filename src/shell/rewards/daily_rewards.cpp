#include "shell/rewards/daily_rewards.h"

#include "core/keys.h"
#include "core/number_text.h"
#include "core/startup_writes.h"
#include "engine/game.h"
#include "shell/rewards/round_trip_date.h"
#include "shell/system/web.h"

namespace Pellwick {

using namespace std::chrono;

constexpr int kChipsPerClaim = 2;

void DailyRewardsMain::OnStart() {
  startup::RewardStart(store());
  Run(getTime());
}

StepSequence DailyRewardsMain::getTime() {
  std::string answer;
  co_await web::Fetch(game(), web::kRewardHour, answer);
  log().Info("Time on the server is now: " + answer);
  CurrentHour = ParseInt(answer).value_or(0);
  store().Set(keys::kTodayRewardsReady, store().Get(keys::kClaimedHour) != CurrentHour);
  isInitialized = true;
  debugTime = hours{std::clamp(store().Get(keys::kDebugTimePro), 0, 1'000'000)};
  CheckRewards();
  onInitialize.Raise();
}

Clock::UtcTime DailyRewardsMain::Now() const { return platform().clock.UtcNow() + debugTime; }

void DailyRewardsMain::CheckRewards() {
  if (!isInitialized) return;
  lastReward = store().Get(keys::kLastRewardPro);
  const auto claimed = ParseRoundTrip(store().Get(keys::kLastRewardTimePro));
  if (!claimed) {
    availableReward = 1;
    lastReward = 0;
    return;
  }
  lastRewardTime = *claimed;
  const hours since = duration_cast<hours>(Now() - lastRewardTime);
  log().Info(fmt::format(" Last claim was {} hours ago.", since.count()));
  const auto daysGone = abs(since) / 24h;
  if (daysGone == 0) {
    availableReward = 0;
  } else if (daysGone == 1 && lastReward >= 0 && lastReward < std::ssize(rewards)) {
    availableReward = lastReward + 1;
    log().Info(fmt::format(" Player can claim prize {}", availableReward));
  } else {
    availableReward = 1;
    lastReward = 0;
    if (daysGone > 1) log().Info(" Prize reset ");
  }
}

void DailyRewardsMain::ClaimPrize() {
  if (CurrentHour == 0) return;
  if (availableReward == 0) {
    log().Error("Error! The player is trying to claim the same reward twice.");
  } else {
    onClaimPrize.Raise(availableReward);
    store().Set(keys::kFirstLogGate, 1);
    store().Set(keys::kClaimedHour, CurrentHour);
    store().Set(keys::kTodayRewardsReady, 0);
    store().Add(keys::kChipsWhl, kChipsPerClaim);
    const RewardMain& entry = GetReward(availableReward);
    log().Info(fmt::format(" Reward [{} {}] Claimed!", entry.reward, entry.unit));
    store().Set(keys::kLastRewardPro, availableReward);
    store().Set(keys::kLastRewardTimePro, RoundTripText(Now(), platform().clock.UtcOffset()));
    store().Set(keys::kDebugTimePro, static_cast<int>(debugTime.count()));
  }
  CheckRewards();
}

seconds DailyRewardsMain::GetTimeDifference() const {
  return ceil<seconds>(lastRewardTime + 24h - Now());
}

std::string DailyRewardsMain::GetFormattedTime(seconds span) {
  const hh_mm_ss parts{span};
  return fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(),
                     parts.seconds().count());
}

}  // namespace Pellwick
