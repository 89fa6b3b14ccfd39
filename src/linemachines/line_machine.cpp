#include "linemachines/line_machine.h"

#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "core/ledger.h"
#include "core/number_text.h"
#include "engine/engine.h"

namespace {

using Function = ButtonInfo::FunctionType;

constexpr float kRayLength = 100;
constexpr float kBlinkShown = 0.75f, kBlinkPeriod = 1;  // seconds
constexpr float kFirstFreeSpinPause = 2, kFreeSpinPause = 3;
constexpr float kGreyed = 0.5f;  // the opacity of a button that waits for the reels
constexpr std::size_t kFreeSpinsSound = 2;

bool KeepsColour(Function function) {
  return function == Function::PayTable || function == Function::Settings ||
         function == Function::Lobby;
}

}  // namespace

void LineMachine::OnWake() {
  // No bonus game of the kit machines runs here; a flag that one left when the player walked out
  // of it would otherwise stay set for good.
  for (const auto& flag :
       {keys::kBonusGameNowLive, keys::kMagicBonusGameOn, keys::kCleoBonusGameON}) {
    store().Set(flag, 0);
  }
  FindPlayer();
  lineCount = static_cast<int>(linesInfo.lineInfo.size());
}

// The player object tagged "Player"; one that an older scene left is replaced as this one wakes.
void LineMachine::FindPlayer() {
  if (userData) return;
  userData = game().Instance<UserData>();
  const Ref<Object> player = game().scenes().FindByTag("Player");
  if (!userData && player) userData = player->Get<UserData>();
}

void LineMachine::OnFrame() {
  FindPlayer();
  HandleInput();
  WinEffects();
}

void LineMachine::SpinEnded() {
  if (!freeSeries_ || scattersLeft > 0) return;
  freeSeries_ = false;
  game().Shared<Ledger>().Finished(Played::LineFreeSpins);
}

double LineMachine::BetPerLine() const {
  if (betAmounts.empty()) return 0;
  return betAmounts[std::clamp<std::size_t>(currentBet, 0, betAmounts.size() - 1)];
}

bool LineMachine::Busy() const { return SpinRuns() || scattersLeft > 0; }

void LineMachine::HandleInput() {
  if (input().pointerWentDown) Click(input().pointer);
}

void LineMachine::Click(Vec2 point) {
  if (TakeClick(point) || !camera) return;
  const auto hit = Raycast(game(), camera->ScreenPointToRay(point), kRayLength);
  if (!hit) return;
  for (const ButtonInfo& button : buttonInfo) {
    if (button.sprite.get() == hit->collider.get()) return Press(button.functionType);
  }
}

void LineMachine::Press(Function function) {
  switch (function) {
    case Function::Spin:
      if (scattersLeft == 0) Spin(static_cast<float>(TotalBet()));
      return;
    case Function::DecreaseLines:
      return DecreaseLines();
    case Function::IncreaseLines:
      return IncreaseLines();
    case Function::DecreaseBet:
      return DecreaseBet();
    case Function::IncreaseBet:
      return IncreaseBet();
    case Function::PayTable:
      return PayTable();
    case Function::MaxBet:
      return MaxBet();
    case Function::Lobby:
      return Lobby();
    case Function::Settings:
      return;
  }
}

void LineMachine::IncreaseLines() {
  if (RefusesControls()) return;
  lineCount = lines::Wrap(lineCount + 1, 1, static_cast<int>(linesInfo.lineInfo.size()));
  RefreshDisplays();
  ShowActiveLines();
  OnLinesChanged();
}

void LineMachine::DecreaseLines() {
  if (RefusesControls()) return;
  lineCount = lines::Wrap(lineCount - 1, 1, static_cast<int>(linesInfo.lineInfo.size()));
  RefreshDisplays();
  ShowActiveLines();
  OnLinesChanged();
}

