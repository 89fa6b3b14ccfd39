/*
 * Runs what line machines share: input, the bet, the displays, payment and the evaluation of
 * lines. Each frame looks for the player if still missing, then handles input, then updates the
 * win effects. A click passes from Click to Press and on to one action; derived machines supply
 * the spin itself and, through SpinRuns and RefusesControls, say when the controls are closed.
 * Evaluate only writes results into linesInfo; coins move through TakeBet and AddCoins, which
 * enter them in the ledger as well as the player's balance.
 */
#include "linemachines/line_machine.h"

#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "core/ledger.h"
#include "core/number_text.h"
#include "engine/engine.h"

namespace {

using Function = ButtonInfo::FunctionType;

constexpr float kRayLength = 100;
constexpr std::string_view kHall = "Lobby";      // the named machines' list, the machines' way out
constexpr std::string_view kLobby = "MainMenu";  // where the machines of many lines are entered

}  // namespace

void LineMachine::OnWake() {
  // No bonus game of the kit machines runs here; a flag that one left when the player walked out
  // of it would otherwise stay set for good.
  for (const auto& flag :
       {keys::kBonusGameNowLive, keys::kMagicBonusGameOn, keys::kCleoBonusGameON}) {
    store().Set(flag, 0);
  }
  game().Instance<LineMachine>() = this;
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

double LineMachine::BetPerLine() const {
  if (betAmounts.empty()) return 0;
  // An index past the end takes the last amount. The empty list is handled above because size() -
  // 1 would wrap round there.
  return betAmounts[std::clamp<std::size_t>(currentBet, 0, betAmounts.size() - 1)];
}

bool LineMachine::Busy() const { return SpinRuns() || freeSpins.scattersLeft > 0; }

void LineMachine::HandleInput() {
  if (input().pointerWentDown) Click(input().pointer);
  if (input().backPressed) Back();
}

void LineMachine::Click(Vec2 point) {
  // A click that TakeClick claims goes no further; otherwise only the collider that the ray hits
  // is compared with the buttons.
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
      // While free spins are pending EngageScatters starts them itself, so the button does
      // nothing.
      if (freeSpins.scattersLeft == 0) PressSpin([&] { Spin(static_cast<float>(TotalBet())); });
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
      return PressSpin([&] { MaxBet(); });
    case Function::Lobby:
      return Lobby();
    case Function::Settings:
      return;
  }
}

void LineMachine::PressSpin(const std::function<void()>& press) {
  // Compared with the state afterwards, so that a refused press, or one during a running spin,
  // raises nothing. Free spins call Spin directly and do not raise it either.
  const bool spun = SpinRuns();
  press();
  if (!spun && SpinRuns()) spinPressed.Raise();
}

void LineMachine::IncreaseLines() { StepLines(+1); }
void LineMachine::DecreaseLines() { StepLines(-1); }
void LineMachine::IncreaseBet() { StepBet(+1); }
void LineMachine::DecreaseBet() { StepBet(-1); }

void LineMachine::StepLines(int by) {
  if (RefusesControls()) return;
  // Lines count from 1, whereas currentBet is an index from 0.
  lineCount = lines::Wrap(lineCount + by, 1, static_cast<int>(linesInfo.lineInfo.size()));
  RefreshDisplays();
  ShowActiveLines();
}

void LineMachine::StepBet(int by) {
  if (RefusesControls()) return;
  currentBet = lines::Wrap(currentBet + by, 0, maxBet);
  OnBetChanged();
  RefreshDisplays();
}

void LineMachine::PayTable() {
  if (RefusesControls()) return;
  Show(Paytablepack);
  OnPayTable(true);
}

void LineMachine::PayTableClose() {
  // Not guarded by RefusesControls, so an open table can be closed at any time.
  Hide(Paytablepack);
  OnPayTable(false);
}
void LineMachine::CloseNotENoughPanelFunc() { Hide(NotEnoughCoinsPanelSet); }
void LineMachine::CloseFreeSpinsFirstPanel() { Hide(FreeSpinsFirstPanel); }

