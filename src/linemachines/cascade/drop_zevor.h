#pragma once

#include "engine/physics/bodies.h"
#include "linemachines/line_machine.h"

// The cascading line machine: fifteen symbols that are bodies drop into five columns; winners pay
// and burst, the symbols above fall into the gaps, new ones fill the columns from above, and the
// lines pay again until nothing wins. The outcome is in the cells; the bodies only carry the
// pictures there, walled into their columns.
class DropZevor : public LineMachine {
 public:
  // Authored; lengths in canvas units, in the coordinates of `pit`.
  Ref<BodyWorld> pit;                                // where the symbols fall
  std::array<Ref<Object>, lines::kReels> trapDoors;  // one under each column
  std::array<Vec2, lines::kCells> elbowPositions{};  // the line anchor of each cell
  ObjectTemplate explosionParticle;
  Ref<AudioSource> specialAudio;
  Vec2 cellSize{176, 176};
  float columnGap = 6;
  float settleLine = 0;   // a resting symbol lies below it
  float spawnHeight = 0;  // of a new bottom cell

  // State.
  std::array<ReelInfo, lines::kReels> reelInfo;  // three cells a column, cell 0 at the bottom
  bool spinning = false;                         // symbols fall toward rest
  bool dropping = false;                         // a spin is under way
  bool generatingSymbols = false;
  bool showPayTable = false;
  Ref<Object> currentSymbolBundle;
  int refills = 0;  // of the spin under way

  void Spin(float Deduction) override;
  void MaxBet() override;
  bool Busy() const override { return LineMachine::Busy() || generatingSymbols; }
  float ColumnX(int column) const;
  // Cell `s` of column `c` at rest.
  Vec2 RestPosition(int column, int cell) const;

 protected:
  void OnWake() override;
  void OnFrame() override;
  bool RefusesControls() const override {
    return spinning || dropping || freeSpins.scattersLeft > 0;
  }
  bool SpinRuns() const override { return dropping; }
  std::span<ReelInfo> Reels() override { return reelInfo; }
  void OnPayTable(bool shown) override { showPayTable = shown; }

 private:
  StepSequence SpinSequence(float deduction);
  StepSequence GenerateNewColumns();
  StepSequence CheckForWinningSymbols();
  StepSequence ExplodeSymbol(int column, int cell);
  void SpawnSymbol(int column, int cell, float delayRow = 0);
  void ReadFaces();
  void EvaluateCascade();
  void WatchSymbols();
  bool Settled() const;
  // Symbols at rest are held still, so that a machine at rest costs no simulation.
  void HoldSymbols(bool held);
  void EndSpin();
  bool RefillStep(int column, int cell);
};
