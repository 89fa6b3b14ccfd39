/*
 * Compares the game under an ad, frame by frame, with a snapshot from the first frame on which the
 * ad was seen, and throws at the first difference. The snapshot is dropped as soon as no ad shows,
 * so the next ad is measured from its own start.
 */
#include "lab/bots/ad_watch.h"

#include <fmt/format.h>

#include "core/number_text.h"
#include "lab/failure.h"
#include "slot/reels/slot_game.h"

namespace lab {

void AdWatch::AfterFrame() {
  if (!world_.ads().Showing()) return underAd_.reset();
  const Beneath now = Now();
  if (!underAd_) underAd_ = now;
  if (now != *underAd_) Report(now);
}

AdWatch::Beneath AdWatch::Now() const {
  Beneath now{world_.scene(), world_.store().Get(keys::kCoins), world_.account().spins()};
  for (std::size_t i = 0; i < kBonusFlags.size(); ++i)
    now.flags[i] = world_.store().Get(kBonusFlags[i]);
  // Without a slot game both free spin counts stay zero from the initialisation above, so scenes
  // of other kinds compare equal.
  if (const Ref<QX::SlotGame> slot = world_.game().Instance<QX::SlotGame>()) {
    now.freeSpins = slot->gameResult.FreeSpinCount;
    now.freeSpinTotal = slot->gameResult.FreeSpinTotalCount;
  }
  return now;
}

void AdWatch::Report(const Beneath& now) const {
  // Signed: from 500 to 450 gives -50 and a Coins failure. Any other change alone is reported as
  // Stuck.
  const double coins = now.coins - underAd_->coins;
  std::string flags;
  for (std::size_t i = 0; i < kBonusFlags.size(); ++i) {
    if (now.flags[i] == underAd_->flags[i]) continue;
    flags +=
        fmt::format(", \"{}\" {} (was {})", kBonusFlags[i].name, now.flags[i], underAd_->flags[i]);
  }
  if (now.scene != underAd_->scene) flags += fmt::format(", left \"{}\"", underAd_->scene);
  throw Failure(
      fmt::format("the game went on under an ad: the balance moved by {}, spins {}, "
                  "free spins {} of {} (were {} of {}){}, scene \"{}\"",
                  PlainText(coins), now.spins - underAd_->spins, now.freeSpins, now.freeSpinTotal,
                  underAd_->freeSpins, underAd_->freeSpinTotal, flags, now.scene),
      coins != 0 ? Failure::Kind::Coins : Failure::Kind::Stuck, coins);
}

}  // namespace lab
