#include "shell/rewards/daily_rewards_panel.h"

#include "core/balance.h"
#include "core/keys.h"
#include "core/number_text.h"
#include "core/vip_tiers.h"
#include "engine/game.h"

namespace Pellwick {

using enum DailyRewardState;

void DailyRewardUIMain::Initialize(int day, const RewardMain& reward) {
  textDay->SetText(fmt::format("Day {}", day));
  textReward->SetText(AmountText(reward.reward));
  imageReward->SetSprite(reward.sprite);
}

void DailyRewardUIMain::Refresh(DailyRewardState state) {
  imageRewardBackground->color = state == UNCLAIMED_UNAVAILABLE ? colorUnclaimed : colorClaim;
  SetShown(claimedMark, state == CLAIMED);
  SetShown(availableMark, state == UNCLAIMED_AVAILABLE);
}

void DailyRewardsInterfaceMain::OnWake() {
  dailyRewards = object().Get<DailyRewardsMain>();
  dailyRewards->onClaimPrize.Add(Listener(this, [this](int day) { OnClaimPrize(day); }));
  dailyRewards->onInitialize.Add(Listener(this, [this] { OnInitialize(); }));
}

void DailyRewardsInterfaceMain::OnStart() {
  int day = 1;
  for (const auto& cell : dailyRewardsUI) {
    cell->Initialize(day, dailyRewards->GetReward(day));
    ++day;
  }
  UpdateUI();
}

void DailyRewardsInterfaceMain::OnInitialize() {
  UpdateUI();
  if (!store().IsSet(keys::kEnteringGameNowGate)) return;
  const bool due = readyToClaim && store().IsSet(keys::kTodayRewardsReady);
  if (due || !store().IsSet(keys::kFirstLogGate)) Show(dailyRewardsPack);
  store().Set(keys::kFirstLogGate, 1);
}

void DailyRewardsInterfaceMain::OnFrame() {
  if (readyToClaim || !dailyRewards->isInitialized) return;
  const std::chrono::seconds wait = dailyRewards->GetTimeDifference();
  if (shownWait_ == wait) return;
  shownWait_ = wait;
  textTimeDue->SetText(fmt::format("Come back in {} for your next reward",
                                   DailyRewardsMain::GetFormattedTime(wait)));
  if (wait.count() <= 0) UpdateUI();
}

void DailyRewardsInterfaceMain::UpdateUI() {
  dailyRewards->CheckRewards();
  int day = 1;
  for (const auto& cell : dailyRewardsUI) {
    cell->Refresh(day == dailyRewards->availableReward ? UNCLAIMED_AVAILABLE
                  : day <= dailyRewards->lastReward    ? CLAIMED
                                                       : UNCLAIMED_UNAVAILABLE);
    ++day;
  }
  readyToClaim = dailyRewards->availableReward > 0;
  SetShown(buttonClaim, readyToClaim);
  SetShown(buttonClose, !readyToClaim);
  if (readyToClaim) textTimeDue->SetText("You can claim your reward!");
}

void DailyRewardsInterfaceMain::Claim() {
  dailyRewards->ClaimPrize();
  UpdateUI();
}

void DailyRewardsInterfaceMain::OnClaimPrize(int day) {
  const RewardMain& entry = dailyRewards->GetReward(day);
  const int bonus = entry.reward / 100 * VipTierOf(store().Get(keys::kVipPoints)).dailyExtra;
  balance::Pay(game(), entry.reward + bonus, "daily reward");
  imageReward->SetSprite(entry.sprite);
  textReward->SetText(fmt::format("You got {} {} + ({}) Bonus", AmountText(entry.reward),
                                  entry.unit, AmountText(bonus)));
  Show(panelReward);
  Hide(dailyRewardsPack);
}

}  // namespace Pellwick
