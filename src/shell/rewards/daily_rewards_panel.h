#pragma once

#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "shell/rewards/daily_rewards.h"

namespace Pellwick {

enum class DailyRewardState { UNCLAIMED_AVAILABLE, UNCLAIMED_UNAVAILABLE, CLAIMED };

// One day's cell, made from the panel's template.
class DailyRewardUIMain : public Component {
 public:
  bool showRewardName = false;  // "50,000 coins" rather than "50,000"
  Ref<Text> textDay, textReward;
  Ref<Image> imageRewardBackground, imageReward;
  Ref<Object> claimedMark, availableMark;
  Color colorClaim, colorUnclaimed;
  int day = 0;
  RewardMain reward;
  DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;

  void Initialize();
  void Refresh();
};

// The daily reward's panel, which also pays. It belongs to its lobby and works on the game's one
// DailyRewardsMain, which outlives the lobby.
class DailyRewardsInterfaceMain : public Component {
 public:
  static constexpr std::string_view kClaimText = "You can claim your reward!";

  ObjectTemplate dailyRewardPrefab;  // a day's cell
  Ref<Object> dailyRewardsGroup;     // where the cells go
  Ref<ScrollView> scrollRect;
  Ref<Object> dailyRewardsPack;  // shown by itself when the player arrives to a reward
  Ref<Object> welcomeBtn;
  bool isDebug = false;
  Ref<Object> panelDebug;
  Ref<Object> panelReward, buttonClaim, buttonClose;
  Ref<Text> textReward, textTimeDue;
  Ref<Image> imageReward;
  Event<int> claimed;  // the day, once it is paid

  void Claim();
  void CLosePanelFunc() { Hide(dailyRewardsPack); }
  void FIrstDayWEclcomeFUnc();
  // The debug panel's buttons.
  void AdvanceDay() { Advance(std::chrono::hours{24}); }
  void AdvanceHour() { Advance(std::chrono::hours{1}); }
  void ResetRewards();
  void ReloadScene();

  const std::vector<Ref<DailyRewardUIMain>>& cells() const { return dailyRewardsUI; }

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void OnInitialize(bool error);
  void OnClaimPrize(int day);
  void UpdateUI();
  void SnapToReward();
  void CheckTimeDifference();
  void ShowWait();
  void Advance(std::chrono::hours by);
  bool ShowsClaimText() const { return textTimeDue->text() == kClaimText; }

  Ref<DailyRewardsMain> dailyRewards;
  std::vector<Ref<DailyRewardUIMain>> dailyRewardsUI;  // day 1 first
  bool readyToClaim = false;
  bool isRewardAvailableNow = false;
  // Latches of the panel's opening, each 0 until its moment has come once in this lobby.
  int FirstdayBosstGate = 0, DoneBonusGate = 0, GatePackView = 0, GateOfferABle = 0;
  int TimerDueGateTWo = 0;
  int RewardDayPAss = 0, FirstTimeLogGate = 0, JustGotInGate = 0;  // copies of stored flags
  int VipPointsOffer = 0;                                          // the bonus of the last claim
  std::optional<std::chrono::seconds> shownWait_;
};

}  // namespace Pellwick
