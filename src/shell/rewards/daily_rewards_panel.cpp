/*
 * Builds a cell for each day of the run, opens the panel when a reward waits, counts down to the
 * next one and pays what is claimed. Each frame CheckTimeDifference decides on opening or hiding
 * before ShowWait writes the countdown. A claim goes from Claim to the clock's ClaimPrize, which
 * calls back into OnClaimPrize to pay, and UpdateUI then redraws from the run. The text in
 * textTimeDue is also state: ShowsClaimText reads it back, and any wording but kClaimText counts
 * as waiting.
 */
#include "shell/rewards/daily_rewards_panel.h"

#include <fmt/format.h>

#include "core/balance.h"
#include "core/keys.h"
#include "core/number_text.h"
#include "core/vip_tiers.h"

namespace Pellwick {

using enum DailyRewardState;
using namespace std::chrono;

constexpr float kCellGap = 24;  // between cells, in canvas units

void DailyRewardUIMain::Initialize() {
  SetText(textDay, fmt::format("Day {}", day));
  const bool amount = reward.reward >= 1;
  SetText(textReward, !amount          ? reward.unit
                      : showRewardName ? fmt::format("{} {}", reward.reward, reward.unit)
                                       : AmountText(reward.reward));
  if (imageReward) imageReward->SetSprite(reward.sprite);
}

void DailyRewardUIMain::Refresh() {
  imageRewardBackground->color = state == UNCLAIMED_UNAVAILABLE ? colorUnclaimed : colorClaim;
  SetShown(claimedMark, state == CLAIMED);
  SetShown(availableMark, state == UNCLAIMED_AVAILABLE);
}

namespace {

// A cell for each day, made from the template, one under the other in `group`.
std::vector<Ref<DailyRewardUIMain>> MakeCells(const Ref<Object>& group,
                                              const ObjectTemplate& prefab,
                                              const RewardClock& run) {
  std::vector<Ref<DailyRewardUIMain>> cells;
  if (!group || !prefab) return cells;
  float reach = 0;
  for (int day = 1; day <= std::ssize(run.rewards); ++day) {
    const Ref<Object> made = group->Instantiate(prefab);
    made->scale = Vec2{1};
    // The position is taken as the cell's centre, so two cells 100 high stand at -50 and -174, and
    // the group ends up 224 high.
    made->position = {0, -reach - made->size.y / 2};
    reach += made->size.y + kCellGap;
    const Ref<DailyRewardUIMain> cell = made->Get<DailyRewardUIMain>();
    cell->day = day;
    cell->reward = run.GetReward(day);
    cell->Initialize();
    cells.push_back(cell);
  }
  // The last cell has no gap below it, and a run without days would give -24, hence the floor at
  // 0.
  group->size.y = std::max(0.f, reach - kCellGap);
  return cells;
}

// Sets each cell's state from the run; true when a day can be claimed.
bool RefreshCells(const std::vector<Ref<DailyRewardUIMain>>& cells, const RewardClock& run) {
  for (const Ref<DailyRewardUIMain>& cell : cells) {
    // The claimable day is tested first because lastReward may still cover it when the stored
    // claim time cannot be read. With lastReward 2 and availableReward 3, days 1 and 2 are
    // claimed, 3 is available and the rest are not.
    cell->state = cell->day == run.availableReward ? UNCLAIMED_AVAILABLE
                  : cell->day <= run.lastReward    ? CLAIMED
                                                   : UNCLAIMED_UNAVAILABLE;
    cell->Refresh();
  }
  return run.IsDayOfRun(run.availableReward);
}

}  // namespace

void DailyRewardsInterfaceMain::OnWake() {
  dailyRewards = DailyRewardsMain::instance(game());
  dailyRewards->onClaimPrize.Add(Listener(this, [this](int day) { OnClaimPrize(day); }));
  dailyRewards->onInitialize.Add(
      Listener(this, [this](bool error, const std::string&) { OnInitialize(error); }));
}

void DailyRewardsInterfaceMain::OnStart() {
  JustGotInGate = store().Get(keys::kEnteringGameNowGate);
  Hide(dailyRewardsPack);
  dailyRewardsUI = MakeCells(dailyRewardsGroup, dailyRewardPrefab, *dailyRewards);
  SetShown(panelDebug, isDebug);
  Hide(buttonClose);
  UpdateUI();
  // A panel made after the clock has started has missed its first report.
  if (dailyRewards->isInitialized) OnInitialize(false);
}

void DailyRewardsInterfaceMain::OnInitialize(bool error) {
  if (error) return;
  UpdateUI();
  SnapToReward();
  CheckTimeDifference();
}

void DailyRewardsInterfaceMain::OnFrame() {
  CheckTimeDifference();
  ShowWait();
}

void DailyRewardsInterfaceMain::UpdateUI() {
  dailyRewards->CheckRewards();
  readyToClaim = RefreshCells(dailyRewardsUI, *dailyRewards);
  SetShown(buttonClaim, readyToClaim);
  SetShown(buttonClose, !readyToClaim);
  if (readyToClaim) {
    SnapToReward();
    textTimeDue->SetText(kClaimText);
    shownWait_.reset();
  }
}

void DailyRewardsInterfaceMain::SnapToReward() {
  if (!scrollRect || dailyRewardsUI.empty()) return;
  // lastReward counts from 1 and the cells from 0, so it is already the index of the day after the
  // last claim: 2 gives day 3. After day 7 of 7 the clamp stays on the last cell.
  const auto index =
      std::clamp<std::ptrdiff_t>(dailyRewards->lastReward, 0, std::ssize(dailyRewardsUI) - 1);
  scrollRect->Reveal(dailyRewardsUI[index]->object());
}

// Decides whether the panel opens by itself: once at the first visit of a launch, and once when
// the player arrives to a reward of a new service hour.
void DailyRewardsInterfaceMain::CheckTimeDifference() {
  if (!ShowsClaimText() && TimerDueGateTWo == 0) {
    TimerDueGateTWo = 1;
    isRewardAvailableNow = false;
  }
  RewardDayPAss = store().Get(keys::kTodayRewardsReady);
  FirstTimeLogGate = store().Get(keys::kFirstLogGate);
  if (RewardDayPAss == 1 && ShowsClaimText()) isRewardAvailableNow = true;
  if (RewardDayPAss == 0 && GateOfferABle == 0) {
    GateOfferABle = 1;
    isRewardAvailableNow = false;
  }
  if (FirstTimeLogGate == 1) Hide(welcomeBtn);
  if (RewardDayPAss == 0 && GatePackView == 0 && FirstTimeLogGate == 1) {
    Hide(dailyRewardsPack, welcomeBtn);
    GatePackView = 1;
  }
  if (FirstTimeLogGate == 0 && FirstdayBosstGate == 0 && JustGotInGate == 1) {
    Show(dailyRewardsPack);
    store().Set(keys::kFirstLogGate, 1);
    FirstdayBosstGate = 1;
  }
  // Without the DoneBonusGate latch the pack would open again on the frame after the player closed
  // it.
  if (RewardDayPAss == 1 && DoneBonusGate == 0 && ShowsClaimText() && JustGotInGate == 1 &&
      isRewardAvailableNow) {
    Show(dailyRewardsPack);
    DoneBonusGate = 1;
  }
  // From here on nothing is marked claimable, though the text may still be the claim text, as it
  // is after Claim until ShowWait replaces it.
  if (readyToClaim) return;

  if (RewardDayPAss == 0) {
    if (FirstTimeLogGate == 1) Hide(dailyRewardsPack);
    return;
  }
  if (!ShowsClaimText() || JustGotInGate != 1) return;
  if (isRewardAvailableNow) Show(dailyRewardsPack);
  Hide(welcomeBtn);
  if (FirstTimeLogGate == 0 && JustGotInGate == 1) {
    store().Set(keys::kFirstLogGate, 1);
    Show(dailyRewardsPack, welcomeBtn);
  }
  if (dailyRewards->isInitialized && dailyRewards->GetTimeDifference() > 0us) {
    ShowWait();
    isRewardAvailableNow = false;
    Hide(dailyRewardsPack);
  } else {
    readyToClaim = true;
    UpdateUI();
    SnapToReward();
  }
}

// While nothing can be claimed, the text counts down to the next reward, and the reward comes
// when it is due.
void DailyRewardsInterfaceMain::ShowWait() {
  if (readyToClaim || !dailyRewards->isInitialized) return;
  const microseconds wait = dailyRewards->GetTimeDifference();
  const seconds shown = duration_cast<seconds>(wait);
  // The text is written once a second: 61.9 s and 61.2 s both show 61. The test of wait lets a due
  // reward through, since -0.1 s is cut to 0 as well and would otherwise match the 0 already
  // shown.
  if (wait > 0us && shownWait_ == shown) return;
  shownWait_ = shown;
  if (wait > 0us) {
    textTimeDue->SetText(fmt::format("Come back in {} for your next reward",
                                     DailyRewardsMain::GetFormattedTime(wait)));
  } else {
    UpdateUI();
  }
}

void DailyRewardsInterfaceMain::Claim() {
  dailyRewards->ClaimPrize();
  readyToClaim = false;
  // ClaimPrize refuses while the hour is unknown; the day is then still due and this keeps the
  // claim button up.
  UpdateUI();
}

void DailyRewardsInterfaceMain::FIrstDayWEclcomeFUnc() {
  Advance(hours{24});
  Hide(welcomeBtn);
}

void DailyRewardsInterfaceMain::Advance(hours by) {
  // Only memory is changed here; StoreClaimTime saves the advance with the next claim.
  dailyRewards->debugTime += by;
  UpdateUI();
}

void DailyRewardsInterfaceMain::ResetRewards() {
  dailyRewards->Reset();
  dailyRewards->debugTime = 0h;
  // The time left is now negative, so ShowWait soon calls UpdateUI, which finds no stored claim
  // and offers day 1.
  dailyRewards->lastRewardTime = {};  // long ago
  readyToClaim = false;
  shownWait_.reset();
}

void DailyRewardsInterfaceMain::ReloadScene() { game().scenes().Load(game().scenes().current()); }

// Runs inside ClaimDay, before the day is stored as claimed.
void DailyRewardsInterfaceMain::OnClaimPrize(int day) {
  Show(panelReward);
  const RewardMain& entry = dailyRewards->GetReward(day);
  if (imageReward) imageReward->SetSprite(entry.sprite);
  // The division is whole, so the bonus counts full hundreds: 250 with a dailyExtra of 10 gives 2
  // * 10 = 20, and a reward below 100 gives none.
  VipPointsOffer = entry.reward / 100 * VipTierOf(store().Get(keys::kVipPoints)).dailyExtra;
  balance::PayGrant(game(), entry.reward + VipPointsOffer, "daily reward");
  textReward->SetText(entry.reward >= 1
                          ? fmt::format("You got {} {} + ({}) Bonus", AmountText(entry.reward),
                                        entry.unit, AmountText(VipPointsOffer))
                          : fmt::format("You got {}!", entry.unit));
  Hide(dailyRewardsPack);
  claimed.Raise(day);
}

}  // namespace Pellwick
