#pragma once

#include <deque>
#include <optional>

#include "core/ledger.h"
#include "engine/scene/operation.h"
#include "slot/reels/deck_draw.h"
#include "slot/reels/line_display.h"
#include "slot/reels/pay_rules.h"
#include "slot/reels/splash_sequence.h"

namespace QX {

class UISGReel;

enum class SlotReturnCode { Success, InSpin, NoGold };

using IntEvent = Event<int>;

// The reel engine, at game.Instance<SlotGame>(): charges a spin, draws the grid, stops the reels
// one by one, pays the lines and runs the splashes. It reports bets and wins to the ledger but
// moves only its own `Gold`; whoever spins it loads that and books the changes.
class SlotGame : public Component {
 public:
  // Authored. Lengths are canvas units, times seconds.
  std::vector<Symbol> Symbols;
  std::vector<QX::Line> Lines;
  int LineMin = 1;
  std::vector<double> BetTable;  // per line
  RNGType rngType = RNGType::EngineRandom;
  std::array<Ref<UISGReel>, kReels> Reels;
  float SymbolSize = 160;
  float MarginSize = 25;
  float BoundSpeed = 30;  // the rate at which a stopped reel settles
  float Acceleration = 3000;
  float SpeedMax = 2000;
  float MinimumRotateDistance = 640;          // a reel's travel after it is told to stop
  float MinimumRotateDistancePredict = 4000;  // the same when it may complete a trigger
  int SimulationCount = 20;
  LineDisplay lineDisplay{*this};

  IntEvent ReelStopCallback;    // the reel; not for those that a fast stop passes over
  Event<> SpinEndCallback;      // evaluated, and the win is in Gold
  IntEvent SplashShowCallback;  // a SplashType; the engine then waits for EndSplash
  Event<> SplashEndCallback;    // all splashes are done

  int Line = 0;  // active lines
  int Bet = 0;   // index into BetTable
  double RealBet = 0;
  double TotalBet = 0;  // RealBet x Line after each LineSet and BetSet
  double Gold = 2000;
  double LastCharge = 0;  // what the latest accepted spin really cost
  Earning spinEarning;    // the latest accepted spin, to which its result is credited
  Earning series;         // the free-spin series under way, which awards its spins
  bool InSpin = false;
  bool InResult = false;
  bool FastStopActive = false;
  QX::Deck Deck{};  // the latest grid drawn
  GameResult gameResult;
  GameResult resultTest;
  // Grids that the coming spins take instead of drawing one. For tests: see ReelRig.
  std::deque<QX::Deck> forcedDecks;

  // What a spin would cost now: nothing in a free-spin series or a bonus game.
  double NextCharge() const;
  // What Spin would answer now. Changes nothing.
  SlotReturnCode WouldSpin() const;
  bool Spinable() const { return WouldSpin() == SlotReturnCode::Success && !InResult; }
  // An accepted spin ends the previous result display, without SplashEndCallback.
  SlotReturnCode Spin();
  // Does nothing unless the reels turn.
  void StopReelsFastFunc();
  // Lets the splashes go on. Does nothing unless that one is being shown, so it is safe when late.
  void EndSplash(SplashType type) { splashes_.End(type); }
  SplashType ShownSplash() const { return splashes_.Shown(); }

  // Both wrap around.
  void LineSet(int count);
  void BetSet(int index);
  // Plays SimulationCount spins into resultTest, for no coins.
  void Simulation();

  const Symbol& GetSymbol(int index) const { return Symbols.at(index); }
  const QX::Line& GetLine(int index) const { return Lines.at(index); }
  int GetSymbolIdxByType(SymbolType type) const { return IndexOfType(Symbols, type); }
  const Symbol* GetSymbolByType(SymbolType type) const;
  int GetResultSymbolCount(const QX::Deck& deck, SymbolType type) const;
  float SymbolSizePlusMargin() const { return SymbolSize + MarginSize; }
  // How far a reel overshoots before it settles.
  float DampingHeight() const { return SymbolSize * 0.4f; }
  // The centre of a cell at rest, in the engine's own coordinates.
  Vec2 CellPosition(int reel, int row) const;

  bool Busy() const override { return InSpin || InResult || gameResult.InFreeSpin(); }

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  static constexpr int kUndrawn = -1;

  void Charge();
  void StepReels();
  // Draws the grid and stops the first reel.
  void ApplyResult();
  void ArmAnticipation();
  // False when there is none.
  bool StopNextReel();
  StepSequence StopReelsFastFuncSlower();
  void EndFastStop();
  void EndSpin();
  void CheckWin();
  void StepSplashes();

  std::optional<DeckDraw> draw_;
  PayRules rules_;
  float SpinAge = 0;
  int ActiveReel = kUndrawn;  // the reel being stopped
  SplashSequence splashes_;
};

}  // namespace QX
