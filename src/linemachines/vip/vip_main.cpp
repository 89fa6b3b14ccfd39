/*
 * Runs a bonus bar through filling, spending and refilling, and credits a displayed win again
 * while a power is in use. The filling sequence sets PowerON once the bar is full; PowerUpFuncVip
 * then arms a power by clearing RunningPowerGate, a spin sets WinDoubleGate for 3 s, and OnFrame
 * pays while that gate is set. Separately, a chain of timed sequences leads from the entrance to
 * the statistics panel.
 */
#include "linemachines/vip/vip_main.h"

#include "core/balance.h"
#include "core/ledger.h"
#include "core/number_text.h"
#include "linemachines/line_machine.h"

namespace {

// An empty bar is full at the 54th step, as 53 steps reach only 0.994. With a pause after each
// step but the last, that takes 159 s, well within the 61 rounds that kLastRound allows.
constexpr float kFillStep = 0.01876f;
constexpr float kLastRound = 60;
constexpr double kFillPause = 3, kPowerSeconds = 3, kEntrance = 3.2, kStatistics = 5.2;
constexpr float kPowerShare = 0.25f;

}  // namespace

StepSequence VipMain::HourBonusBarActionFunc() {
  if (PowerON) co_return;
  LoopProgsBr = 0;
  while (LoopProgsBr <= kLastRound) {
    if (TimerGatePower == 0) {
      // An armed power keeps its doubling; only an idle bar clears it.
      if (RunningPowerGate) WinDoubleGate = 0;
      SetBar(Bar() + kFillStep);
      if (Bar() >= 1) {
        PowerON = 1;
        PowerONGate = 0;
        SetText(PassingCOuntPowers, std::to_string(PowersCountNumber));
        Show(PowersReadyStatusPAck);
        co_return;
      }
      co_await Seconds{kFillPause};
    }
    ++LoopProgsBr;
  }
}

void VipMain::PowerUpFuncVip() {
  if (PowerON == 0 && TimerGatePower == 0) Show(PowerUpDescriptionPack);
  if (PowerON == 1 && RunningPowerGate) {
    RunningPowerGate = false;
    Hide(ViPPowerGateOPen, PowersReadyStatusPAck);
    Show(PowerLightSet, PowerIconMiddle);
    TimerGatePower = 1;
    Stop(&VipMain::HourBonusBarActionFunc);
    --PowersCountNumber;
    SetText(PassingCOuntPowers, std::to_string(PowersCountNumber));
    SetBar(Bar() - kPowerShare);
  }
  // Tested in the same press that spends a share: from a bar of 1, the fourth press reaches 0 and
  // starts the refill at once. RunningPowerGate stays false, so that last power still works during
  // the refill.
  if (Bar() <= 0.0001f && PowerONGate == 0 && PowerON == 1) {
    PowerON = 0;
    PowerONGate = 1;
    Hide(ViPPowerGateOPen);
    TimerGatePower = 0;
    SetText(PassingCOuntPowers, "0");
    PowersCountNumber = 4;
    SetBar(0);
    Restart(&VipMain::HourBonusBarActionFunc);
  }
}

void VipMain::ResetVipPowerBySpinFunc() {
  if (!RunningPowerGate) {
    WinDoubleGate = 1;
    Restart(&VipMain::ResetVipPowerBySpinFuncSLower);
  }
  Restart(&VipMain::ResetVipPowerBySpinFuncSLowerTwo);
}

StepSequence VipMain::ResetVipPowerBySpinFuncSLower() {
  co_await Seconds{kPowerSeconds};
  RunningPowerGate = true;
  WinDoubleGate = 0;
  Hide(PowerLightSet, PowerIconMiddle);
  game().Shared<Ledger>().Finished(Played::VipPower);
}

StepSequence VipMain::ResetVipPowerBySpinFuncSLowerTwo() {
  co_await Seconds{kPowerSeconds};
  Hide(PowerLightSet, PowerIconMiddle);
}

void VipMain::OnFrame() {
  if (WinDoubleGate != 1 || !IsShown(GotAWinGate)) return;
  // Cleared before the payment, or the same displayed win would be paid again on the next frame.
  WinDoubleGate = 0;
  const std::optional<double> win =
      PassingWinAmountTxt ? ParseNumber(PassingWinAmountTxt->text()) : std::nullopt;
  if (!win || *win <= 0) return;
  PassingWinAmountflotPass = static_cast<float>(*win);
  // The win on display is the latest spin's, which the power doubles.
  const Ref<LineMachine> machine = game().Instance<LineMachine>();
  balance::Pay(game(), *win, "vip power", machine ? machine->spinEarning : Earning{});
  Show(PurchasedDOneGate, ViPPowerGateOPen);
}

void VipMain::EnterBtnFunc() {
  Show(EnterBlackAnim);
  Restart(&VipMain::ButnActionSlowerENtr);
}

StepSequence VipMain::ButnActionSlowerENtr() {
  co_await Seconds{kEntrance};
  Hide(WelcomePack);
  Show(CurtansPack);
  Restart(&VipMain::OpenStartingStaticFunc);
}

StepSequence VipMain::OpenStartingStaticFunc() {
  // Counts from the end of the entrance, so the panel appears 8.4 s after the button press.
  co_await Seconds{kStatistics};
  Show(StatisticPanel);
}
