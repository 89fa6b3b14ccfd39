/*
 * Runs a machine whose symbols are physical bodies that drop out through trap doors. Spin starts
 * SpinSequence, which takes the bet, opens the doors, draws and evaluates the new symbols, then
 * has GenerateNewColumns drop them in. OnFrame watches them until they lie still and passes
 * control to CheckForWinningSymbols, which loops through refills or calls EndSpin. Three flags
 * keep the stages apart: `generatingSymbols` while columns are made, `spinning` while symbols are
 * watched, and `dropping` from the bet to EndSpin.
 */
#include "linemachines/cascade/drop_zevor.h"

#include "core/ledger.h"
#include "engine/engine.h"

namespace {

constexpr std::size_t kLandSound = 0, kSpinSound = 1, kDoorSound = 3;
constexpr float kGravityScale = 15, kBounce = 0.2f;
constexpr float kLandingSpeed = 0.1f, kRestingSpeed = 12;  // units a second
constexpr double kDoorStep = 0.1, kDrawAt = 1.0, kSpawnStep = 0.05;

}  // namespace

// Column 2 is the middle, at x 0. With cells 100 wide and a gap of 10, column 0 lies at -220.
float DropZevor::ColumnX(int column) const {
  return (static_cast<float>(column) - 2) * (cellSize.x + columnGap);
}

Vec2 DropZevor::RestPosition(int column, int cell) const {
  return {ColumnX(column), (static_cast<float>(cell) - 1) * cellSize.y};
}

void DropZevor::OnWake() {
  // Keeps Spin refused until GenerateNewColumns has dropped the opening symbols.
  generatingSymbols = true;
  LineMachine::OnWake();
  faceIcons.fill(0);
  for (ReelInfo& column : reelInfo) {
    column.slotOrder.assign(lines::kRows, {});
    // Symbols must be drawn before any is spawned, as SpawnSymbol looks up its icon by the slot's
    // ID.
    for (SlotInfo& slot : column.slotOrder) slot.ID = lines::DrawSymbol(iconInfo, random().Value());
  }
  PlaySound(kDoorSound);
  Hide(freeSpins.scatterObject, coinShower);
  Run(GenerateNewColumns());
  GenerateLineInfo(elbowPositions);
  ReadFaces();
  RefreshDisplays();
}

void DropZevor::OnFrame() {
  LineMachine::OnFrame();
  if (freeSpins.scattersLeft > 0) freeSpins.EngageScatters();
  AnimateIcons();
  if (spinning) WatchSymbols();
}

void DropZevor::ReadFaces() {
  for (int c = 0; c < lines::kReels; ++c) {
    for (int row = 0; row < lines::kRows; ++row) {
      // Faces are stored column by column from the top, while cells count from the bottom. With
      // three rows, cell 0 of column 1 goes to index 5.
      faceIcons[lines::kRows * c + row] = reelInfo[c].slotOrder[lines::kRows - 1 - row].ID;
    }
  }
}

// Scatters stay through a cascade, so the most that a spin's evaluations have seen is its award.
void DropZevor::EvaluateCascade() {
  freeSpins.tempScatter = std::max(freeSpins.tempScatter,
                                   lines::FreeSpinsFor(Evaluate(lines::WildRule::PassOverBonus)));
}

void DropZevor::Spin(float Deduction) {
  // `spinning` is false during bursts and refills, so `dropping` is what refuses a new spin then.
  if (spinning || dropping || generatingSymbols || !userData) return;
  // A refused spin says why, as the reel machine does.
  if (userData->coins < Deduction) return Show(NotEnoughCoinsPanelSet);
  dropping = true;
  Run(SpinSequence(Deduction));
}

void DropZevor::HoldSymbols(bool held) {
  if (!currentSymbolBundle) return;
  for (const auto& symbol : currentSymbolBundle->children()) {
    if (const Ref<Body> body = symbol->Get<Body>()) body->SetHeld(held);
  }
}

StepSequence DropZevor::SpinSequence(float deduction) {
  PlaySound(kSpinSound);
  totalPayout = 0;
  freeSpins.tempScatter = 0;
  refills = 0;
  SetText(WinAmountfromMain, "");
  SetWinEffects(false);
  HideLines();
  TakeBet(deduction);
  RefreshDisplays();
  DarkenButtons(true);
  generatingSymbols = true;
  // The resting symbols were held by WatchSymbols; unless released, they would stay put when the
  // doors open.
  HoldSymbols(false);
  for (const Ref<Object>& door : trapDoors) {
    Hide(door);
    co_await Seconds{kDoorStep};
  }
  // The door waits count towards kDrawAt: with five doors and five reels, 0.5 seconds have passed
  // and 0.5 remain.
  co_await Seconds{kDrawAt - kDoorStep * lines::kReels};
  for (ReelInfo& column : reelInfo) {
    for (SlotInfo& slot : column.slotOrder) slot.ID = lines::DrawSymbol(iconInfo, random().Value());
  }
  ReadFaces();
  // The result is settled from the drawn IDs before the symbols exist; their fall only decides
  // when it is paid.
  EvaluateCascade();
  Run(GenerateNewColumns());
  Show(trapDoors);
  PlaySound(kDoorSound);
}

