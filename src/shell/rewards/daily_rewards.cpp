/*
 * Books the lobby's daily claims against the hour told by a web service. OnStart runs a coroutine
 * that fetches the hour, stores whether it is still unclaimed, starts the clock and raises
 * onInitialize, for which the panel waits. ClaimPrize leaves the paying to the listeners that
 * ClaimDay calls, then stores the hour and adds the chips.
 */
#include "shell/rewards/daily_rewards.h"

#include <fmt/format.h>

#include "core/keys.h"
#include "core/number_text.h"
#include "core/startup_writes.h"
#include "shell/system/web.h"

namespace Pellwick {

constexpr int kChipsPerClaim = 2;

DailyRewardsMain::DailyRewardsMain()
    : DailyRewardsCoreMain({keys::kLastRewardTimePro, keys::kLastRewardPro, keys::kDebugTimePro}) {}

void DailyRewardsMain::OnStart() {
  if (!IsTheInstance()) return;
  startup::RewardStart(store());
  Run(getTime());
}

StepSequence DailyRewardsMain::getTime() {
  std::string answer;
  co_await web::Fetch(game(), web::kRewardHour, answer);
  passingInterntHour = answer;
  log().Info("Time on the server is now: " + Printable(answer));
  CurrentHour = ParseInt(answer).value_or(0);
  ClaimedHour = store().Get(keys::kClaimedHour);
  store().Set(keys::kTodayRewardsReady, ClaimedHour != CurrentHour);
  InitializeTimer();
}

void DailyRewardsMain::InitializeTimer() {
  // CheckRewards returns at once unless InitializeDate has run, and it reads the clock with the
  // debug advance added, so it comes last.
  InitializeDate();
  LoadDebugTime();
  CheckRewards();
  onInitialize.Raise(isErrorConnect, errorMessage);
}

void DailyRewardsMain::ClaimPrize() {
  if (CurrentHour == 0) return;
  const int day = availableReward;
  passingCHipsCountAll = store().Get(keys::kChipsWhl);
  if (ClaimDay()) {
    store().Set(keys::kFirstLogGate, 1);
    store().Set(keys::kClaimedHour, CurrentHour);
    store().Set(keys::kTodayRewardsReady, 0);
    store().Add(keys::kChipsWhl, kChipsPerClaim);
    const RewardMain& entry = GetReward(day);
    log().Info(fmt::format(" Reward [{} {}] Claimed!", entry.reward, entry.unit));
  }
  passingCHipsCountAllTwo = store().Get(keys::kChipsWhl);
  CheckRewards();
}

}  // namespace Pellwick
