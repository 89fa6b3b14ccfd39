#include "slot/machine_bonus/result_window.h"

#include "core/balance.h"
#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "core/number_text.h"
#include "slot/machine_bonus/run_rules.h"

namespace QX {

void FinalWinResultBufflo::ChangegateValueGlobl() {
  RollerFuncGate = true;
  LooperCount = 0;
  Hide(ButtonSet1, ButtonSet2);
}

void FinalWinResultBufflo::OnFrame() {
  MultiplierWInFInalResultPAss = store().Get(keys::kMultiplierWInFInalResultPAss);
  if (!PassingMutlplyBonusTotalFinal || !std::exchange(RollerFuncGate, false)) return;
  SetText(PassingDOubledValueTxt, AmountText(2 * MultiplierWInFInalResultPAss));
  SetText(MainBalancetextPass, AmountText(balance::Stored(game())));
  StartingScoreRollerFunc();
}

void FinalWinResultBufflo::StartingScoreRollerFunc() {
  Restart(&FinalWinResultBufflo::WinResultMultiplerXXONFInal);
}

// A step a frame. It keeps the table's steps but ends on the exact result, and a result too
// small for the table is shown at once.
StepSequence FinalWinResultBufflo::WinResultMultiplerXXONFInal() {
  const double target = MultiplierWInFInalResultPAss;
  const double step = machine_bonus::CountIncrement(target);
  SetText(PassingMutlplyBonusTotalFinal, AmountText(LooperCount));
  while (LooperCount < target) {
    co_await Seconds{0.001};
    LooperCount = step > 0 ? std::min(LooperCount + step, target) : target;
    SetText(PassingMutlplyBonusTotalFinal, AmountText(LooperCount));
  }
  // The window chimes as it opens; the result is announced once its count has landed.
  QXAudioManager::SoundPlay(game(), Clip::BonusBanner);
  Show(ButtonSet1, ButtonSet2);
}

void FinalWinResultBufflo::CloseFunc() {
  Stop(&FinalWinResultBufflo::WinResultMultiplerXXONFInal);
  Hide(MainWindowpanel);
}

}  // namespace QX
