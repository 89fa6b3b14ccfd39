#pragma once

#include "engine/widgets/text.h"
#include "shell/rewards/daily_rewards_panel.h"
#include "shell/rewards/reward_clock.h"

// The live tournament's clock: a second reward clock whose "day" is a tournament period. A restart
// writes "Live" into the tournament's status text and counts a period of 10 to 39 minutes plus
// 60 s down in its timer text as "HH:MM:SS", which stops at "00:00:00" when the period is over.
// Whoever runs the tournament reads both texts. The stored start ("LastRewardTime") and length
// ("GlobalTimerGate") carry a period across scenes and launches; a day after the last restart the
// clock is ready again instead of counting. Its claim pays nothing.
namespace Pellwick {

// At game.Shared<TournamentRestart>().
struct TournamentRestart {
  int PassingGateTimerINT = 0;  // 1: the next length drawn is the new period's
};

class DailyRewards : public DailyRewardsCore<DailyRewards> {
 public:
  DailyRewards();

  int rr = 4;  // minutes of the period

  void CheckRewards() override;
  // Time left in the period. The first call after a restart draws the period's length.
  std::chrono::microseconds GetTimeDifference();
  // Marks the start of a period.
  void PrizerforCLames();

 protected:
  void OnStart() override;

 private:
  int& RestartFlag();
};

// The clock's face: it writes the two texts, and holds the restart.
class DailyRewardsInterface : public Component {
 public:
  Ref<Object> canvas;            // the clock's own panel, hidden: the texts are the tournament's
  Ref<Object> passingTimerGate;  // shown while a new period is due
  Ref<Text> textTimeDue;         // the tournament's timer text
  Ref<Text> LIveStateTExtPAss;   // the tournament's status text
  // Its panel stays hidden, so it has no cells, claim or debug buttons: a period ends only by a
  // restart.

  // Starts a new period.
  void RestartTimer();

  bool readyToClaim = false;  // the period is over, or none has started

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void UpdateUI();
  void ReadRestartGate();

  Ref<DailyRewards> dailyRewards;
};

}  // namespace Pellwick
