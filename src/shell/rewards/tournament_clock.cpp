/*
 * Counts tournament periods on a reward clock and shows the time left in the tournament's timer
 * text. RestartTimer raises the shared restart flag and stores the start; the next
 * GetTimeDifference clears the flag, draws the period's length and stores it. Until then
 * CheckRewards and PrizerforCLames put a short held length in rr.
 */
#include "shell/rewards/tournament_clock.h"

#include "core/keys.h"

namespace Pellwick {

using namespace std::chrono;

constexpr int kLeastPeriod = 10, kMostPeriod = 39;  // minutes, drawn at a restart
constexpr int kLeastHeld = 1, kMostHeld = 4;        // the length held until that draw
constexpr seconds kPeriodExtra{60};

DailyRewards::DailyRewards()
    : DailyRewardsCoreMain({keys::kLastRewardTime, keys::kLastReward, keys::kDebugTime}) {}

int& DailyRewards::RestartFlag() { return game().Shared<TournamentRestart>().PassingGateTimerINT; }

void DailyRewards::OnStart() {
  if (!IsTheInstance()) return;
  rr = store().Get(keys::kGlobalTimerGate);
  if (RestartFlag() == 1) {
    rr = random().Between(kLeastHeld, kMostHeld);
    store().Set(keys::kGlobalTimerGate, rr);
  }
  InitializeDate();
  LoadDebugTime();
  CheckRewards();
}

void DailyRewards::CheckRewards() {
  if (RestartFlag() == 1) rr = random().Between(kLeastHeld, kMostHeld);
  RewardClock::CheckRewards();
}

microseconds DailyRewards::GetTimeDifference() {
  if (RestartFlag() == 1) {
    // Clearing the flag lets later frames keep the drawn length instead of drawing a new one each
    // time. A draw of 10 gives 11 minutes with the extra 60 s.
    RestartFlag() = 0;
    rr = random().Between(kLeastPeriod, kMostPeriod);
    store().Set(keys::kGlobalTimerGate, rr);
  }
  return Left(minutes{rr} + kPeriodExtra);
}

void DailyRewards::PrizerforCLames() {
  if (RestartFlag() == 1) rr = random().Between(kLeastHeld, kMostHeld);
  // CheckRewards reads the stored time back into lastRewardTime, from which the time left is
  // counted, so the store comes first.
  StoreClaimTime();
  CheckRewards();
}

void DailyRewardsInterface::ReadRestartGate() {
  game().Shared<TournamentRestart>().PassingGateTimerINT = IsShown(passingTimerGate) ? 1 : 0;
}

void DailyRewardsInterface::OnWake() {
  ReadRestartGate();
  Hide(canvas);
  dailyRewards = object().Get<DailyRewards>();
}

void DailyRewardsInterface::OnStart() {
  ReadRestartGate();
  UpdateUI();
}

void DailyRewardsInterface::OnFrame() {
  if (readyToClaim) return;
  const microseconds left = dailyRewards->GetTimeDifference();
  if (left > 0s) {
    SetText(textTimeDue, DailyRewards::GetFormattedTime(left));
  } else {
    // Also when the period ran out while no clock was counting it.
    SetText(textTimeDue, DailyRewards::GetFormattedTime(0s));
    readyToClaim = true;
  }
}

void DailyRewardsInterface::UpdateUI() {
  dailyRewards->CheckRewards();
  // Within 24 hours of the last restart no day is available, so OnFrame counts the period down.
  readyToClaim = dailyRewards->IsDayOfRun(dailyRewards->availableReward);
  if (readyToClaim) SetText(textTimeDue, DailyRewardsInterfaceMain::kClaimText);
}

void DailyRewardsInterface::RestartTimer() {
  Hide(passingTimerGate);
  store().Set(keys::kTutorialGate, 0);
  SetText(LIveStateTExtPAss, "Live");
  game().Shared<TournamentRestart>().PassingGateTimerINT = 1;
  dailyRewards->PrizerforCLames();
  // OnFrame counts again from here, and its first call draws the new length.
  readyToClaim = false;
}

}  // namespace Pellwick
