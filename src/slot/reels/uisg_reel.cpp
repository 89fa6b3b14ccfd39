/*
 * Moves a reel's strip frame by frame: it speeds up, brings in the final symbols, overshoots and
 * eases back to rest. When the strip has moved down by one cell, the bottom symbol leaves and a
 * new one enters above the window. SetSymbolRandom must fill the cells before the first Spin.
 * ApplyResult and Anticipate must follow Spin, which resets what they set.
 */
#include "slot/reels/uisg_reel.h"

#include <algorithm>

#include "core/kit/qx_object_pool.h"
#include "engine/game.h"
#include "platform/ranges.h"

namespace QX {
namespace {

// At the default SpeedMax of 2000 this allows 200 units a frame, little more than the 185 of one
// cell; Scroll passes at most one cell a call.
constexpr float kLongestStep = 0.1f;  // seconds; a slower frame moves the strip no further
constexpr std::array<std::string_view, kRows + 1> kCellNames{"Symbol0", "Symbol1", "Symbol2",
                                                             "Symbol3"};

}  // namespace

void UISGReel::Spin() {
  Speed = 0;
  SpinCount = 0;
  StopOffset = kStopBegins;
  MinimumRotateDistance = slot_->MinimumRotateDistance;
  anticipates_ = false;
  bWildFCExist = false;
  object().position.y = 0;
  // Rest hid the symbol above the window, so a new one takes its place before the strip moves.
  SetSymbol(kHiddenCell, GetRandom());
  InSpin = true;
  InStop = false;
  InDamping = false;
}

void UISGReel::ApplyResult(std::span<const int, kRows> values) {
  rng::copy(values, FinalValues.begin());
  bWildFCExist = CountOfType(slot_->Symbols, values, SymbolType::WildFC) > 0;
}

void UISGReel::Anticipate() {
  MinimumRotateDistance = slot_->MinimumRotateDistancePredict;
  anticipates_ = true;
}

void UISGReel::SetSymbolRandom() {
  for (int cell = 0; cell <= kHiddenCell; ++cell) SetSymbol(cell, GetRandom());
  Rest();
}

void UISGReel::SymbolScaleReset() {
  for (const auto& symbol : Symbols) symbol->scale = Vec2{1};
  if (SymbolFC) SymbolFC->scale = Vec2{1};
}

void UISGReel::OnFrame() {
  if (!InSpin) return;
  const float seconds = std::min(frameTime(), kLongestStep);
  // Even after Stop the strip travels on with random symbols until the distance due is used up.
  if (!InStop || MinimumRotateDistance > 0) {
    Travel(seconds);
  } else if (StopOffset < kRows) {
    BringInResult(seconds);
  } else if (!InDamping) {
    // No cell wraps any more: the result is in place and the whole strip just slides below its
    // resting point, by 64 units at the default size.
    object().position.y -= seconds * Speed;
    InDamping = object().position.y < -slot_->DampingHeight();
  } else {
    Settle();
  }
}

void UISGReel::Travel(float seconds) {
  Speed = std::min(Speed + seconds * slot_->Acceleration, slot_->SpeedMax);
  const float distance = seconds * Speed;
  if (InStop) MinimumRotateDistance -= distance;
  if (Scroll(distance)) SymbolShiftDown(GetRandom());
}

void UISGReel::BringInResult(float seconds) {
  if (!Scroll(seconds * Speed)) return;
  // StopOffset runs from -2 to 2, so row runs from -1 to 3: random, rows 0, 1 and 2, random. Each
  // shift lowers the earlier ones, and the last leaves row 0 in cell 0.
  const int row = StopOffset + 1;
  SymbolShiftDown(row >= 0 && row < kRows ? FinalValues[row] : GetRandom());
  ++StopOffset;
}

void UISGReel::Settle() {
  float& y = object().position.y;
  if (std::abs(y) < 1) return Rest();
  // At 60 frames a second and the default BoundSpeed of 30, each frame halves the offset. The cap
  // at 1 keeps a slow frame from throwing the strip past its resting point.
  y *= 1 - std::min(1.f, slot_->BoundSpeed * frameTime());
}

void UISGReel::Rest() {
  object().position.y = 0;
  InSpin = false;
  InStop = false;
  Hide(Symbols[kHiddenCell]);  // so that a search by tag finds only the symbols of the grid
}

bool UISGReel::Scroll(float distance) {
  const float step = slot_->SymbolSizePlusMargin();
  float& y = object().position.y;
  y -= distance;
  if (y >= -step) return false;
  y += step;
  // The overlay is a child of the reel, so when the reel jumps up one cell, the overlay must drop
  // by one to keep its place on screen.
  if (SymbolFC) SymbolFC->position.y -= step;
  return true;
}

void UISGReel::SymbolShiftDown(int symbol) {
  ++SpinCount;
  // SetSymbol returns the old bottom one
  std::rotate(Symbols.begin(), Symbols.begin() + 1, Symbols.end());
  for (int cell = 0; cell < kHiddenCell; ++cell) PlaceCell(cell);
  SetSymbol(kHiddenCell, symbol);
  ShiftOverlay();
}

// The last spin's overlay leaves once it has scrolled out; a new one comes with the bottom row.
void UISGReel::ShiftOverlay() {
  QXObjectPool& pool = QXObjectPool::instance(game());
  if (SpinCount == kRows) pool.Unspawn(std::exchange(SymbolFC, nullptr));
  if (bWildFCExist && !SymbolFC && StopOffset == -1) {
    // Row 0 enters the hidden cell, 3, in this same shift, so the middle of the column belongs at
    // cell 4. The three shifts still to come bring the overlay down to cell 1, the middle row.
    SymbolFC = pool.Spawn(slot_->GetSymbolByType(SymbolType::WildFC)->prfab, object(),
                          SymbolPos(kHiddenCell + kRows / 2));
  }
  if (SymbolFC) SymbolFC->BringToFront();
}

void UISGReel::SetSymbol(int cell, int symbol) {
  const Symbol* shown = &slot_->GetSymbol(symbol);
  // A full-column wild appears as a plain Wild in its cell, beneath the overlay, so a machine with
  // a WildFC needs a Wild too.
  if (shown->type == SymbolType::WildFC) shown = slot_->GetSymbolByType(SymbolType::Wild);
  QXObjectPool& pool = QXObjectPool::instance(game());
  pool.Unspawn(Symbols[cell]);
  Symbols[cell] = pool.Spawn(shown->prfab, object());
  Symbols[cell]->scale = Vec2{1};
  PlaceCell(cell);
}

void UISGReel::PlaceCell(int cell) {
  Symbols[cell]->position = SymbolPos(cell);
  Symbols[cell]->name = kCellNames[cell];
}

// Ignores the draw weights, so a symbol may scroll past on a reel where its frequency is 0.
int UISGReel::GetRandom() const {
  return random().Range(0, static_cast<int>(slot_->Symbols.size()));
}

Vec2 UISGReel::SymbolPos(int cell) const { return {0, slot_->CellPosition(ID, cell).y}; }

}  // namespace QX
