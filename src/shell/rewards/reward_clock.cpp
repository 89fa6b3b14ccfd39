/*
 * Keeps a clock that starts from the calendar and runs on frame time, and works out from it and
 * the stored last claim which day is due. CheckRewards sets availableReward, lastReward and
 * lastRewardTime, and ClaimDay acts on the availableReward left by the latest check. ClaimDay
 * itself writes only to the store, so a check must follow before the members show the claim.
 */
#include "shell/rewards/reward_clock.h"

#include <fmt/format.h>

#include "core/number_text.h"
#include "shell/rewards/round_trip_date.h"

namespace Pellwick {

using namespace std::chrono;

void RewardClock::InitializeDate() {
  RefreshTime();
  isInitialized = true;
}

void RewardClock::RefreshTime() { now = platform().clock.UtcNow(); }

void RewardClock::TickTime() {
  if (isInitialized) now += round<microseconds>(duration<double>{game().unscaledFrameTime()});
}

std::string RewardClock::GetFormattedTime(microseconds span) {
  // Hours run on past a day: 25 hours show as 25:00:00.
  const hh_mm_ss parts{duration_cast<seconds>(span)};
  return fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(),
                     parts.seconds().count());
}

void RewardClock::OnPause(bool paused) {
  if (!paused && isInitialized) RefreshTime();
  CheckRewards();
}

void RewardClock::LoadDebugTime() {
  // A damaged or absurd advance counts as none rather than overflowing the clock.
  const int stored = store().Get(keys_.debugTime);
  debugTime = hours{stored >= 0 && stored <= 1'000'000 ? stored : 0};
}

void RewardClock::CheckRewards() {
  if (!isInitialized) return;
  lastReward = store().Get(keys_.lastReward);
  // No claim yet, or one whose time cannot be read: the run starts at day 1.
  const auto claimed = ParseRoundTrip(store().Get(keys_.lastRewardTime));
  if (!claimed) {
    availableReward = 1;
    return;
  }
  lastRewardTime = *claimed;
  const hours since = duration_cast<hours>(ClockNow() - lastRewardTime);
  log().Info(fmt::format(" Last claim was {} hours ago.", since.count()));
  // Whole days, with part hours cut off first: 23 h 59 min gives 0, 30 h gives 1 and 50 h gives 2.
  // The size alone counts, so a clock set back by 30 hours also gives 1.
  const auto daysGone = abs(since) / 24h;
  if (daysGone == 0) {
    availableReward = 0;
  } else if (daysGone == 1) {
    // A stored day outside the run (a damaged key) starts it again, as the last day does.
    if (lastReward >= std::ssize(rewards) || lastReward < 0) {
      availableReward = 1;
      lastReward = 0;
    } else {
      availableReward = lastReward + 1;
      log().Info(fmt::format(" Player can claim prize {}", availableReward));
    }
  } else {
    availableReward = 1;
    lastReward = 0;
    log().Info(" Prize reset ");
  }
}

void RewardClock::Reset() {
  store().Delete(keys_.lastReward);
  store().Delete(keys_.lastRewardTime);
  store().Delete(keys_.debugTime);
}

bool RewardClock::ClaimDay() {
  if (availableReward <= 0) {
    log().Error("Error! The player is trying to claim the same reward twice.");
    return false;
  }
  onClaimPrize.Raise(availableReward);
  store().Set(keys_.lastReward, availableReward);
  StoreClaimTime();
  return true;
}

void RewardClock::StoreClaimTime() {
  // The claim time includes debugTime, so the two are stored together; with an advance of 24 hours
  // lost, the claim would lie a day ahead of the clock after a restart.
  store().Set(keys_.lastRewardTime, RoundTripText(ClockNow(), platform().clock.UtcOffset()));
  store().Set(keys_.debugTime, static_cast<int>(debugTime.count()));
}

microseconds RewardClock::Left(microseconds span) const {
  return lastRewardTime + span - ClockNow();
}

}  // namespace Pellwick
