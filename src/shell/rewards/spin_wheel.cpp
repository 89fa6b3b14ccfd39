/*
 * Turns a prize wheel for chips and pays what the turn wins. SpinFUnc takes the chip and draws the
 * prize before anything moves; SpinTheWheel then only animates the disc to that segment and pays.
 * The spinning flag links them: while it is set, no second turn starts and CloseWheelFunc does
 * nothing.
 */
#include "shell/rewards/spin_wheel.h"

#include <fmt/format.h>

#include "core/ad_context.h"
#include "core/balance.h"
#include "core/kit/qx_audio_manager.h"
#include "core/number_text.h"
#include "engine/game.h"

void SpinWheelMain::OpenWheelFunc() {
  NoteAdContext(store(), AdContext::WheelOpened);
  Opened();
  Show(WHeelSet);
}

void SpinWheelMain::CloseWheelFunc() {
  if (spinning) return;
  Closing();
  Hide(WHeelSet);
}

void SpinWheelMain::OnFrame() {
  if (!IsShown(WheelGatePass)) return;
  Hide(WheelGatePass);
  ShowChips();
}

void SpinWheelMain::ShowChips() {
  const int chips = store().Get(keys::kChipsWhl);
  SetText(PassingChipCount, std::to_string(chips));
  SetShown(ChipOnImg, chips > 0);
  SetText(ButtonTextPass, chips > 0 ? "SPIN" : "Out Of Chips");
}

void SpinWheelMain::SpinFUnc() {
  SetText(PAssingWINAmount, "0");
  const bool turns = !spinning && store().Get(keys::kChipsWhl) > 0;
  if (turns) store().Add(keys::kChipsWhl, -1);
  ShowChips();
  if (!turns) return;
  ChipSpent();
  const int segments = static_cast<int>(prize.size());
  const int rounds = random().Between(1, 4);
  const int segment = random().Range(0, segments);
  // With 8 segments, segment 3 and 2 rounds this is 45 * 3 + 720 = 855 degrees, turned in 4
  // seconds. The division is whole and needs at least one prize.
  const int angle = 360 / segments * segment + 360 * rounds;
  Run(SpinTheWheel(static_cast<float>(2 * rounds), static_cast<float>(angle), prize[segment]));
}

StepSequence SpinWheelMain::SpinTheWheel(float seconds, float targetAngle, int won) {
  spinning = true;
  // Whole turns are dropped from the last rotation, 855 becoming 135, or a smaller new target
  // would turn the disc backwards.
  const float start = std::fmod(disc->rotation, 360.f);
  const int curve = random().Range(0, static_cast<int>(animationCurves.size()));
  log().Info(fmt::format("Animation Curve No. : {}", curve));
  for (float elapsed = 0; elapsed < seconds; elapsed += frameTime()) {
    disc->rotation = std::lerp(start, targetAngle, animationCurves[curve](elapsed / seconds));
    co_await NextFrame{};
  }
  // The loop ends before the curve is read at 1, so the exact angle is set here.
  disc->rotation = targetAngle;
  spinning = false;
  log().Info(fmt::format("Prize: {}", won));
  SetText(PAssingWINAmount, AmountText(won));
  balance::PayGrant(game(), won, "prize wheel");
  Paid();
  Replay(FlyCoinsPack);
  Restart(&SpinWheelMain::FlyingCoinsEndingFunc);
}

StepSequence SpinWheelMain::FlyingCoinsEndingFunc() {
  co_await Seconds{1.6};
  SetText(CoinTextMain, AmountText(balance::Stored(game())));
  Hide(FlyCoinsPack);
}

void QX::SpinWheel::Opened() { QXAudioManager::SoundPlay(game(), Clip::Chime); }

void QX::SpinWheel::ChipSpent() { QXAudioManager::SoundPlay(game(), Clip::DialogButton); }
