#pragma once

#include "linemachines/line_machine.h"
#include "linemachines/reels/pick_bonus.h"

// The reel line machine: five reels of cells that slide down and rebound, with scatter free spins,
// a pick bonus, a jackpot add-on on large line wins and a symbol set chosen by the stored machine
// id.
class OrvikZevor : public LineMachine {
 public:
  // Authored set-up; heights in canvas units.
  int iconsPerReel = 12;           // cells of reel 1
  int iconsPerReelDifference = 3;  // more cells on each following reel
  float spinSpeed = 3200;          // units a second at full speed
  int reboundAmount = 40;          // how far a reel overshoots below its rest
  int reboundSpeed = 12;
  Vec2 cellSize{176, 176};
  float columnGap = 6;
  Ref<Object> reelWindow;  // holds the reels and clips them
  Ref<AudioSource> specialAudio;

  // Scene objects it shows and hides.
  Ref<Object> CoinFlashObject, CoinRollerObject, BetChangingGate, passBigWinGate;
  Ref<Object> ReadyTextArrows, WinTextonBoard, SpinningtextArrows;
  Ref<Object> BoardLightSpinningDouble, BoardLightSpinningSingle, FreeSpinsSet, FreSpinObjwectFlash;
  Ref<Object> BonusGameGateMId, BonusAssetsSet, BonusAssetsSetText, BetAmountText,
      BetAmountTextNUmber;
  std::array<Ref<Object>, 3> backgrounds;  // white, black, bubble
  Ref<Object> PayBoard;                    // a summary of the pay table, refreshed with the bet

  // State.
  std::array<ReelInfo, lines::kReels> reelInfo;
  bool spinning = false;
  lines::Faces prevFaceIcons{};
  bool iconsSet = false;
  bool generatingLine = false;
  int prevIconCount = 0;
  float curSpinSpeed = 0;
  int BtamnutNOwD = 0;  // the total bet as a whole number
  int OnllineLevelID = 0;
  int ActiveCrntMachnID = 20;
  std::array<const Sprite*, 8> AllSprites{};
  PickBonus bonus{*this};

  void Spin(float Deduction) override;
  void MaxBet() override;
  // Writes one line to the log, as the double button always has.
  void DoubleBet();
  // Asks for one more line graphic, which the next frame builds.
  void CreateLine() { generatingLine = true; }
  // A pick of the bonus: the ray's target, by the lab's name.
  void ClickBonus() {}

  bool Busy() const override;

 protected:
  void OnWake() override;
  void OnFrame() override;
  bool RefusesControls() const override;
  bool SpinRuns() const override { return spinning; }
  std::span<ReelInfo> Reels() override { return reelInfo; }
  bool TakeClick(Vec2 point) override;
  void OnBetChanged() override;
  void OnCoinShower(bool on) override;

 private:
  friend class PickBonus;

  void ApplySymbolSet();
  void GenerateNewReels();
  void CalculatePayout();
  void MoveReels();
  void StopReel(int reel);
  void FifthReelStopped();
  void FreeSpinsFrame();
  StepSequence HideFlash();
  int GetLargestBet() const;
  void ShowSpinning(bool turning);
  std::array<Vec2, lines::kCells> CellAnchors() const;
  // Shows the reel's cells smeared while it turns fast, or sharp.
  void BlurReel(int reel, bool blurred);
  std::array<bool, lines::kReels> blurred_{};
  float ColumnX(int reel) const;
};
