#pragma once

#include "engine/widgets/text.h"

namespace QX {

// A chip of the fast bonus, on a cell over the reels. Revealed, it waits a moment and then adds to
// the bonus total in the store, which the machine bonus pays at the end of its run. The three kinds
// share this and differ in what they add.
class ChipAdd : public Component {
 public:
  Ref<Text> GreenValuePasstxt;  // the chip's own label
  Ref<Text> TotalWinUpdatetxt;  // what it added, or the total

  void CallingOutSideFUnc();
  // Clears the label; a chip that has not added yet adds nothing.
  virtual void ResetGateValueFunc();
  bool Pending() const { return IsRunning(&ChipAdd::BonusWintextHideAnimSlower); }

 protected:
  // Seconds from the reveal to the addition.
  virtual float Delay() const { return 1.5f; }
  // Updates the total and returns what the chip then shows.
  virtual double AddTo(double& total) = 0;

 private:
  StepSequence BonusWintextHideAnimSlower();
};

// Adds the value drawn for the game in which it landed.
class NormalChipAdd : public ChipAdd {
 protected:
  double AddTo(double& total) override;
};

// Adds the run's starting value, that of its first normal chip.
class GoldChipsAdd : public ChipAdd {
 protected:
  double AddTo(double& total) override;
};

// Doubles the total and adds the starting value. Meanwhile a green symbol hops over the normal
// chips that have landed.
class GreenChipAdd : public ChipAdd {
 public:
  static constexpr int kCells = 9;  // of the normal chips
  using DragSet = std::array<Ref<Object>, kCells>;

  int GreenSymbolId = 1;  // 1, 2 or 3: which of the drag sets plays
  std::array<Ref<Object>, kCells> PassingNormalSymbolsSet;  // a shown cell takes part
  std::array<DragSet, 3> PassingDragSymbolsSet;

  void ResetGateValueFunc() override;

 protected:
  float Delay() const override { return 3.5f; }
  double AddTo(double& total) override;

 private:
  friend class ChipAdd;
  StepSequence CalldragSymbolsAnimFUnc();
};

// Places the green symbol's picture on the last shown one of nine cells, shows it and plays it,
// once in the life of its object, a moment after that first becomes live.
class DragSymbolAnim : public Component {
 public:
  std::array<Ref<Object>, 3> SymbolPass;  // the picture of each green symbol
  std::array<Ref<Object>, 3> DrahSymbolsOBJ;
  std::array<Ref<Object>, GreenChipAdd::kCells> PassNormalSymbols;
  std::array<Vec2, GreenChipAdd::kCells> points{};  // of the cells, in the pictures' parent

 protected:
  void OnStart() override;

 private:
  StepSequence StarterFunc();
  StepSequence Placement();

  Vec2 target_{0};
};

}  // namespace QX