void LineMachine::Lobby() { Leave(std::string{kHall}); }

void LineMachine::Back() {
  const std::string& from = game().scenes().previous();
  // Only the two entry scenes are honoured; coming from elsewhere leads to the hall.
  Leave(from == kLobby || from == kHall ? from : std::string{kHall});
}

// Leaving would throw the pending free spins away.
void LineMachine::Leave(const std::string& scene) {
  // EngageScatters holds back the next free spin while this panel shows.
  if (freeSpins.scattersLeft > 0) return Show(FreeSpinsFirstPanel);
  if (!RefusesControls()) game().scenes().Load(scene);
}

void LineMachine::RefreshDisplays() {
  for (const DisplayInfo& display : displayInfo) {
    if (!display.textObject) continue;
    switch (display.functionType) {
      case DisplayInfo::FunctionType::LineCount:
        display.textObject->SetText(std::to_string(lineCount));
        break;
      case DisplayInfo::FunctionType::BetAmount:
        display.textObject->SetText(ExactAmountText(BetPerLine()));
        break;
      case DisplayInfo::FunctionType::TotalBet:
        display.textObject->SetText(ExactAmountText(TotalBet()));
        break;
      case DisplayInfo::FunctionType::TotalWin:
        display.textObject->SetText(totalPayout == 0 ? "" : ExactAmountText(totalPayout));
        break;
    }
  }
}

void LineMachine::TakeBet(double deduction) {
  Ledger& ledger = game().Shared<Ledger>();
  // A deduction of 0 still counts the spin and earns experience on the full TotalBet, but the
  // ledger gets no charge. userData must already be found.
  spinEarning = ledger.CountSpin();
  if (deduction > 0) ledger.Charge(deduction, Ledger::kBet, spinEarning);
  userData->AddCoins(-deduction, false, 0);
  userData->AddExperience(TotalBet());
  Show(MainGateForLiveUpdate, GateUpdateScoreLive);
}

void LineMachine::AddCoins(double amount, std::string_view reason, Earning earning) {
  if (amount <= 0 || !userData) return;
  game().Shared<Ledger>().Credit(amount, reason, earning);
  userData->AddCoins(amount, true, BetSpeed());
  // Adds up over successive calls, so the label shows the running total and not the latest win.
  totalPayout += amount;
  SetText(WinAmountfromMain, std::to_string(SaturatedInt(totalPayout)));
}

// Needs faceIcons filled and each line's lineNumbers set by GenerateLineInfo beforehand.
int LineMachine::Evaluate(lines::WildRule rule) {
  HideLines();
  for (int index = 0; index < std::ssize(linesInfo.lineInfo); ++index) {
    LineInfo& line = linesInfo.lineInfo[index];
    line.winningValue = 0;
    line.winner = false;
    line.winningIconIDs.clear();
    // Skipped only after the reset: WinEffects blinks each line marked winner, active or not, so
    // an old win must not survive on an inactive line.
    if (index >= lineCount) continue;
    const lines::LineResult result =
        lines::EvaluateLine(faceIcons, iconInfo, line.lineNumbers, payoutOrder, rule, BetPerLine());
    line.winningValue = result.value;
    line.winner = result.winner;
    line.winningIconIDs = result.rows;
  }
  // Scatters are counted over faceIcons as a whole, independent of the lines played.
  return lines::Count(faceIcons, iconInfo, IconInfo::IconType::Scatter);
}

void LineMachine::PlaySound(std::size_t entry) const {
  // An absent entry, an empty name or an unavailable clip stays silent, so a machine may leave
  // sounds out.
  if (entry >= audioInfo.size()) return;
  const std::string& clip = audioInfo[entry].audioClip;
  if (!clip.empty() && platform().audio.HasClip(clip)) QX::QXAudioManager::SoundPlay(game(), clip);
}
