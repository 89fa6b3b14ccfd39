/*
 * Runs a spin from the request to the last splash. Spin charges the bet and starts the reels;
 * OnFrame then waits for the draw, stops the reels in turn, and ends the spin when all of them
 * rest, which evaluates the grid and starts the splashes. InSpin, ActiveReel and InResult hold the
 * phase: a new spin is refused while InSpin is set, but may cut the splashes short. A fast stop
 * runs alongside as a coroutine and moves the same ActiveReel.
 */
#include "slot/reels/slot_game.h"

#include "core/bonus_flags.h"
#include "core/kit/qx_audio_manager.h"
#include "core/ledger.h"
#include "engine/game.h"
#include "platform/ranges.h"
#include "slot/reels/bonus_signals.h"
#include "slot/reels/uisg_reel.h"

namespace QX {
namespace {

constexpr float kResultDelay = 0.5f;  // seconds from the request to the draw
constexpr double kLeastWin = 0.001;

}  // namespace

void SlotGame::OnWake() { game().Instance<SlotGame>() = this; }

void SlotGame::OnStart() {
  draw_.emplace(Symbols, rngType, random());
  rules_ = PayRules{Symbols, Lines};
  // The markers have to exist before LineSet, which colours them.
  lineDisplay.MarkerCreate();
  LineSet(LineMin);
  BetSet(0);
  for (const auto& reel : Reels) reel->SetSymbolRandom();
  lineDisplay.MatchLineHide();
  gameResult.ResetGame();
}

void SlotGame::OnFrame() {
  if (ShownSplash() == SplashType::Line && !lineDisplay.Blink()) EndSplash(SplashType::Line);
  if (InSpin) {
    StepReels();
  } else if (InResult && !splashes_.Showing()) {
    StepSplashes();
  }
}

void SlotGame::LineSet(int count) {
  const int most = static_cast<int>(Lines.size());
  Line = count;
  // Steps past either end wrap round: one more than the last line gives LineMin, and one less than
  // LineMin gives all the lines.
  if (count > most) Line = LineMin;
  if (count < LineMin) Line = most;
  TotalBet = RealBet * Line;
  lineDisplay.ColorMarkers();
}

void SlotGame::BetSet(int index) {
  const int size = static_cast<int>(BetTable.size());
  Bet = index;
  if (index >= size) Bet = 0;
  if (index < 0) Bet = size - 1;
  RealBet = BetTable.at(Bet);
  TotalBet = RealBet * Line;
}

double SlotGame::NextCharge() const {
  return gameResult.InFreeSpin() || BonusGameRuns(store()) ? 0 : TotalBet;
}

SlotReturnCode SlotGame::WouldSpin() const {
  if (InSpin) return SlotReturnCode::InSpin;
  return Gold < TotalBet && NextCharge() > 0 ? SlotReturnCode::NoGold : SlotReturnCode::Success;
}

SlotReturnCode SlotGame::Spin() {
  if (const SlotReturnCode answer = WouldSpin(); answer != SlotReturnCode::Success) return answer;
  Charge();
  // Fixes the lines and the bet for this spin, so that changing them while the reels turn does not
  // alter the payout.
  gameResult.Line = Line;
  gameResult.RealBet = RealBet;
  gameResult.Spin();
  if (!gameResult.InFreeSpin()) gameResult.GameWin = 0;

  splashes_.Clear();
  InResult = false;
  lineDisplay.MatchLineHide();
  for (const auto& reel : Reels) {
    reel->SymbolScaleReset();
    reel->Spin();
  }
  SpinAge = 0;
  ActiveReel = kUndrawn;
  InSpin = true;
  return SlotReturnCode::Success;
}

void SlotGame::Charge() {
  Ledger& ledger = game().Shared<Ledger>();
  spinEarning = ledger.CountSpin();
  if (gameResult.InFreeSpin()) ledger.PlayFreeGame(series, TotalBet);
  // Stored even when it is 0, as CheckWin reads it to decide on the stake of a series.
  LastCharge = NextCharge();
  Gold -= LastCharge;
  if (LastCharge > 0) ledger.Charge(LastCharge, Ledger::kBet, spinEarning);
}

// A fast stop moves ActiveReel on without waiting, so an earlier reel may outlast the last one.
void SlotGame::StepReels() {
  if (ActiveReel == kUndrawn) {
    SpinAge += frameTime();
    if (SpinAge > kResultDelay) ApplyResult();
    return;
  }
  if (ActiveReel < kReels) {
    if (!Reels[ActiveReel]->Completed()) return;
    ReelStopCallback.Raise(ActiveReel);
    // After the last reel this returns false and leaves ActiveReel at kReels, so later frames go
    // straight to the check below.
    if (StopNextReel()) return;
  }
  if (rng::all_of(Reels, [](const auto& reel) { return reel->Completed(); })) EndSpin();
}

void SlotGame::ApplyResult() {
  if (forcedDecks.empty()) {
    Deck = draw_->GetDeck();
  } else {
    Deck = forcedDecks.front();
    forcedDecks.pop_front();
  }
  for (int reel = 0; reel < kReels; ++reel) Reels[reel]->ApplyResult(ColumnOf(Deck, reel));
  if (!FastStopActive) ArmAnticipation();
  SignalBonusSymbols(store(), Symbols, Deck);
  StopNextReel();
}

void SlotGame::ArmAnticipation() {
  bool begun = false;
  for (int reel = 0; reel < kReels; ++reel) {
    if (!MayCompleteTrigger(Symbols, Deck, reel)) continue;
    Reels[reel]->Anticipate();
    // The exchange lets the first such reel write its number; later ones anticipate without
    // replacing it.
    if (!std::exchange(begun, true)) store().Set(keys::kBoostreelCount, reel);
  }
}

bool SlotGame::StopNextReel() {
  if (++ActiveReel >= kReels) return false;
  Reels[ActiveReel]->Stop();
  return true;
}

void SlotGame::StopReelsFastFunc() {
  if (!InSpin) return;
  // Set before the draw, so that ApplyResult leaves out the anticipation when the fast stop comes
  // first.
  FastStopActive = true;
  Restart(&SlotGame::StopReelsFastFuncSlower);
}

StepSequence SlotGame::StopReelsFastFuncSlower() {
  static constexpr std::array kPauses{0.07, 0.08, 0.09, 0.10};
  co_await Seconds{0.05};
  // The draw may already have happened, and a second one would replace a grid that the reels have
  // been given. ApplyResult also stops the first reel, which leaves four reels for the four
  // pauses.
  if (ActiveReel == kUndrawn) ApplyResult();
  for (const double pause : kPauses) {
    co_await Seconds{pause};
    // When the reels run out early the flag stays set, and EndSpin calls EndFastStop instead.
    if (!StopNextReel()) co_return;
  }
  EndFastStop();
}

void SlotGame::EndFastStop() {
  // Ends pauses still pending, which could otherwise stop reels of the next spin.
  Stop(&SlotGame::StopReelsFastFuncSlower);
  FastStopActive = false;
  QXAudioManager::SoundPlay(game(), Clip::AllStopped);
  for (const Clip clip : {Clip::ReelsResting, Clip::ReelsTurning, Clip::MagicTrigger,
                          Clip::MagicJackpot, Clip::Lightning}) {
    QXAudioManager::SoundStopPLy(game(), clip);
  }
}

void SlotGame::EndSpin() {
  InSpin = false;
  if (FastStopActive) EndFastStop();
  // Runs before the callback, so that listeners find the result and the gold up to date.
  CheckWin();
  SpinEndCallback.Raise();
}

void SlotGame::CheckWin() {
  ClearReelSignals(store());
  rules_.CheckSpinWin(Deck, gameResult);
  Gold += gameResult.SpinWin;
  Ledger& ledger = game().Shared<Ledger>();
  if (gameResult.SpinWin > 0) ledger.Credit(gameResult.SpinWin, "line win", spinEarning);
  if (gameResult.NewFreeSpinCount > 0) {
    // A further award during free spins joins the series that is already open.
    if (!series) series = ledger.Begin(Earning::Kind::Run);
    // A spin that cost nothing, such as an animal game, leaves the series' stake to the player.
    const double stake = LastCharge > 0 ? gameResult.RealBet * gameResult.Line : 0;
    ledger.Award(series, gameResult.NewFreeSpinCount, stake);
  }
  // The exchange empties the handle, so that the next award opens a new series.
  if (gameResult.SeriesFinished()) ledger.Finished(Played::FreeSpins, std::exchange(series, {}));

  SplashSequence::Due due{};
  SplashSequence::DueOf(due, SplashType::FiveInRow) =
      rng::count(gameResult.Wins, kReels, &WinItem::Matches) > 0;
  SplashSequence::DueOf(due, SplashType::Line) = gameResult.SpinWin > kLeastWin;
  SplashSequence::DueOf(due, SplashType::FreeSpin) = gameResult.NewFreeSpinCount >= 1;
  SplashSequence::DueOf(due, SplashType::FreeSpinEnd) = gameResult.SeriesFinished();
  splashes_.Begin(due);
  InResult = true;
}

void SlotGame::StepSplashes() {
  const SplashType next = splashes_.Step(/*anyShown=*/!SplashShowCallback.Empty());
  if (next == SplashType::Max) {
    InResult = false;
    SplashEndCallback.Raise();
    lineDisplay.MatchLineHide();
  } else if (next != SplashType::None && next != SplashType::Line) {
    SplashShowCallback.Raise(static_cast<int>(next));
  }
}

// Plays on a result of its own, with all the lines at the first bet, so Gold and gameResult stay
// untouched; the draws still advance the generator that real spins use.
void SlotGame::Simulation() {
  resultTest = {};
  resultTest.Line = static_cast<int>(Lines.size());
  resultTest.RealBet = BetTable.at(0);
  for (int id = 0; id < std::ssize(Symbols); ++id) resultTest.TestSymbols.push_back({id});
  for (int id = 0; id < std::ssize(Lines); ++id) resultTest.TestLines.push_back({id});
  for (int spin = 0; spin < SimulationCount; ++spin) {
    resultTest.Spin();
    QX::Deck deck = draw_->GetDeck();
    rules_.CheckSpinWin(deck, resultTest);
  }
}

const Symbol* SlotGame::GetSymbolByType(SymbolType type) const {
  const int index = GetSymbolIdxByType(type);
  return index < 0 ? nullptr : &Symbols[index];
}

int SlotGame::GetResultSymbolCount(const QX::Deck& deck, SymbolType type) const {
  return CountOfType(Symbols, deck, type);
}

Vec2 SlotGame::CellPosition(int reel, int row) const {
  // The integer halves put reel 2, row 1 at the origin; reel 0, row 0 lies two steps left of it
  // and one below.
  return Vec2{reel - kReels / 2, row - kRows / 2} * SymbolSizePlusMargin();
}

}  // namespace QX