void LineMachine::IncreaseBet() {
  if (RefusesControls()) return;
  currentBet = lines::Wrap(currentBet + 1, 0, maxBet);
  OnBetChanged();
  RefreshDisplays();
}

void LineMachine::DecreaseBet() {
  if (RefusesControls()) return;
  currentBet = lines::Wrap(currentBet - 1, 0, maxBet);
  OnBetChanged();
  RefreshDisplays();
}

void LineMachine::PayTable() {
  if (!RefusesControls()) Show(Paytablepack);
}
void LineMachine::PayTableClose() { Hide(Paytablepack); }
void LineMachine::CloseNotENoughPanelFunc() { Hide(NotEnoughCoinsPanelSet); }

void LineMachine::Lobby() {
  if (!RefusesControls()) game().scenes().Load("Lobby");
}

void LineMachine::RefreshDisplays() {
  for (const DisplayInfo& display : displayInfo) {
    if (!display.textObject) continue;
    switch (display.functionType) {
      case DisplayInfo::FunctionType::LineCount:
        display.textObject->SetText(std::to_string(lineCount));
        break;
      case DisplayInfo::FunctionType::BetAmount:
        display.textObject->SetText(PlainText(BetPerLine()));
        break;
      case DisplayInfo::FunctionType::TotalBet:
        display.textObject->SetText(PlainText(TotalBet()));
        break;
      case DisplayInfo::FunctionType::TotalWin:
        display.textObject->SetText(totalPayout == 0 ? "" : PlainText(totalPayout));
        break;
    }
  }
}

void LineMachine::TakeBet(double deduction) {
  Ledger& ledger = game().Shared<Ledger>();
  ledger.CountSpin();
  if (deduction > 0) ledger.Charge(deduction, Ledger::kBet);
  userData->AddCoins(-deduction, false, 0);
  userData->AddExperience(TotalBet());
  Show(MainGateForLiveUpdate, GateUpdateScoreLive);
}

void LineMachine::AddCoins(double amount, std::string_view reason) {
  if (amount <= 0 || !userData) return;
  game().Shared<Ledger>().Credit(amount, reason);
  userData->AddCoins(amount, true, BetSpeed());
  totalPayout += amount;
  SetText(WinAmountfromMain, std::to_string(SaturatedInt(totalPayout)));
}

int LineMachine::Evaluate(lines::WildRule rule) {
  HideLines();
  for (int index = 0; index < std::ssize(linesInfo.lineInfo); ++index) {
    LineInfo& line = linesInfo.lineInfo[index];
    line.winningValue = 0;
    line.winner = false;
    line.winningIconIDs.clear();
    if (index >= lineCount) continue;
    const lines::LineResult result =
        lines::EvaluateLine(faceIcons, iconInfo, line.lineNumbers, payoutOrder, rule, BetPerLine());
    line.winningValue = result.value;
    line.winner = result.winner;
    line.winningIconIDs = result.rows;
  }
  return lines::Count(faceIcons, iconInfo, IconInfo::IconType::Scatter);
}

void LineMachine::ShowActiveLines() {
  for (int index = 0; index < std::ssize(linesInfo.lineInfo); ++index) {
    const Ref<LineRenderer>& graphic = linesInfo.lineInfo[index].lineParent;
    if (graphic) graphic->object().SetShown(index < lineCount);
  }
}

void LineMachine::HideLines() {
  for (const LineInfo& line : linesInfo.lineInfo) {
    if (line.lineParent) line.lineParent->object().SetShown(false);
  }
}

