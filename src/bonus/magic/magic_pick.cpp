/*
 * Plays the magic pick bonus from one entry, MagicBonusTriggerFunc, which first pays the bonus
 * spin still open, then clears its state, then draws for a trigger icon, plays the next bonus spin
 * or ends the bonus. A bonus spin runs as a chain: BonusIconPopUpAndActions draws the picks,
 * WinCaluclationFUnc waits, and Settle adds the win to the running totals and starts the count-up.
 * Those totals reach the balance only in EndBonus. The run in the ledger stays open beyond that,
 * until the result page is closed.
 */
#include "bonus/magic/magic_pick.h"

#include "bonus/magic/slow_loder.h"
#include "core/balance.h"
#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "core/ledger.h"
#include "core/number_text.h"
#include "engine/game.h"
#include "platform/random_source.h"

namespace QX {
namespace {

using namespace magic_asset;
using namespace magic_rules;

// Ten float steps of 0.1 from 1 do not land exactly on zero but near -0.00000007, which is why the
// end is tested with <= 0. The step must stay the bar divided by kBonusSpins, or the spins played
// and the games awarded would differ.
constexpr float kBarStep = 0.1f;
constexpr int kBonusSpins = 10;       // the bar's steps
constexpr double kSettleSeconds = 9;  // after the last pick

void Play(Game& game, Clip clip) { QXAudioManager::SoundPlay(game, clip); }

}  // namespace

MagicPick::MagicPick(SlowLoder& owner) : Feature(owner), trigger(owner), magic(owner) {}

void MagicPick::Start() {
  GrandWinPass = MajorWinPass = MinorWinPass = 0;
  TotalMoneyPrizeWon = 0;
  trigger.GreyIcons();
  store().Set(keys::kGrandWInP, GrandWInP);
  store().Set(keys::kMajorWinP, MajorWinP);
  store().Set(keys::kMinorWinP, MinorWinP);
}

void MagicPick::MagicBonusTriggerFunc() {
  magic.addons.RestartReelStopGate();
  MainBonusIsOn = store().Get(keys::kBonusGameNowLive);
  CleoBonusGameON = store().Get(keys::kCleoBonusGameON);
  if (MainBonusIsOn == 1 || CleoBonusGameON == 1 || magic.LockOldBonusGM != 1) return;
  // Must come before ResetBonusSpin, which clears the tally that the payment is worked out from.
  Settle();
  ResetBonusSpin();
  if (!MagicBonusLive && trigger.Draw()) StartBonus();
  if (ProgressDownCount <= 0 && MagicBonusLive) return EndBonus();
  if (!MagicBonusLive) return;
  const auto& assets = magic.MagicBonusGameAssets;
  Show(assets[kCountGlow]);
  Hide(assets[kTriggerFlash]);
  ProgressDownCount -= kBarStep;
  game().Shared<Ledger>().PlayFreeGame(run);
  if (assets[kProgressBar]) assets[kProgressBar]->scale = {1, ProgressDownCount};
  Restart(&MagicPick::BonusIconPopUpAndActions);
}

void MagicPick::ResetBonusSpin() {
  QXAudioManager::SoundPlayLoperEnd(game());
  // The count-up has to stop before the tally is cleared, since EndCount chooses its sound gate by
  // the tally.
  Stop(&MagicPick::WInTextUpdateCalculate);
  WinIDPP = 20;
  Winitteretaor = 0;
  BigWinGate = false;
  tally_ = {};
  picks_ = 0;
  const auto& assets = magic.MagicBonusGameAssets;
  Hide(assets[kJackpotBanner], assets[kSpinWin],
       std::span{assets}.subspan(kGrandSymbols, kCashSymbols + kPicksPerSpin - kGrandSymbols));
  MinorSoundGate = MajorSoundGate = GrandSoundGate = true;
}

void MagicPick::StartBonus() {
  Play(game(), Clip::Chime);
  Play(game(), Clip::Fanfare);
  Show(magic.MagicBonusGameAssets[kCountGlow], magic.MagicBonusGameAssets[kOverlay]);
  store().Set(keys::kMagicBonusGameOn, 1);
  Ledger& ledger = game().Shared<Ledger>();
  run = ledger.Begin(Earning::Kind::Run);
  ledger.Award(run, kBonusSpins);
  store().Set(keys::kMagicBonusOwed, 0);
  Show(magic.LoadingAssetsSet[loading_asset::kBackdrop]);
  Restart(&MagicPick::MagicBonusStartingFUnc);
}

StepSequence MagicPick::MagicBonusStartingFUnc() {
  // Set before the first wait, so that the press that starts the bonus finds it live and goes on
  // to its first spin.
  MagicBonusLive = true;
  co_await Seconds{3};
  trigger.PutAway();
  Show(magic.MagicBonusGameAssets[kProgressBar]);
}

// Progress is kept in picks_ and not in the sequence, so that Settle can stop it at any point and
// draw just the rest: stopped after two picks, it leaves two more to draw.
StepSequence MagicPick::BonusIconPopUpAndActions() {
  const auto& assets = magic.MagicBonusGameAssets;
  WinIDPP = 20;
  unsettled_ = true;
  Show(assets[kCountGlow], assets[kPickFrame]);
  co_await Seconds{0.5};
  while (picks_ < kPicksPerSpin) {
    const bool last = picks_ + 1 == kPicksPerSpin;
    Play(game(), last ? Clip::Pop : Clip::BonusTrigger);
    if (picks_ == 0) Restart(&MagicPick::SoundSlowerFunc);
    DrawPick();
    co_await Seconds{last ? 0.2 : 0.5};
  }
  Hide(assets[kPickFrame]);
  Restart(&MagicPick::WinCaluclationFUnc);
}

// The count before the increment is the pick's place: the third pick has place 2, so a grand
// symbol there shows at kGrandSymbols + 2. Callers must make sure that picks_ is still below
// kPicksPerSpin.
void MagicPick::DrawPick() {
  const auto& assets = magic.MagicBonusGameAssets;
  const int pick = picks_++;
  WinIDPP = random().Between(0, 9);
  store().Set(keys::kMagicBonusLoc[pick], WinIDPP);
  tally_.Add(WinIDPP);
  const Pick& drawn = kPicks[WinIDPP];
  // Indexed by the number of the Symbol, so the order here must match that enumeration.
  constexpr std::array kSymbolSlots{kCashSymbols, kGrandSymbols, kMajorSymbols, kMinorSymbols};
  if (drawn.symbol == Symbol::Cash) SetText(magic.TextPrizeSet[pick], drawn.label);
  Replay(assets[kSymbolSlots[static_cast<int>(drawn.symbol)] + pick]);
  Replay(assets[kPickMarkers + pick]);
}

StepSequence MagicPick::SoundSlowerFunc() {
  co_await Seconds{6};
  for (int echo = 0; echo < 3; ++echo) {
    Play(game(), Clip::BonusTrigger);
    co_await Seconds{0.5};
  }
  Play(game(), Clip::Pop);
}

StepSequence MagicPick::WinCaluclationFUnc() {
  co_await Seconds{kSettleSeconds};
  Settle();
}

// Pays the bonus spin under way, drawing at once what picks it still lacks.
void MagicPick::Settle() {
  if (!unsettled_) return;
  // Cleared first, so that the 9 s timer and the next press cannot both pay the same spin.
  unsettled_ = false;
  Stop(&MagicPick::BonusIconPopUpAndActions);
  Stop(&MagicPick::WinCaluclationFUnc);
  while (picks_ < kPicksPerSpin) DrawPick();
  const auto& assets = magic.MagicBonusGameAssets;
  Hide(assets[kPickFrame]);
  // With four picks drawn and three equal symbols needed, at most one of the three jackpots can be
  // won in a spin.
  if (tally_.grand >= kJackpotsToWin) {
    GrandWInP = store().Get(keys::kGrandWInP);
    WinJackpot(GrandWInP, GrandWinPass, true);
  }
  if (tally_.major >= kJackpotsToWin) {
    MajorWinP = store().Get(keys::kMajorWinP);
    WinJackpot(MajorWinP, MajorWinPass, false);
  }
  if (tally_.minor >= kJackpotsToWin) {
    MinorWinP = store().Get(keys::kMinorWinP);
    WinJackpot(MinorWinP, MinorWinPass, false);
  }
  // A jackpot displaces the cash: three minor symbols and one cash pick pay the jackpot alone.
  if (tally_.cash > 0 && !BigWinGate) WinCash(tally_.cash);
  if (tally_.cash == 0) Hide(assets[kCountGlow]);
  store().Set(keys::kMagicBonusOwed, Won());
}

double MagicPick::Won() const {
  return TotalMoneyPrizeWon + GrandWinPass + MajorWinPass + MinorWinPass;
}

void MagicPick::WinJackpot(int amount, int& pass, bool grand) {
  const auto& assets = magic.MagicBonusGameAssets;
  pass = amount;  // won again in the same bonus, it still pays once
  if (grand) Play(game(), Clip::Finale);
  AnnounceWin(amount);
  Show(assets[kSpinWin]);
  if (grand) Show(magic.ThemeTwoBonusSet[21]);
  Show(assets[kJackpotBanner]);
  // Has to be up before StartCount, because the count-up takes its step size from it.
  BigWinGate = true;
  QXAudioManager::SoundPlayLoper(game());
  if (!grand) Play(game(), Clip::JackpotBreak);
  StartCount(amount);
}

void MagicPick::WinCash(int cash) {
  TotalMoneyPrizeWon += cash;
  AnnounceWin(cash);
  QXAudioManager::SoundPlayLoper(game());
  Play(game(), Clip::JackpotBreak);
  StartCount(cash);
  Show(magic.MagicBonusGameAssets[kSpinWin]);
}

// Shows the spin's win and hands it to the tournament.
void MagicPick::AnnounceWin(int amount) {
  SetText(magic.TextPrizeSet[kCountingWin], AmountText(amount));
  SetText(magic.TextPrizeSet[kSpinWinText], AmountText(amount));
  store().Set(keys::kBonusWinForLive, amount);
  Show(magic.MagicBonusGameAssets[kWinBanner], magic.BonusTournmntGate);
}

void MagicPick::StartCount(int amount) {
  counted_ = amount;
  Winitteretaor = 0;
  Restart(&MagicPick::WInTextUpdateCalculate);
}

// Counts in whole steps and ends on the amount itself.
StepSequence MagicPick::WInTextUpdateCalculate() {
  const int step = BigWinGate ? kJackpotCountStep : kCashCountStep;
  while (Winitteretaor < counted_) {
    co_await Seconds{0.0004};
    Winitteretaor = std::min(Winitteretaor + step, counted_);
    SetText(magic.TextPrizeSet[kCountingWin], AmountText(Winitteretaor));
  }
  EndCount();
}

void MagicPick::EndCount() {
  QXAudioManager::SoundPlayLoperEnd(game());
  // A cash win has no gate and sounds each time; a jackpot's gate lets the sound through once,
  // until ResetBonusSpin opens it again.
  bool* gate = nullptr;
  if (BigWinGate) {
    gate = tally_.grand >= kJackpotsToWin   ? &GrandSoundGate
           : tally_.major >= kJackpotsToWin ? &MajorSoundGate
                                            : &MinorSoundGate;
  }
  if (!gate || *gate) Play(game(), Clip::CountEnd);
  if (gate) *gate = false;
  Hide(magic.MagicBonusGameAssets[kCountGlow]);
}

void MagicPick::EndBonus() {
  const auto& assets = magic.MagicBonusGameAssets;
  Hide(assets[kProgressBar], assets[kPickFrame],
       std::span{assets}.subspan(kPickMarkers, kPicksPerSpin));
  trigger.Rearm();
  MagicBonusLive = false;
  // Refilled for the next bonus, which would otherwise end on its first press.
  ProgressDownCount = 1;
  store().Set(keys::kMagicBonusGameOn, 0);
  // Taken before the totals are zeroed below. With nothing won, no payment is made and the field
  // takes the stored balance instead.
  const double total = Won();
  BonusGMWinPassFinalMain =
      total > 0 ? balance::Pay(game(), total, "magic picks", run) : balance::Stored(game());
  store().Set(keys::kMagicBonusOwed, 0);
  Show(assets[kRefreshGate]);
  SetText(magic.TextPrizeSet[kTotalText], AmountText(total));
  game().Shared<Ledger>().Announce(run, total);
  GrandWinPass = MajorWinPass = MinorWinPass = 0;
  TotalMoneyPrizeWon = 0;
  ResultCalculationfinal();
}

void MagicPick::ResultCalculationfinal() {
  Play(game(), Clip::Fanfare);
  Play(game(), Clip::Finale);
  const auto& assets = magic.MagicBonusGameAssets;
  Show(assets[kResultPage], assets[kResultGlow], assets[kCountGlow]);
}

void MagicPick::ResultPageCLosePublicFunc() {
  const auto& assets = magic.MagicBonusGameAssets;
  // Makes a second press on the closing control do nothing, so the run is finished only once.
  if (!IsShown(assets[kResultPage])) return;
  Play(game(), Clip::MachineButton);
  Play(game(), Clip::Pop);
  Hide(magic.LoadingAssetsSet[loading_asset::kBackdrop], assets[kResultPage], assets[kResultGlow],
       assets[kCountGlow], assets[kOverlay]);
  store().Set(keys::kMagicBonusGameOn, 0);
  GrandWinPass = MajorWinPass = MinorWinPass = 0;
  TotalMoneyPrizeWon = 0;
  game().Shared<Ledger>().Finished(Played::Magic, std::exchange(run, {}));
}

bool MagicPick::Busy() const {
  return MagicBonusLive || unsettled_ || IsShown(magic.MagicBonusGameAssets[kResultPage]);
}

}  // namespace QX
