/*
 * Holds a request to leave until the reels rest, then either leaves or tells the player what to
 * finish first. While it waits, SpinsHeld keeps the scene from starting another spin.
 */
#include "slot/dialogs/departure.h"

#include <algorithm>

#include "core/bonus_flags.h"
#include "platform/ranges.h"
#include "slot/dialogs/uisg_message.h"
#include "slot/double_up/ui_double_game.h"
#include "slot/reels/slot_game.h"

namespace QX {

void Departure::OnWake() { game().Instance<Departure>() = this; }

void Departure::Request(Game& game, std::function<void()> leave) {
  const Ref<Departure> door = game.Instance<Departure>();
  if (!door) {
    leave();
  } else if (!door->underWay_) {
    door->Run(door->LeaveAtRest(std::move(leave)));
  }
}

StepSequence Departure::LeaveAtRest(std::function<void()> leave) {
  const Ref<SlotGame> slot = game().Instance<SlotGame>();
  // Set before the first wait, so that neither a new spin nor a second request can slip in. It
  // stays set once the player leaves.
  underWay_ = true;
  while (slot && slot->InSpin && !BonusUnderWay()) co_await NextFrame{};
  // Asked again after the wait, since the spin that was turning may have won free games.
  if (BonusUnderWay()) {
    underWay_ = false;
    const auto reason = rng::find_if(reasons, [](const Reason& r) { return IsShown(r.sign); });
    UISGMessage::Show(game(), "Not yet",
                      reason != reasons.end()
                          ? reason->text
                          : "Finish your free games first: they still have coins for you.",
                      MsgType::Ok);
  } else {
    leave();
  }
}

bool Departure::BonusUnderWay() const {
  const Ref<SlotGame>& slot = game().Instance<SlotGame>();
  return (slot && slot->gameResult.InFreeSpin()) || BonusGameRuns(store()) ||
         store().IsSet(keys::kAnimalBonusGate) || rng::any_of(bonusSigns, IsShown);
}

bool SpinsHeld(Game& game) {
  const Ref<Departure>& door = game.Instance<Departure>();
  return (door && door->underWay()) || UIDoubleGame::IsOpen(game);
}

}  // namespace QX
