#pragma once

#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/scene/operation.h"
#include "platform/clock.h"
#include "platform/preference_store.h"

namespace Pellwick {

struct RewardMain {
  std::string unit;  // the reward's name, such as "coins"
  int reward = 0;
  std::string sprite;
};
using Reward = RewardMain;

// Where one run of days is stored.
struct RunKeys {
  Key<std::string> lastRewardTime;  // when the last day was claimed, as a round-trip text
  Key<int> lastReward;              // the day claimed last, from 1
  Key<int> debugTime;               // whole hours by which the clock runs ahead
};

// What the two reward clocks share: a clock of their own, set from the calendar when it starts and
// then advanced by unscaled frame time, and a run of consecutive days claimed on it. A day can be
// claimed 24 hours after the last claim; after 48 hours, or past the last day, the run starts
// again.
class RewardClock : public Component {
 public:
  explicit RewardClock(RunKeys keys) : keys_(keys) {}

  bool isSingleton = true;  // keep the object across scene loads
  bool isErrorConnect = false;
  std::string errorMessage;
  Event<bool, std::string> onInitialize;  // error, message
  Clock::UtcTime now{};
  bool isInitialized = false;  // the clock runs

  std::vector<RewardMain> rewards;  // day 1 first
  Event<int> onClaimPrize;          // the day; whoever listens pays
  Clock::UtcTime lastRewardTime{};
  int availableReward = 0;  // the day that can be claimed now; 0 is none
  int lastReward = 0;
  std::chrono::hours debugTime{0};

  void InitializeDate();
  void RefreshTime();
  void TickTime();
  // "HH:MM:SS", the seconds cut to whole ones: the last second shows as "00:00:00".
  static std::string GetFormattedTime(std::chrono::microseconds span);

  virtual void CheckRewards();
  const RewardMain& GetReward(int day) const { return rewards.at(day - 1); }
  void LoadDebugTime();
  // Forgets the run: the next check offers day 1.
  void Reset();
  // Claims the day that is due, which onClaimPrize is told, and stores the claim; false when none
  // is due.
  bool ClaimDay();
  // The day is among the run's.
  bool IsDayOfRun(int day) const { return day >= 1 && day <= std::ssize(rewards); }

 protected:
  // The frame's tick is the clock's own, so it keeps time in scenes without its panel.
  void OnFrame() override { TickTime(); }
  void OnPause(bool paused) override;
  // The clock as the run reads it.
  Clock::UtcTime ClockNow() const { return now + debugTime; }
  // Stores the claim's time and the clock's advance.
  void StoreClaimTime();
  // The time left until `span` has passed since the last claim.
  std::chrono::microseconds Left(std::chrono::microseconds span) const;

 private:
  RunKeys keys_;
};

// A reward clock that is the game's one T: a later one destroys its own object when it wakes. With
// isSingleton its object outlives its scene.
template <class T>
class DailyRewardsCoreMain : public RewardClock {
 public:
  using RewardClock::RewardClock;

  // The registered T, else one in the scene, else a new one on an object of its own.
  static Ref<T> instance(Game& game) {
    Ref<T>& registered = game.Instance<T>();
    if (!registered) registered = game.scenes().Find<T>();
    if (!registered) {
      registered = game.scenes().kept().AddChild("")->template Add<T>();
      registered->object().name = registered->ClassName();
    }
    return registered;
  }

 protected:
  void OnWake() override {
    Ref<T>& registered = game().template Instance<T>();
    if (registered && registered.get() != this) {
      object().Destroy();
      return;
    }
    registered = static_cast<T*>(this);
    if (isSingleton) object().KeepAcrossScenes();
  }
  // False for a later one, whose object is on its way out.
  bool IsTheInstance() { return game().template Instance<T>().get() == this; }
};

template <class T>
using DailyRewardsCore = DailyRewardsCoreMain<T>;

}  // namespace Pellwick