void LineMachine::GenerateLineInfo(const std::array<Vec2, lines::kCells>& anchors) {
  const float reach = linesInfo.lineBoxSize.x / 2;
  for (LineInfo& line : linesInfo.lineInfo) {
    line.lineNumbers = lines::CellsOf(line.LineNumbers);
    if (!line.lineParent) continue;
    line.lineParent->object().SetShown(false);
    std::vector<Vec2> points;
    const bool fromRight = line.lineBoxPosition.x > 0;
    const float side = fromRight ? -1.f : 1.f;
    points.push_back(line.lineBoxPosition + Vec2{side * reach, 0});
    for (int reel = 0; reel < lines::kReels; ++reel) {
      const int cell =
          fromRight ? line.lineNumbers[lines::kReels - 1 - reel] : line.lineNumbers[reel];
      points.push_back(anchors[cell]);
    }
    points.push_back(points.back() + Vec2{side * reach, 0});
    line.lineParent->SetPositions(std::move(points));
    line.lineParent->color = line.thisColor;
    line.lineParent->width = linesInfo.lineWidth;
  }
}

void LineMachine::SetWinEffects(bool on) {
  displayWinningEffects = on;
  effectsTimer = 0;
  SetShown(GotAWinGate, on && totalPayout > 0);
  if (!on) {
    Hide(coinShower);
    HideLines();
  }
}

void LineMachine::WinEffects() {
  if (!displayWinningEffects) return;
  if (userData) {
    const bool counting = userData->fluxCoins != userData->coins;
    if (counting && !IsShown(coinShower)) Show(coinShower);
    if (!counting && IsShown(coinShower)) Hide(coinShower);
  }
  effectsTimer += frameTime();
  if (effectsTimer >= kBlinkPeriod) effectsTimer = 0;
  for (const LineInfo& line : linesInfo.lineInfo) {
    if (line.winner && line.lineParent) {
      line.lineParent->object().SetShown(effectsTimer < kBlinkShown);
    }
  }
}

void LineMachine::DarkenButtons(bool dark) {
  for (const ButtonInfo& button : buttonInfo) {
    if (!button.sprite) continue;
    button.sprite->object().alpha = dark && !KeepsColour(button.functionType) ? kGreyed : 1;
  }
}

void LineMachine::PlaySound(std::size_t entry) const {
  if (entry >= audioInfo.size()) return;
  const std::string& clip = audioInfo[entry].audioClip;
  if (!clip.empty() && platform().audio.HasClip(clip)) QX::QXAudioManager::SoundPlay(game(), clip);
}

void LineMachine::AwardFreeSpins() {
  if (tempScatter < 1) return;
  scattersLeft += std::exchange(tempScatter, 0);
  scatterTimer = kFirstFreeSpinPause;
  PlaySound(kFreeSpinsSound);
}

void LineMachine::EngageScatters() {
  SetText(scatterCountObject, std::to_string(scattersLeft));
  if (!IsShown(scatterObject)) return Show(scatterObject);
  if (SpinRuns()) {
    scatterTimer = kFreeSpinPause;
    return;
  }
  scatterTimer -= frameTime();
  if (scatterTimer >= 0) return;
  Spin(0);
  if (!SpinRuns()) return;  // a free spin is used up only once it has started
  scatterTimer = kFreeSpinPause;
  freeSeries_ = true;
  if (--scattersLeft == 0) Hide(scatterObject);
}

void LineNumberBoxes::OnGui(Gui& gui) {
  if (!machine) return;
  const LinesInfo& info = machine->linesInfo;
  skin.label.text.size = info.lineNumberSize;
  skin.label.text.color = kBlack;
  const Transform toCanvas = machine->object().ToCanvas();
  for (int index = 0; index < std::ssize(info.lineInfo); ++index) {
    const LineInfo& line = info.lineInfo[index];
    const Vec2 at = toCanvas(line.lineBoxPosition);
    const Vec2 corner{at.x + gui.screen.x / 2 - info.lineBoxSize.x / 2,
                      gui.screen.y / 2 - at.y - info.lineBoxSize.y / 2};
    const GuiRect box{corner.x, corner.y, info.lineBoxSize.x, info.lineBoxSize.y};
    gui.color = index < machine->lineCount ? line.thisColor : line.thisColor.WithAlpha(0.35f);
    gui.DrawTexture(box, info.lineBlock);
    gui.color = kWhite;
    gui.Label(box, std::to_string(index + 1));
  }
}
