#include "linemachines/line_free_spins.h"

#include "core/ledger.h"
#include "engine/engine.h"
#include "linemachines/line_machine.h"

namespace {

constexpr float kFirstFreeSpinPause = 2, kFreeSpinPause = 3;  // seconds
constexpr std::size_t kFreeSpinsSound = 2;

}  // namespace

LineFreeSpins::LineFreeSpins(LineMachine& machine) : Feature(machine), machine_(machine) {}

void LineFreeSpins::Award(bool announce) {
  if (tempScatter < 1) return;
  Ledger& ledger = game().Shared<Ledger>();
  if (!run_) run_ = ledger.Begin(Earning::Kind::Run);
  ledger.Award(run_, tempScatter, machine_.TotalBet());
  scattersLeft += std::exchange(tempScatter, 0);
  scatterTimer = kFirstFreeSpinPause;
  if (announce) machine_.PlaySound(kFreeSpinsSound);
}

void LineFreeSpins::EngageScatters() {
  ShowCount();
  if (!IsShown(scatterObject)) return Show(scatterObject);
  // The next one waits for the spin under way, and for the player to read why they stay.
  if (machine_.SpinRuns() || IsShown(machine_.FreeSpinsFirstPanel)) {
    scatterTimer = kFreeSpinPause;
    return;
  }
  scatterTimer -= frameTime();
  if (scatterTimer >= 0) return;
  machine_.Spin(0);
  if (!machine_.SpinRuns()) return;  // a free spin is used up only once it has started
  scatterTimer = kFreeSpinPause;
  series_ = true;
  game().Shared<Ledger>().PlayFreeGame(run_, machine_.TotalBet());
  if (--scattersLeft == 0) Hide(scatterObject);
}

bool LineFreeSpins::CountShown() const {
  return !scatterCountObject || scatterCountObject->text() == std::to_string(scattersLeft);
}

void LineFreeSpins::SpinEnded() {
  if (!series_ || scattersLeft > 0) return;
  series_ = false;
  game().Shared<Ledger>().Finished(Played::LineFreeSpins, std::exchange(run_, {}));
}
