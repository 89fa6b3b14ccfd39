#pragma once

#include "engine/scene/operation.h"
#include "platform/clock.h"

namespace Pellwick {

struct RewardMain {
  std::string unit;
  int reward = 0;
  std::string sprite;
};

// The run of consecutive days: which day can be claimed, and when the next is due.
class DailyRewardsMain : public Component {
 public:
  std::vector<RewardMain> rewards;  // day 1 first
  Event<int> onClaimPrize;          // the day; whoever listens pays
  Event<> onInitialize;
  bool isInitialized = false;
  int availableReward = 0;  // the day that can be claimed now; 0 is none
  int lastReward = 0;
  std::chrono::hours debugTime{0};  // by which the reward's clock runs ahead

  // Does nothing until the service has told its hour.
  void ClaimPrize();
  void CheckRewards();
  const RewardMain& GetReward(int day) const { return rewards.at(day - 1); }
  // Until the next reward is due.
  std::chrono::seconds GetTimeDifference() const;
  static std::string GetFormattedTime(std::chrono::seconds span);

 protected:
  void OnStart() override;
  void OnPause(bool /*paused*/) override { CheckRewards(); }

 private:
  StepSequence getTime();
  Clock::UtcTime Now() const;

  Clock::UtcTime lastRewardTime;
  int CurrentHour = 0;  // the service's, from 1 to 24
};

}  // namespace Pellwick
