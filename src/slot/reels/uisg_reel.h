#pragma once

#include "slot/reels/slot_game.h"

namespace QX {

// One reel: a strip of pooled symbol objects that scrolls down, takes its final symbols, overshoots
// and settles. Its object's own y is the scroll offset.
class UISGReel : public Component {
 public:
  static constexpr int kHiddenCell = kRows;  // waits above the window

  UISGReel(Ref<SlotGame> slot, int id) : ID(id), slot_(std::move(slot)) {}

  const int ID;
  std::array<Ref<Object>, kRows + 1> Symbols;  // by cell, from the bottom
  Ref<Object> SymbolFC;                        // the overlay of a full-column wild
  float MinimumRotateDistance = 0;             // travel still due after Stop

  void Spin();
  void ApplyResult(std::span<const int, kRows> values);
  void Stop() { InStop = InSpin; }
  bool Completed() const { return !InSpin; }
  // Units a second.
  float ScrollSpeed() const { return InSpin && StopOffset < kRows ? Speed : 0; }
  // Whether it is being stopped the long way, because it may complete a trigger.
  bool Anticipates() const { return anticipates_ && InStop && StopOffset < kRows; }
  void Anticipate();

  void SetSymbolRandom();
  void SymbolScaleReset();

 protected:
  void OnFrame() override;

 private:
  // The stop brings in a random symbol, the final ones, and a random one for the hidden cell.
  static constexpr int kStopBegins = -2;

  void Travel(float seconds);
  void BringInResult(float seconds);
  void Settle();
  void Rest();
  // Moves the strip; true when a whole cell has passed.
  bool Scroll(float distance);
  void SymbolShiftDown(int symbol);
  void ShiftOverlay();
  void PlaceCell(int cell);
  void SetSymbol(int cell, int symbol);
  int GetRandom() const;
  Vec2 SymbolPos(int cell) const;

  Ref<SlotGame> slot_;
  std::array<int, kRows> FinalValues{};
  bool bWildFCExist = false;
  bool InSpin = false;
  bool InStop = false;
  bool InDamping = false;
  bool anticipates_ = false;
  float Speed = 0;
  int StopOffset = kStopBegins;
  int SpinCount = 0;  // cells scrolled in this spin
};

}  // namespace QX