StepSequence DropZevor::GenerateNewColumns() {
  // Clears away the old symbols together, by their shared parent.
  if (currentSymbolBundle) currentSymbolBundle->Destroy();
  currentSymbolBundle = pit->object().AddChild("Symbols");
  for (int c = 0; c < lines::kReels; ++c) {
    for (int s = 0; s < lines::kRows; ++s) {
      SpawnSymbol(c, s);
      co_await Seconds{kSpawnStep};
    }
  }
  generatingSymbols = false;
  spinning = true;
}

void DropZevor::SpawnSymbol(int column, int cell, float delayRow) {
  SlotInfo& slot = reelInfo[column].slotOrder[cell];
  const IconInfo& icon = iconInfo[slot.ID];
  // Each cell starts 1.25 cell heights above the one below, so the symbols of a column do not
  // start inside one another. Cell 2 starts 2.5 heights above spawnHeight.
  const Vec2 at{ColumnX(column),
                spawnHeight + (static_cast<float>(cell) + delayRow) * 1.25f * cellSize.y};
  const Ref<Object> symbol = currentSymbolBundle->AddChild(icon.Name, at);
  symbol->size = cellSize * iconSize - Vec2{columnGap, 2};
  symbol->scale = Vec2{1};
  const Ref<Image> picture = symbol->Add<Image>();
  picture->sprite = icon.sprite;
  picture->keepsShape = true;
  symbol->Add<Body>(true, kGravityScale, kBounce);
  slot.sprite = symbol;
  slot.size = symbol->size;
  slot.collided = slot.canAnimate = slot.animating = false;
}

void DropZevor::WatchSymbols() {
  for (ReelInfo& column : reelInfo) {
    for (SlotInfo& slot : column.slotOrder) {
      if (!slot.sprite) continue;
      const Ref<Body> body = slot.sprite->Get<Body>();
      const float fall = body ? body->velocity().y : 0;
      // A landing is noted once the symbol is below the line and no longer moving down, so its
      // sound plays once. Only a clear fall re-arms it: with cells 100 high, faster than 10 units
      // a second.
      if (!slot.collided && fall >= 0 && slot.sprite->position.y < settleLine) {
        slot.collided = true;
        PlaySound(kLandSound);
      } else if (slot.collided && fall < -kLandingSpeed * cellSize.y) {
        slot.collided = false;
      }
    }
  }
  if (Settled()) {
    HoldSymbols(true);
    // Cleared before the check starts, so that later frames do not start a second one for the same
    // symbols.
    spinning = false;
    Run(CheckForWinningSymbols());
  }
}

// Every symbol lies still in its cell's column, below the line.
bool DropZevor::Settled() const {
  for (const ReelInfo& column : reelInfo) {
    for (const SlotInfo& slot : column.slotOrder) {
      if (!slot.sprite) return false;
      const Ref<Body> body = slot.sprite->Get<Body>();
      if (!body || glm::length(body->velocity()) > kRestingSpeed) return false;
      // A fresh symbol is slow at first, so low speed alone does not prove that it has landed.
      if (slot.sprite->position.y >= settleLine) return false;
    }
  }
  return true;
}

void DropZevor::MaxBet() {
  if (RefusesControls()) return;
  // Bet and lines are raised before TotalBet is read, and stay raised even if Spin refuses for
  // lack of coins.
  currentBet = maxBet;
  lineCount = static_cast<int>(linesInfo.lineInfo.size());
  RefreshDisplays();
  Spin(static_cast<float>(TotalBet()));
}

void DropZevor::EndSpin() {
  freeSpins.Award(/*announce=*/true);
  // Read after the award, so the buttons stay dark while free spins remain.
  if (freeSpins.scattersLeft == 0) DarkenButtons(false);
  // Cleared before SpinEnded, so that a Spin from there on is not refused on its account.
  dropping = false;
  freeSpins.SpinEnded();
  // A spin that won nothing had no refill and does not count as a cascade.
  if (refills > 0) game().Shared<Ledger>().Finished(Played::Cascade);
}
