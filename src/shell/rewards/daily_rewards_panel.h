#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "shell/rewards/daily_rewards.h"

namespace Pellwick {

enum class DailyRewardState { UNCLAIMED_AVAILABLE, UNCLAIMED_UNAVAILABLE, CLAIMED };

// One day's cell.
class DailyRewardUIMain : public Component {
 public:
  Ref<Text> textDay, textReward;
  Ref<Image> imageRewardBackground, imageReward;
  Ref<Object> claimedMark, availableMark;
  Color colorClaim, colorUnclaimed;

  void Initialize(int day, const RewardMain& reward);
  void Refresh(DailyRewardState state);
};

// The daily reward's panel, which also pays. It shares its object with a DailyRewardsMain.
class DailyRewardsInterfaceMain : public Component {
 public:
  Ref<Object> dailyRewardsPack;  // shown by itself when the player arrives to a reward
  Ref<Object> panelReward, buttonClaim, buttonClose;
  Ref<Text> textReward, textTimeDue;
  Ref<Image> imageReward;
  std::vector<Ref<DailyRewardUIMain>> dailyRewardsUI;  // one for each day

  void Claim();
  void CLosePanelFunc() { Hide(dailyRewardsPack); }

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void OnInitialize();
  void OnClaimPrize(int day);
  void UpdateUI();

  Ref<DailyRewardsMain> dailyRewards;
  bool readyToClaim = false;
  std::optional<std::chrono::seconds> shownWait_;
};

}  // namespace Pellwick
