/*
 * Settles a spin once the last reel has stopped and keeps the free spins display going between
 * spins. FifthReelStopped adds up line wins and jackpot add-ons, marks the winning cells, awards
 * free spins, starts the pick bonus and then credits the coins. While free spins are pending,
 * FreeSpinsFrame runs every frame and holds them back until the bonus is over. MaxBet and the bet
 * and coin shower hooks keep the board in step.
 */
#include "core/keys.h"
#include "core/number_text.h"
#include "engine/engine.h"
#include "linemachines/reels/orvik_zevor.h"

namespace {

constexpr double kFlashSeconds = 3.1;
// Works as a mark only while betAmounts has no more than 1,000 entries, because MaxBet recognises
// it by being past the end.
constexpr double kNoBetCovered = 1000;  // the index that GetLargestBet gives when none is

}  // namespace

void OrvikZevor::FifthReelStopped() {
  spinning = false;
  curSpinSpeed = 0;
  ShowSpinning(false);
  double lineTotal = 0, addOns = 0;
  for (LineInfo& line : linesInfo.lineInfo) {
    if (line.winningValue <= 0) continue;
    Hide(FreeSpinsSet, ReadyTextArrows);
    Show(WinTextonBoard);
    lineTotal += line.winningValue;
    OnllineLevelID = SaturatedInt(store().Get(keys::kSelectedLevel));
    log().Info("LEVELLLLLLLLL" + std::to_string(OnllineLevelID));
    // Judged line by line, not on the total: at 10 a line and level 1, a line win of 6,000 adds
    // 5,000, but two wins of 3,000 add nothing.
    const auto addOn = lines::JackpotFor(BetPerLine(), line.winningValue, OnllineLevelID);
    if (!addOn) continue;
    log().Info("jackpot time" + std::to_string(addOn->row) + "!!");
    addOns += addOn->amount;
  }
  for (const LineInfo& line : linesInfo.lineInfo) {
    if (!line.winner) continue;
    for (std::size_t i = 0; i < line.winningIconIDs.size(); ++i) {
      // The ids follow reading order, so from the right the first one belongs to reel 4.
      const int reel = payoutOrder == PayoutOrder::fromLeft
                           ? static_cast<int>(i)
                           : lines::kReels - 1 - static_cast<int>(i);
      std::vector<SlotInfo>& cells = reelInfo[reel].slotOrder;
      // Each id is a row counted from the top, and the top row is the strip's last slot: row 1 of
      // 12 cells is slot 10.
      cells[cells.size() - 1 - line.winningIconIDs[i]].canAnimate = true;
    }
  }
  for (LineInfo& line : linesInfo.lineInfo) line.winningIconIDs.clear();

  freeSpins.Award(/*announce=*/bonus.tempBonusState == 0);
  if (bonus.tempBonusState > 0) bonus.Start();
  AddCoins(lineTotal, "line win", spinEarning);
  AddCoins(addOns, "jackpot add-on", spinEarning);
  if (totalPayout > 0) SetWinEffects(true);
  // The buttons stay dark through pending free spins.
  if (freeSpins.scattersLeft == 0) DarkenButtons(false);
  // Has to follow the marking of the cells above.
  CheckForAnimatedIcons();
  RefreshDisplays();
  freeSpins.SpinEnded();
}

void OrvikZevor::FreeSpinsFrame() {
  if (!IsShown(WinTextonBoard)) Show(FreeSpinsSet);
  Hide(BonusAssetsSetText, ReadyTextArrows, SpinningtextArrows);
  if (!freeSpins.CountShown()) Hide(FreeSpinsSet);
  if (bonus.running()) return freeSpins.ShowCount();
  // Comparing the sign before and after the call finds the frame in which it appears, so the flash
  // starts once.
  const bool signShown = IsShown(freeSpins.scatterObject);
  freeSpins.EngageScatters();
  if (!signShown && IsShown(freeSpins.scatterObject)) {
    Show(FreSpinObjwectFlash);
    Restart(&OrvikZevor::HideFlash);
  }
  // OnFrame stops calling this method when no free spins are left, so the sign must be hidden in
  // the same frame.
  if (freeSpins.scattersLeft == 0) Hide(freeSpins.scatterObject, FreSpinObjwectFlash);
}

int OrvikZevor::GetLargestBet() const {
  // Searches downward, so the highest index that the coins cover wins; without userData none is
  // covered.
  for (int index = static_cast<int>(betAmounts.size()) - 1; index >= 0; --index) {
    if (userData && betAmounts[index] * lineCount <= userData->coins) return index;
  }
  return static_cast<int>(kNoBetCovered);
}

void OrvikZevor::MaxBet() {
  if (RefusesControls()) return;
  Hide(WinTextonBoard, ReadyTextArrows);
  const int largest = GetLargestBet();
  if (largest >= std::ssize(betAmounts)) return Show(NotEnoughCoinsPanelSet);
  currentBet = largest;
  lineCount = static_cast<int>(linesInfo.lineInfo.size());
  OnBetChanged();
  RefreshDisplays();
  Spin(static_cast<float>(TotalBet()));
}

void OrvikZevor::OnBetChanged() {
  Show(BetChangingGate, ReadyTextArrows);
  Hide(WinTextonBoard);
  if (PayBoard) PayBoard->Send("Refresh");
}

void OrvikZevor::OnCoinShower(bool on) {
  // The flash object stays until the next spin hides it.
  if (!on) return Hide(CoinRollerObject);
  Show(CoinFlashObject, CoinRollerObject);
  SetTrigger(CoinFlashObject, "winFlash");
  SetTrigger(CoinRollerObject, "coinRollAnim");
}

StepSequence OrvikZevor::HideFlash() {
  co_await Seconds{kFlashSeconds};
  Hide(FreSpinObjwectFlash);
}
