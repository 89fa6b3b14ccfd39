/*
 * Counts down to the time bonus, pays it on collect and sends the player back to the menu. OnFrame
 * lowers timeLeft, while updateCoroutine writes it out every 0.2 seconds and decides when the
 * bonus is ready; stop then holds the clock until CollectedFunc starts a new period. The time left
 * is stored after a collect and on leaving for the menu.
 */
#include "slot/hud/timer.h"

#include <fmt/format.h>

#include "core/ad_context.h"
#include "core/balance.h"
#include "core/number_text.h"
#include "core/scene_loader.h"
#include "core/startup_writes.h"
#include "core/vip_tiers.h"
#include "engine/game.h"
#include "slot/dialogs/departure.h"

void Timer::OnStart() {
  const int slot = SaturatedInt(store().Get(keys::kSelectedLevel));
  // Slots count from 1, the array from 0. For a number outside it timeKey_ stays null: the
  // countdown starts from the member's default and StoreTimeLeft does nothing.
  if (slot >= 1 && slot <= std::ssize(keys::kGameTimeSV)) {
    timeKey_ = &keys::kGameTimeSV.at(slot - 1);
    timeLeft = store().Get(*timeKey_);
  }
  Run(StartingBalanceFUnc());
  startTimer(timeLeft);
}

StepSequence Timer::StartingBalanceFUnc() {
  // Read before the wait, so a change of the key during that second does not affect this visit.
  const bool TutorialGatePass = store().IsSet(keys::kTutorialGate);
  co_await Seconds{1};
  if (TutorialGatePass) Show(TutorialAssets);
  Show(PurchasedDoneGate);
}

void Timer::startTimer(double from) {
  stop = false;
  timeLeft = from;
  // Replaces a negative or NaN start before updateCoroutine puts it into text.
  OnFrame();
  Restart(&Timer::updateCoroutine);
}

void Timer::OnFrame() {
  if (stop) return;
  timeLeft -= frameTime();
  // Only a missing or damaged stored time gets here: a running countdown stops before 0.
  if (!(timeLeft >= 0)) timeLeft = startup::kTimeBonusPeriod;
}

StepSequence Timer::updateCoroutine() {
  constexpr int kReadySeconds = 5;
  for (;;) {
    const int minutes = SaturatedInt(timeLeft / 60);
    // Without the cap 59.7 would round to 60 and show as "21:60". 1300 seconds give 21 and 40,
    // "21:40".
    const auto seconds = std::lround(std::min(std::fmod(timeLeft, 60), 59.0));
    // Compares rounded seconds, so the bonus is ready from just under 5.5 seconds left.
    if (minutes == 0 && seconds <= kReadySeconds) break;
    SetText(text, fmt::format("{}:{:02}", minutes, seconds));
    co_await Seconds{0.2};
  }
  stop = true;
  SetText(text, "READY!");
  Show(collectbuton);
}

void Timer::CollectedFunc() {
  NoteAdContext(store(), AdContext::TimeBonus);
  CollectedlevelUpBOnus();
  startTimer(startup::kTimeBonusPeriod);
  // Must follow startTimer, which puts the new period into timeLeft; before it, the spent time
  // would be stored.
  StoreTimeLeft();
  Replay(TimeBOnusGAte);
  Hide(collectbuton);
}

void Timer::CollectedlevelUpBOnus() {
  const int amount = VipTierOf(store().Get(keys::kVipPoints)).timeBonus;
  store().Set(keys::kLevelBonusNow, amount);
  balance::PayGrant(game(), amount, "time bonus");
  SetText(amountText, "+" + AmountText(amount));
  Hide(LevelUpSet);
  // The bonus is already paid here; under a win display just the refresh of the shown balance
  // waits until that display has gone.
  if (IsShown(WInSetActive)) {
    Restart(&Timer::RefreshAfterWin);
    return;
  }
  Show(PurchasedDoneGate);
  Replay(FlyingcoinsSet);
  Restart(&Timer::FlyingCoinsEndingFunc);
}

StepSequence Timer::RefreshAfterWin() {
  while (IsShown(WInSetActive)) co_await NextFrame{};
  Show(PurchasedDoneGate);
}

StepSequence Timer::FlyingCoinsEndingFunc() {
  co_await Seconds{1.6};
  Show(PurchasedDoneGate);
  Hide(FlyingcoinsSet);
}

void Timer::StoreTimeLeft() {
  if (timeKey_) store().Set(*timeKey_, timeLeft);
}

void Timer::BacktoMenuButton() {
  QX::Departure::Request(game(), [this] {
    StoreTimeLeft();
    Show(passingLoadingSet);
    ChangeScene("MainMenu");
  });
}

void Timer::ChangeScene(const std::string& sceneName) {
  DestroyPlayerObjects(game());
  Run(LoadingSceneRealProgress(game(), sceneName, loadingProgbar));
}
