#include "online/live_tournament.h"

#include <limits>

#include "core/keys.h"
#include "core/ledger.h"
#include "core/number_text.h"
#include "core/player/user_data.h"
#include "engine/engine.h"
#include "online/facebook_and_playfab_manager.h"

namespace {

constexpr std::string_view kLive = "Live", kTimeUp = "00:00:00";
constexpr std::string_view kNewPeriodOffered = "You can claim your reward!";
namespace tournament_stage = keys::tournament_stage;
constexpr int kTopThree = 3;

// A plain whole number; anything else, a thousands separator included, counts as 0.
int WinIn(const Ref<Text>& label) {
  if (!label || label->text().empty()) return 0;
  const std::string& text = label->text();
  if (text.find_first_not_of("0123456789") != std::string::npos) return 0;
  return ParseInt(text).value_or(std::numeric_limits<int>::max());
}

}  // namespace

LiveTournament::LiveTournament(FacebookAndPlayFabManager& manager)
    : Feature(manager), manager_(manager) {}

bool LiveTournament::IsLive() const {
  return LiveONTournementTextGate && LiveONTournementTextGate->text() == kLive;
}

// A clock that offers a new period instead of counting one has also seen the last one end, more
// than a day ago.
bool LiveTournament::PeriodIsOver() const {
  if (!PassingTimerText) return false;
  const std::string& clock = PassingTimerText->text();
  return clock == kTimeUp || (clock == kNewPeriodOffered &&
                              store().Get(keys::kTournamentStage) == tournament_stage::kJoined);
}

int LiveTournament::AddToScore(int score, long long amount) {
  constexpr long long kLowest = std::numeric_limits<int>::min(),
                      kHighest = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(score + amount, kLowest, kHighest));
}

void LiveTournament::Frame() {
  // After the end the status still reads "Live" until the report: a bonus win then belongs to no
  // tournament, neither to the one whose final score is sent nor to the next.
  if (IsShown(UpdateGateBonusgAmesNw) && IsLive()) {
    Hide(UpdateGateBonusgAmesNw);
    if (TournmentEndFInalGAte == 1) OverTakeScoreFunc();
  }
  if (manager_._entriesONE < kTopThree + 1) Hide(MyRankBoxPass);
  if (IsShown(ViPPowerGateOPen)) {
    Hide(ViPPowerGateOPen);
    if (IsLive() && TournmentEndFInalGAte == 1) AddPowerWin();
  }
  if (!PassingTimerText) return;
  if (PeriodIsOver() && TournmentEndFInalGAte == 1) {
    TournmentEndFInalGAte = 2;
    if (store().Get(keys::kTournamentStage) == tournament_stage::kJoined) {
      store().Set(keys::kTournamentStage, tournament_stage::kPrizeDue);
    }
    Restart(&LiveTournament::updateCoroutineFinalStep);
    manager_.UpdateScore();
  }
  if (TournmentEndFInalGAte != 1) return;
  // The score is kept in the store, so a spin counts even while the service cannot be reached.
  if (IsShown(LiveWInGate) && IsShown(GateUpdateScoreLive) && IsLive()) AddSpinWin();
  if (manager_.IsLoggedOnPlayFab && LoadingTimerEter == 1) RefreshRank();
}

void LiveTournament::AddSpinWin() {
  UPdateScoreLive = WinIn(WinAmountfromMain);
  bonusRewardCount = store().Get(keys::kBonusWinForLive);
  // In free games the spin's credit is its win times their multiplier. The magic picks' and the
  // chips' wins come by the bonus-win marker, so their spins count only the lines' own win.
  const bool inBonusGame = store().Get(keys::kBonusGameNowLive) == 1;
  AddScore(inBonusGame ? bonusRewardCount : UPdateScoreLive);
  Show(FakeButtonFrnds, FakeButtonGlobl);
  Hide(GateUpdateScoreLive);
}

void LiveTournament::AddPowerWin() {
  UPdateScoreLiveVip = WinIn(WinAmountfromMain);
  AddScore(UPdateScoreLiveVip);
}

void LiveTournament::RefreshRank() {
  if (IsShown(RankBoxChangingGate) && UpdateFuncGate == 1) {
    UpdateFuncGate = 2;
    Show(MyRankBoxPass);
    Restart(&LiveTournament::DelayingReUpdate);
  }
  if (!IsShown(RankBoxChangingGate)) UpdateFuncGate = 1;
  if (IsLive() && IsShown(LiveWInGate) && UpdateFuncGate == 1 && IsShown(MainGateForLiveUpdate)) {
    Show(RankBoxChangingGate);
    Restart(&LiveTournament::ResettingGatesForLiveUodate);
  }
}

