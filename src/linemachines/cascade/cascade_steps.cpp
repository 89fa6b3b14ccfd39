// What happens once a drop has settled: pay, burst, fall and fill, and look again.

#include <set>

#include "engine/engine.h"
#include "linemachines/cascade/drop_zevor.h"
#include "platform/ranges.h"

namespace {

constexpr std::size_t kExplosionSound = 4;
// Seconds. Clearing waits slightly longer than the burst, while the particles outlast both.
constexpr double kBurstAfter = 1, kClearAfter = 1.1, kParticleSeconds = 1.2, kLookAgain = 1;

}  // namespace

// Started by WatchSymbols once all symbols rest. With no winners it ends the spin; otherwise it
// refills the columns and sets `spinning`, so that the next settling brings it back here.
StepSequence DropZevor::CheckForWinningSymbols() {
  // A set, because a symbol that wins on two lines must burst only once.
  std::set<std::pair<int, int>> bursting;  // column, cell
  double won = 0;
  for (LineInfo& line : linesInfo.lineInfo) {
    if (!line.winner) continue;
    displayWinningEffects = true;
    for (std::size_t i = 0; i < line.winningIconIDs.size(); ++i) {
      const int column = payoutOrder == PayoutOrder::fromLeft
                             ? static_cast<int>(i)
                             : lines::kReels - 1 - static_cast<int>(i);
      // Winning rows count from the top and cells from the bottom: with three rows, row 0 is cell
      // 2.
      const int cell = lines::kRows - 1 - line.winningIconIDs[i];
      reelInfo[column].slotOrder[cell].canAnimate = true;
      bursting.insert({column, cell});
    }
    line.winningIconIDs.clear();
    won += line.winningValue;
  }
  AddCoins(won, "cascade win", spinEarning.Step(refills));
  if (won > 0) SetWinEffects(true);
  CheckForAnimatedIcons();
  // These run side by side and are not awaited here.
  for (const auto& [column, cell] : bursting) Run(ExplodeSymbol(column, cell));
  RefreshDisplays();
  if (bursting.empty()) {
    EndSpin();
    co_return;
  }
  co_await Seconds{kClearAfter};
  // A long frame can bring the clearing before a burst; the refill needs every winner gone.
  co_await Until{[&] {
    return rng::none_of(bursting, [&](const std::pair<int, int>& at) {
      return static_cast<bool>(reelInfo[at.first].slotOrder[at.second].sprite);
    });
  }};
  HideLines();
  SetWinEffects(false);
  Hide(coinShower);
  // Counts the refills of this spin; the first payment is made with 0. EndSpin reads it to tell
  // whether there was a cascade.
  ++refills;
  // The survivors were held while the winners burst, and must be let go to fall into the gaps.
  HoldSymbols(false);
  for (int column = 0; column < lines::kReels; ++column) {
    for (int cell = 0; cell < lines::kRows; ++cell) {
      SlotInfo& slot = reelInfo[column].slotOrder[cell];
      slot.canAnimate = slot.animating = false;
      const bool columnDone = RefillStep(column, cell);
      co_await NextFrame{};
      if (columnDone) break;
    }
  }
  co_await Seconds{kLookAgain};
  totalPayout = 0;
  ReadFaces();
  EvaluateCascade();
  // Set last, so that WatchSymbols cannot start another check before the new faces are evaluated.
  spinning = true;
}

// One visit of the refill: true when the column is full again.
bool DropZevor::RefillStep(int column, int cell) {
  // Visits go upward from cell 0, and each one relies on the cells below being full. With cell 0
  // burst under B and C, the first visit gives {B, empty, C} and the second {B, C, new}.
  std::vector<SlotInfo>& cells = reelInfo[column].slotOrder;
  const auto empty = [&](int k) { return !cells[k].sprite; };
  const auto fresh = [&](int k, float above) {
    cells[k].ID = lines::DrawSymbol(iconInfo, random().Value());
    SpawnSymbol(column, k, above);
  };
  const auto take = [&](int to, int from) {
    cells[to].ID = cells[from].ID;
    cells[to].sprite = cells[from].sprite;
    // Cleared so that the symbol is watched as falling again and can sound its landing.
    cells[to].collided = false;
    cells[from].sprite = nullptr;
  };
  if (cell == 0 && empty(0)) {
    if (empty(1) && empty(2)) {
      for (int k = 0; k < lines::kRows; ++k) fresh(k, 0);
      return true;
    }
    if (empty(1)) {
      take(0, 2);
      fresh(1, 0);
      fresh(2, 0);
      return true;
    }
    // Leaves a gap at cell 1, which the next visit closes.
    take(0, 1);
  } else if (cell == 1 && empty(1)) {
    if (empty(2)) {
      fresh(1, 0);
      fresh(2, 0);
      return true;
    }
    take(1, 2);
    fresh(2, 0);
    return true;
  } else if (cell == 2 && empty(2)) {
    fresh(2, 0);
  }
  return false;
}

// The winner plays its frames in its cell, then bursts and leaves the cell empty.
StepSequence DropZevor::ExplodeSymbol(int column, int cell) {
  co_await Seconds{kBurstAfter};
  SlotInfo& slot = reelInfo[column].slotOrder[cell];
  // Emptying the slot is what CheckForWinningSymbols waits for; the local reference keeps the
  // symbol at hand for its position and its removal.
  const Ref<Object> symbol = std::exchange(slot.sprite, nullptr);
  slot.canAnimate = slot.animating = false;
  if (!symbol) co_return;
  PlaySound(kExplosionSound);
  Ref<Object> burst;
  if (explosionParticle) {
    burst = pit->object().Instantiate(explosionParticle);
    burst->position = symbol->position;
  }
  symbol->Destroy();
  co_await Seconds{kParticleSeconds};
  if (burst) burst->Destroy();
}
