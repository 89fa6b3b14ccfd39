#pragma once

#include "shell/rewards/reward_clock.h"

namespace Pellwick {

// The lobby's run of seven days. A claim needs the service's hour, and pays through whoever
// listens to onClaimPrize; it also gives two prize-wheel chips.
class DailyRewardsMain : public DailyRewardsCoreMain<DailyRewardsMain> {
 public:
  DailyRewardsMain();

  int passingCHipsCountAll = 0, passingCHipsCountAllTwo = 0;  // chips before and after a claim
  std::string passingInterntHour = "0";                       // the hour service's last answer
  int ClaimedHour = 0;
  int CurrentHour = 0;  // the service's, from 1 to 24; 0 until it has answered with one

  // Does nothing until the service has told its hour.
  void ClaimPrize();
  // Until the next reward is due: 24 hours after the last claim.
  std::chrono::microseconds GetTimeDifference() const { return Left(std::chrono::hours{24}); }
  void InitializeTimer();

 protected:
  void OnStart() override;

 private:
  StepSequence getTime();
};

}  // namespace Pellwick
