/*
 * The outcome of a spin is settled before any reel moves. Spin takes the bet, GenerateNewReels
 * draws fresh strips and writes their final cells to faceIcons, and CalculatePayout evaluates
 * those faces. MoveReels then only slides each strip down to the cells already chosen, and the
 * last reel to stop hands over to FifthReelStopped, which pays. OnFrame drives the movement, and
 * the spinning flags keep a second spin or a rebuild from replacing the strips on the way.
 */
#include "linemachines/reels/orvik_zevor.h"

#include "core/keys.h"
#include "core/number_text.h"
#include "engine/engine.h"
#include "platform/ranges.h"

namespace {

constexpr std::size_t kSpinSound = 0, kReelStopSound = 1;
constexpr int kFirstCell = 1;      // the cell that stands in the middle row when a reel starts
constexpr float kBlurFrom = 0.4f;  // of the top speed, from which a turning reel is smeared

}  // namespace

void OrvikZevor::OnWake() {
  ApplySymbolSet();
  LineMachine::OnWake();
  Hide(freeSpins.scatterObject, bonus.bonusInfo.bonusInfoParent);
  Hide(coinShower);
  GenerateNewReels();
  // New strips stand at their starting cells; moving them to rest shows the faces that faceIcons
  // holds without a spin.
  for (ReelInfo& reel : reelInfo) reel.reel->position.y = reel.targetPosition;
  GenerateLineInfo(CellAnchors());
  RefreshDisplays();
  OnBetChanged();
  // Set only after the first build, which has no earlier faces to repeat and so draws every cell.
  iconsSet = true;
  bonus.fadeValue = 1;
}

void OrvikZevor::OnFrame() {
  // A rebuild during a spin would replace faces that have already been evaluated, so a changed
  // count waits for the reels to stop.
  if (iconsPerReel != prevIconCount && !spinning) GenerateNewReels();
  if (std::exchange(generatingLine, false)) GenerateNewLine();
  LineMachine::OnFrame();
  bonus.Frame();
  MoveReels();
  AnimateIcons();
  if (freeSpins.scattersLeft > 0) FreeSpinsFrame();
}

bool OrvikZevor::Busy() const { return LineMachine::Busy() || bonus.running(); }

// Pending free spins keep the bet and lines of the spin that won them.
bool OrvikZevor::RefusesControls() const {
  return spinning || bonus.running() || freeSpins.scattersLeft > 0;
}

bool OrvikZevor::TakeClick(Vec2 point) {
  // A click that hits no item returns false and goes on to the buttons.
  return bonus.inBonusGame && bonus.picks > 0 && bonus.ClickBonus(point);
}

void OrvikZevor::DoubleBet() { log().Info("double bet"); }

float OrvikZevor::ColumnX(int reel) const {
  // Reel 2 is the centre at 0; with cells 176 wide and a gap of 6, the reels stand 182 apart, from
  // -364 to 364.
  return (static_cast<float>(reel) - 2) * (cellSize.x + columnGap);
}

// Slot 0 is the lowest of a strip and the strip travels down, so the highest three slots are the
// result. Each strip needs at least three cells. With the defaults the reels have 12, 15, 18, 21
// and 24 cells, and the longer way makes them stop from left to right.
void OrvikZevor::GenerateNewReels() {
  if (iconsSet) prevFaceIcons = faceIcons;
  const Ref<Object> parent = reelWindow ? reelWindow : Ref<Object>{&object()};
  for (int r = 0; r < lines::kReels; ++r) {
    ReelInfo& reel = reelInfo[r];
    if (reel.reel) reel.reel->Destroy();
    reel.reel = parent->AddChild("Reel " + std::to_string(r));
    reel.reel->Add<AudioSource>();
    const int count = iconsPerReel + r * iconsPerReelDifference;
    reel.slotOrder.assign(count, {});
    for (int k = 0; k < count; ++k) {
      SlotInfo& slot = reel.slotOrder[k];
      const bool repeats = iconsSet && k < lines::kRows;
      // The lowest three slots repeat the faces last shown, so the picture does not jump when a
      // spin starts. Rows count downward and slots upward, hence the reversal.
      slot.ID = repeats ? prevFaceIcons[lines::kRows * r + (lines::kRows - 1 - k)]
                        : lines::DrawSymbol(iconInfo, random().Value());
      slot.size = cellSize * iconSize;
      slot.sprite = reel.reel->AddChild("Slot " + std::to_string(k), {0, k * cellSize.y});
      slot.sprite->size = slot.size;
      const Ref<Image> picture = slot.sprite->Add<Image>();
      picture->sprite = iconInfo[slot.ID].sprite;
      picture->keepsShape = true;
    }
    reel.reel->position = {ColumnX(r), -kFirstCell * cellSize.y};
    // Brings slot count - 2 to the middle row: 12 cells of 176 rest at -1,760, with slot 11 on
    // top.
    reel.targetPosition = cellSize.y * static_cast<float>(2 - count);
    for (int row = 0; row < lines::kRows; ++row) {
      faceIcons[lines::kRows * r + row] = reel.slotOrder[count - 1 - row].ID;
    }
  }
  prevIconCount = iconsPerReel;
  blurred_.fill(false);
}

