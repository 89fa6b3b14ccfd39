/*
 * Decides whether a win is celebrated and runs the celebration as a chain of timed sequences.
 * OnWin records the win and the total bet, CommonWinAnimFuncMain applies the conditions, and Begin
 * starts the count, which raises the stages as it grows. EndCount then puts the headline and the
 * music back, while later sequences close the banner and look for a jackpot. The amount, the bet
 * and the sound locks are shared by all these steps, and Reset must run between two celebrations
 * for the stage sounds to be heard again.
 */
#include "slot/controller/celebration.h"

#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "core/number_text.h"
#include "engine/animation/animator.h"
#include "platform/ranges.h"
#include "slot/controller/scene_slot_game.h"
#include "slot/dialogs/uisg_splash.h"

namespace QX {

using namespace win_anim;

namespace {

// In total bets.
constexpr double kGoodWin = 2, kCelebratedWin = 4, kMegaWin = 4, kEpicWin = 5;

}  // namespace

CountPace CountPace::For(double win) {
  constexpr double kEveryFrame = 0.0001;
  // The first matching row wins, so the limits must stay in ascending order. A win of 300 takes 6
  // steps of 50, about half a second; 10,000 already falls into the 5,000 row and takes two steps.
  if (win <= 100) return {0.2, 10};
  if (win <= 500) return {0.08, 50};
  if (win <= 1'000) return {0.04, 100};
  if (win < 10'000) return {0.01, 500};
  if (win <= 500'000) return {kEveryFrame, 5'000};
  if (win <= 3'000'000) return {kEveryFrame, 10'000};
  if (win < 10'000'000) return {kEveryFrame, 20'000};
  if (win < 100'000'000) return {kEveryFrame, 100'000};
  return {kEveryFrame, 1'000'000};
}

void Celebration::Reset() {
  // A stopped sequence never reaches its own EndCount, so it is called here; otherwise the head
  // bar and the counting sound would stay. EndCount also starts BreakSoundEffect, so a jackpot
  // still gets its panel after a count that was cut short.
  if (IsRunning(&Celebration::CommonWinAnimFuncMainFirstRun)) {
    Stop(&Celebration::CommonWinAnimFuncMainFirstRun);
    EndCount();
  }
  Stop(&Celebration::WinMenuHideDelay);
  NowWinAmountPass = 0;
  SoundLockerCndbase = megawinlock = epicwinlock = false;
  Shake(false);
  Hide(Part(kBanner), Part(kGlow), Part(kMega), Part(kMegaRain), Part(kEpic));
  Show(Part(kHeadline));
}

void Celebration::OnWin(double win, double extra) {
  NowWinAmountPass = win;
  TotalBetForWin = slot().TotalBet;
  if (!store().IsSet(keys::kMagicBonusGameOn) && !store().IsSet(keys::kCleoBonusGameON)) {
    if (win >= kGoodWin * TotalBetForWin) Sound(Clip::GoodWin);
    if (win >= kCelebratedWin * TotalBetForWin) CommonWinAnimFuncMain();
  }
  // Added after the win alone was compared with the bet. The count still includes it, because the
  // sequence reads the amount only after its first half second.
  NowWinAmountPass += extra;
  SoundGateUpdate = true;
}

void Celebration::FollowCount() {
  const bool counting = IsShown(normalWinHeadbar);
  SetShown(scene.WildbonusIcoSet[bonus_icon::kCounting], counting);
  if (!counting) Hide(Part(kGlow));
  if (SoundGateUpdate && rng::any_of(MegaWinSoundsGate, IsShown)) {
    SoundGateUpdate = false;
    Sound(Clip::MegaWin);
  }
}

void Celebration::CommonWinAnimFuncMain() {
  scene.AnimalBonusGAtePass = store().IsSet(keys::kAnimalBonusGate);
  if (NowWinAmountPass <= TotalBetForWin) return;
  // The animal games are played by auto-spin, so it must go on during them.
  if (!scene.AnimalBonusGAtePass) scene.AutoSpinToggledOutCall();
  if (IsShown(scene.WildbonusIcoSet[bonus_icon::kRunOver]) || IsShown(scene.BoosterRunnerReel)) {
    return;
  }
  const int live = store().Get(keys::kBonusGameNowLive);
  // At 1 the count starts even within free spins, at 0 only outside them, and at another value not
  // at all.
  if (live == 1 || (live == 0 && !result().InFreeSpin())) Begin();
}

void Celebration::CommonWinAnimFuncMainSpecial() {
  Hide(scene.SpecialDownBarObj, scene.BonusMiddleAnimSets[middle::kStageBanner],
       scene.WildbonusIcoSet[bonus_icon::kRunOver]);
  Reset();
  // Stands in for the bet, so here the mega stage starts at 400,000 and the epic one at 500,000,
  // while a total of 100,000 or less counts up without stages. Both values are set after Reset,
  // which zeroes the amount.
  TotalBetForWin = 100'000;
  NowWinAmountPass = store().Get(keys::kBonusGameTotalWinClassy);
  store().Set(keys::kBonusGameTotalWin, NowWinAmountPass);
  if (NowWinAmountPass > 0) Begin();
}

void Celebration::Begin() {
  SetText(GlobalWintext, "");
  Show(normalWinHeadbar, Part(kCountDressing));
  Restart(&Celebration::CommonWinAnimFuncMainFirstRun);
}

StepSequence Celebration::CommonWinAnimFuncMainFirstRun() {
  co_await Seconds{0.5};
  // One celebration at a time: a splash of the same spin, such as five of a kind, has its turn
  // first, and the count begins once it has gone.
  if (UISGSplash::Covers(game())) co_await Until{[&] { return !UISGSplash::Covers(game()); }};
  if (!HideWInLabelGateANimal) Show(Part(kBanner));
  Show(Part(kGlow));
  Shake(true);
  QXAudioManager::SoundPlayMainLoperEnd(game());
  QXAudioManager::SoundPlayLoper(game());
  co_await FinelWinTimer();
  EndCount();
  Sound(Clip::CountEnd);
  Restart(&Celebration::WinMenuHideDelay);
}

StepSequence Celebration::FinelWinTimer() {
  const double win = NowWinAmountPass;
  const CountPace pace = CountPace::For(win);
  for (double count = 0; count < win;) {
    co_await Seconds{pace.seconds};
    // The last step is cut to the win: 120 counts 50, 100, 120.
    count = std::min(count + pace.step, win);
    // Stages wait for a fifth of the win. With a win of 1,000 at a bet of 100, they begin at 200,
    // turn mega at 400 and epic at 500.
    if (count >= win / 5 && win > 10 && win > TotalBetForWin) RaiseStage(count);
    SetText(GlobalWintext, AmountText(count));
  }
}

void Celebration::RaiseStage(double count) {
  SetFlag(Part(kBanner), "SecBase", true);
  Show(Part(kGlow));
  SoundStageOnce(SoundLockerCndbase);
  Shake(false);
  // This runs at each step of the count; without the return, the steps after the epic stage would
  // bring the mega part back.
  if (IsShown(Part(kEpic))) return;
  if (count >= kMegaWin * TotalBetForWin) {
    SoundStageOnce(megawinlock);
    Hide(Part(kHeadline));
    Show(Part(kMegaRain), Part(kLeftShower), Part(kRightShower), Part(kMega));
  }
  // One large step can reach both stages; the mega part shown just above is then hidden again in
  // the same call.
  if (count >= kEpicWin * TotalBetForWin) {
    SoundStageOnce(epicwinlock);
    Hide(Part(kMega));
    Replay(Part(kLeftShower), Part(kRightShower));
    Show(Part(kEpic));
  }
}

void Celebration::EndCount() {
  Hide(normalWinHeadbar, Part(kCountDressing), Part(kLeftShower), Part(kRightShower));
  Show(Part(kHeadline));
  QXAudioManager::SoundPlayLoperEnd(game());
  if (scene.animal.running()) {
    scene.classic.PlayMusic();  // the bonus's own goes on between its wins
  } else {
    QXAudioManager::SoundPlayMainLoperEnd(game());
    QXAudioManager::SoundPlayMainLoper(game());
  }
  Restart(&Celebration::BreakSoundEffect);
}

StepSequence Celebration::WinMenuHideDelay() {
  co_await Seconds{0.3};
  SetFlag(Part(kBanner), "EndAnim", true);
  Hide(Part(kGlow));
  Shake(true);
}

StepSequence Celebration::BreakSoundEffect() {
  co_await Seconds{2.1};
  Sound(Clip::JackpotBreak);
  co_await Seconds{2.1};
  // Reached 4.2 s after the count has ended. The state is cleared once the panel is up, so the
  // next count does not show it again.
  if (!store().IsSet(keys::kJackpotWinState)) co_return;
  Show(JackpotPanelp);
  for (const Clip clip : {Clip::Jackpot, Clip::StageOpen, Clip::GoodWin}) Sound(clip);
  store().Set(keys::kJackpotWinState, 0);
}

void Celebration::SoundStageOnce(bool& lock) {
  // The exchange returns the old value, so the first call plays the sound and later ones find the
  // lock set.
  if (!std::exchange(lock, true)) Sound(Clip::WinStage);
}

void Celebration::Shake(bool shake) {
  for (const Index shaker : {kFirstShaker, kSecondShaker}) SetFlag(Part(shaker), "shake", shake);
}

const Ref<Object>& Celebration::Part(Index index) const {
  return scene.WInCommenPackAnimSet[index];
}

}  // namespace QX
