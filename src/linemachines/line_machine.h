#pragma once

#include <functional>

#include "core/ledger.h"
#include "engine/widgets/immediate.h"
#include "linemachines/line_free_spins.h"
#include "linemachines/line_rules.h"

// What the two line machines share: bet and lines, the sprite buttons that a ray from the camera
// reaches, the displays, the paylines and their graphics, the win effects, scatter free spins, and
// the way coins and experience go through UserData. Each machine adds how its symbols arrive.
class LineMachine : public Component {
 public:
  // Authored.
  PayoutOrder payoutOrder = PayoutOrder::fromLeft;
  float iconSize = 1;  // the cells' scale
  int maxBet = 0;      // the highest bet index that the bet buttons reach
  std::vector<double> betAmounts;
  std::vector<IconInfo> iconInfo;
  std::vector<AudioInfo> audioInfo;
  LinesInfo linesInfo;
  std::vector<ButtonInfo> buttonInfo;
  std::vector<DisplayInfo> displayInfo;
  Ref<Camera> camera;
  Ref<Object> coinShower;
  Ref<Object> Paytablepack, NotEnoughCoinsPanelSet;
  Ref<Object> FreeSpinsFirstPanel;  // says why the way out waits while free spins are pending
  // The tournament's gates, shown at every spin start, and the win as a plain whole number.
  Ref<Object> MainGateForLiveUpdate, GateUpdateScoreLive;
  Ref<Text> WinAmountfromMain;
  Ref<Object> GotAWinGate;  // shown while a win is on display
  // A press of SPIN or MAX BET that started a spin; a press that the machine refused raises
  // nothing.
  Event<> spinPressed;
  Ref<Object> lineManager;  // "LineManager", the parent of the line graphics; made when missing
  const Sprite* lineSprite = nullptr;  // the stroke of every line graphic

  // State.
  int currentBet = 3;      // an index of betAmounts
  int lineCount = 0;       // the first lines of linesInfo are active
  double totalPayout = 0;  // won in the current spin
  Ref<UserData> userData;
  lines::Faces faceIcons{};
  LineFreeSpins freeSpins{*this};
  float effectsTimer = 0;
  bool displayWinningEffects = false;

  // Bound to the buttons by their function.
  void IncreaseLines();
  void DecreaseLines();
  void IncreaseBet();
  void DecreaseBet();
  virtual void MaxBet() = 0;
  void PayTable();
  void PayTableClose();
  void CloseNotENoughPanelFunc();
  void CloseFreeSpinsFirstPanel();
  void Lobby();
  // The back key: back to the lobby or the hall that the player came from, else to the hall.
  void Back();
  // The spin entry: charges `Deduction`, which free spins leave at 0.
  virtual void Spin(float Deduction) = 0;

  // A hidden line graphic, "NewLine", under "LineManager": a stroke with five strokes "Segment 0"
  // to "Segment 4" as its children.
  Ref<LineRenderer> GenerateNewLine();

  double BetPerLine() const;
  double TotalBet() const { return BetPerLine() * lineCount; }
  Earning spinEarning;  // the latest spin taken, to which its result is credited
  void RefreshDisplays();
  bool Busy() const override;

 protected:
  // While it refuses, no control acts.
  virtual bool RefusesControls() const = 0;
  // A click that the machine takes before its buttons; true when taken.
  virtual bool TakeClick(Vec2 /*point*/) { return false; }
  // The pay table has been shown or closed.
  virtual void OnPayTable(bool /*shown*/) {}
  // The coin shower has just come on or gone off with the count-up of a win.
  virtual void OnCoinShower(bool /*on*/) {}
  virtual void OnBetChanged() {}

  void OnWake() override;
  void OnFrame() override;

  // Charges the bet as it is taken and adds the experience; begins the spin's earning.
  void TakeBet(double deduction);
  // Credits a win with a count-up, and adds it to the spin's total.
  void AddCoins(double amount, std::string_view reason, Earning earning);
  // Evaluates every active line on faceIcons; returns the scatters among all cells.
  int Evaluate(lines::WildRule rule);
  void ShowActiveLines();
  void HideLines();
  // Builds each line's cells and graphic from the anchors of the 15 cells.
  void GenerateLineInfo(const std::array<Vec2, lines::kCells>& anchors);
  void SetWinEffects(bool on);
  // Winning cells pulse while the others dim, and play their symbol's frames once, each frame for
  // the symbol's animatedFramesPerSecond seconds; then they show the first frame again and are
  // done. The others light up again with the win effects' end.
  void CheckForAnimatedIcons();
  void AnimateIcons();
  virtual std::span<ReelInfo> Reels() = 0;
  void DarkenButtons(bool dark);
  void PlaySound(std::size_t entry) const;
  virtual bool SpinRuns() const = 0;
  int BetSpeed() const { return std::max(currentBet, 1); }

 private:
  friend class LineFreeSpins;

  void FindPlayer();
  void HandleInput();
  // Loads `scene` unless the machine refuses its controls.
  void Leave(const std::string& scene);
  void Click(Vec2 point);
  void Press(ButtonInfo::FunctionType function);
  // Runs a spin press, and tells who listens when it started a spin.
  void PressSpin(const std::function<void()>& press);
  // Both wrap around.
  void StepLines(int by);
  void StepBet(int by);
  void WinEffects();
};

// The number box of each line, drawn every frame.
class LineNumberBoxes : public ImmediateGui {
 public:
  Ref<LineMachine> machine;

 protected:
  void OnGui(Gui& gui) override;
};