std::array<Vec2, lines::kCells> OrvikZevor::CellAnchors() const {
  std::array<Vec2, lines::kCells> anchors{};
  for (int cell = 0; cell < lines::kCells; ++cell) {
    const int reel = cell / lines::kRows, row = cell % lines::kRows;
    anchors[cell] = {ColumnX(reel), (1 - row) * cellSize.y};
  }
  return anchors;
}

// Pending free spins are not refused here, though RefusesControls does so for the player's
// controls, because they enter through this method with a deduction of 0.
void OrvikZevor::Spin(float Deduction) {
  if (spinning || bonus.running() || !userData) return;
  Hide(CoinRollerObject, CoinFlashObject);
  Show(passBigWinGate);
  BtamnutNOwD = SaturatedInt(TotalBet());
  const bool free = Deduction == 0;
  if (!free && (userData->coins < BtamnutNOwD || userData->coins < Deduction)) {
    return Show(NotEnoughCoinsPanelSet);
  }
  effectsTimer = 0;
  totalPayout = 0;
  SetText(WinAmountfromMain, "");
  SetWinEffects(false);
  Hide(BetChangingGate, BonusGameGateMId);
  DarkenButtons(true);
  RefreshDisplays();
  PlaySound(kSpinSound);
  TakeBet(Deduction);
  // The strips must come before the evaluation, which reads the faces they write.
  GenerateNewReels();
  CalculatePayout();
  spinning = true;
  for (ReelInfo& reel : reelInfo) reel.spinning = true;
}

// Bonus symbols count anywhere on a line, not only in a run. The best line sets the number of
// picks, so lines with 3 and 4 give 4 picks, not 7.
void OrvikZevor::CalculatePayout() {
  freeSpins.tempScatter = lines::FreeSpinsFor(Evaluate(lines::WildRule::StopAtSpecial));
  bonus.tempBonusState = 0;
  for (int index = 0; index < lineCount; ++index) {
    LineInfo& line = linesInfo.lineInfo[index];
    const int found =
        lines::CountOnLine(faceIcons, iconInfo, line.lineNumbers, IconInfo::IconType::Bonus);
    if (found < lines::kRows) continue;
    bonus.tempBonusState = std::max(bonus.tempBonusState, found);
    line.winner = true;
  }
}

void OrvikZevor::MoveReels() {
  if (spinning) {
    // Closes a share of the gap to full speed each frame: from rest, a frame of 0.02 s reaches 64
    // of 3,200. The cap at 1 keeps a long frame from overshooting.
    curSpinSpeed += (spinSpeed - curSpinSpeed) * std::min(frameTime(), 1.f);
    ShowSpinning(true);
  }
  for (int r = 0; r < lines::kReels; ++r) {
    ReelInfo& reel = reelInfo[r];
    if (!reel.reel) continue;
    float& y = reel.reel->position.y;
    const float bottom = reel.targetPosition - static_cast<float>(reboundAmount);
    if (reel.spinning) {
      if (!blurred_[r] && curSpinSpeed >= kBlurFrom * spinSpeed) BlurReel(r, true);
      // The clamp stops a long frame from carrying the reel past its cells. Reel 0 turns round at
      // -1,800, 40 below its rest.
      y = std::max(y - curSpinSpeed * frameTime(), bottom);
      if (y <= bottom) StopReel(r);
    } else if (y < reel.targetPosition) {
      y +=
          (reel.targetPosition - y) * std::min(frameTime() * static_cast<float>(reboundSpeed), 1.f);
      // The easing only approaches the rest position, so the last half unit is snapped.
      if (reel.targetPosition - y < 0.5f) y = reel.targetPosition;
    }
  }
}

// Hides FreeSpinsSet in both cases; while free spins are pending, FreeSpinsFrame runs later in the
// same frame and can show it again.
void OrvikZevor::ShowSpinning(bool turning) {
  SetShown(ReadyTextArrows, !turning);
  SetShown(SpinningtextArrows, turning);
  SetShown(BoardLightSpinningDouble, turning);
  SetShown(BoardLightSpinningSingle, !turning);
  Hide(FreeSpinsSet);
  if (turning) Hide(WinTextonBoard);
}

void OrvikZevor::BlurReel(int r, bool blurred) {
  blurred_[r] = blurred;
  for (const SlotInfo& slot : reelInfo[r].slotOrder) {
    const IconInfo& icon = iconInfo[slot.ID];
    if (slot.sprite && icon.blurred)
      slot.sprite->Get<Image>()->sprite = blurred ? icon.blurred : icon.sprite;
  }
}

void OrvikZevor::StopReel(int r) {
  reelInfo[r].spinning = false;
  if (blurred_[r]) BlurReel(r, false);
  PlaySound(kReelStopSound);
  // The spin ends when no reel turns any more; the last one still rebounds while the win is paid.
  if (rng::any_of(reelInfo, &ReelInfo::spinning)) return;
  FifthReelStopped();
}