void LiveTournament::OverTakeScoreFunc() { AddScore(store().Get(keys::kBonusWinForLive)); }

// Stored at once: the way back to the lobby makes the manager afresh from the stored score, maybe
// before the next spin would have stored it.
void LiveTournament::AddScore(long long amount) {
  int& score = manager_.UPdateScoreLiveMain;
  score = AddToScore(score, amount);
  store().Set(keys::kLiveScoreLoopUpdate, score);
  manager_.UpdateScore();
}

void LiveTournament::BlockRefreshes() {
  Show(RankBoxChangingGateTwo);
  LoadingTimerEter = 0;
  Restart(&LiveTournament::LeadersLoadingTimer);
}

StepSequence LiveTournament::DelayingReUpdate() {
  co_await Seconds{1};
  manager_.StartCloudHelloWorld();
}

StepSequence LiveTournament::updateCoroutineFinalStep() {
  co_await Seconds{1};
  LoadingTimerEter = 1;
  UpdateFuncGate = 2;
  manager_.StartCloudHelloWorld();
  manager_.GetStatistics();
}

StepSequence LiveTournament::ResettingGatesForLiveUodate() {
  co_await Seconds{6};
  Hide(RankBoxChangingGate, RankBoxChangingGateTwo);
  UpdateFuncGate = 1;
  const int rank = manager_._entriesONE;
  SetShown(MainFlashRankONe, rank == 1);
  SetShown(MainFlashRankTwo, rank == 2);
  SetShown(MainFlashRankTree, rank == 3);
  SetShown(std::array{MedalsSetPack, AroundFlashMedalsSetPack, AroundFlashMedalsSetPackTwo,
                      AroundFlashMedalsSetPackTree},
           rank <= kTopThree);
  const Ref<Text>& rankText = manager_.TournmntTimerTextPositionMy;
  if (rankText && rankText->text() == "0" && GateReloadingJoinButton == 1) {
    GateReloadingJoinButton = 2;
    Show(FinalENdingGAteLIve);
  }
}

StepSequence LiveTournament::LeadersLoadingTimer() {
  co_await Seconds{7};
  LoadingTimerEter = 1;
}

StepSequence LiveTournament::EndingDelayItems() {
  co_await Seconds{0.8};
  Hide(FLyingCoinsCOllectAnim);
}

// A new tournament waits until the prize of the last one has been collected, since both read the
// same score.
void LiveTournament::UpdateMinutsTest() {
  if (store().Get(keys::kTournamentStage) == tournament_stage::kPrizeDue) return;
  UPdateScoreLive = 0;
  manager_.UPdateScoreLiveMain = 0;
  TournmentEndFInalGAte = 1;
  LoadingTimerEter = 1;
  UpdateFuncGate = 1;
  GateReloadingJoinButton = 1;
  store().Set(keys::kTournmntReportCloseGate, 0);
  store().Set(keys::kTournamentStage, tournament_stage::kJoined);
  SetText(PassingTimerText, "");  // until the clock counts the new period, from the next frame
  Show(FinalENdingGAteLIve);
  Hide(FLyingCoinsCOllectAnim);
  store().Set(keys::kLiveScoreLoopUpdate, 0);
  // The prize reads the rank text: one left from the last tournament would pay again.
  manager_._entriesONE = 0;
  SetText(manager_.TournmntTimerTextPositionMy, "0");
  manager_.UpdateStatTwo("Score", 0);
}

// Pays the prize once per tournament, however often the report is shown.
void LiveTournament::EndingTOurnmntGAteFInal() {
  Show(FLyingCoinsCOllectAnim);
  Hide(GateUpdateScoreLive, FinalENdingGAteLIve, ResultPackWindow);
  store().Set(keys::kTournmntReportCloseGate, 1);
  Restart(&LiveTournament::EndingDelayItems);
  const Ref<UserData>& player = game().Instance<UserData>();
  if (store().Get(keys::kTournamentStage) != tournament_stage::kPrizeDue || !player) return;
  store().Set(keys::kTournamentStage, tournament_stage::kNone);
  player->CoinsAdderOutCallingFunc();
  game().Shared<Ledger>().Finished(Played::Tournament);
}
