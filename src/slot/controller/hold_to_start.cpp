/*
 * Times a press on the spin button by half-second steps and switches auto-spin on after the
 * second; letting go stops the timer.
 */
#include "slot/controller/hold_to_start.h"

#include "engine/game.h"
#include "slot/controller/scene_slot_game.h"

namespace QX {

void HoldToStart::WatchPointer() {
  if (input().pointerWentDown && !scene.VampGameONGate) {
    if (input().selected == Ref<Object>{scene.btnSpin}) Arm();
    if (AutoSpinActiveGate) Restart(&HoldToStart::HoldonAutoSpinTimer);
  }
  if (input().pointerWentUp) {
    log().Info("Pressed primary button.");
    Hide(TEstdeleteButton);
    HoldOnTimerCount = 0;
    Stop(&HoldToStart::HoldonAutoSpinTimer);  // or the next reel stop would make a hold of a tap
  }
}

void HoldToStart::OnReelStop() {
  Show(TEstdeleteButton);
  HoldOnTimerCount = 0;
}

// A reel stop sets the count back to 0, so the full second runs from the latest stop. Undisturbed,
// the count reaches 2 after two waits of 0.5 s.
StepSequence HoldToStart::HoldonAutoSpinTimer() {
  do {
    co_await Seconds{kSeconds / 2};
    SetText(PassingTestTxtDelete, std::to_string(++HoldOnTimerCount));
    if (!IsShown(TEstdeleteButton)) co_return;
  } while (HoldOnTimerCount <= 1);
  scene.toggleAutoSpin->SetOn(true);
  scene.AutoSpinToggled(true);
}

}  // namespace QX
