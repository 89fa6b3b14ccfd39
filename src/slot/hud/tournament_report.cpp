/*
 * Follows the tournament clock by its text and presents the result when time is up. WatchClock is
 * meant to be polled and starts the report, which after seven seconds clears the live display,
 * ranks the player and opens the end panel. The stored close gate and reportScheduled_ keep that
 * poll from starting it over and over. Start makes a separate check, after three seconds, of
 * whether to offer Join.
 */
#include "slot/hud/tournament_report.h"

#include "core/keys.h"
#include "core/number_text.h"

namespace {

constexpr std::string_view kTimeUp = "00:00:00", kNoTournament = "-- : --";

// "00:12:30" counts; "-- : --" fails on its dashes and spaces.
bool CountsAPeriod(std::string_view clock) {
  return !clock.empty() && clock != kTimeUp && clock.find_first_not_of("0123456789:") == clock.npos;
}

}  // namespace

void TournamentReport::Start() {
  if (PassingTimerText) Run(updateCoroutine());
}

// A prize that is still due is reported again, in every scene until it is collected: the player
// may have left while the report was on its way.
void TournamentReport::WatchClock() {
  if (!PassingEndingPanelGatehere) return;
  const std::string& clock = PassingTimerText->text();
  if (CountsAPeriod(clock)) reportScheduled_ = false;  // once for each period in a scene
  if (reportScheduled_) return;
  const bool prizeDue = store().Get(keys::kTournamentStage) == keys::tournament_stage::kPrizeDue;
  // With no prize due, a report needs the clock at zero and the stored gate at 0. Setting the gate
  // to 1 below blocks a repeat for as long as it stays set.
  if (!prizeDue && (clock != kTimeUp || store().Get(keys::kTournmntReportCloseGate) != 0)) return;
  store().Set(keys::kTournmntReportCloseGate, 1);
  reportScheduled_ = true;
  Run(updateCoroutineTWO());
}

StepSequence TournamentReport::updateCoroutine() {
  co_await Seconds{3};
  OfferJoin(!CountsAPeriod(PassingTimerText->text()));
}

StepSequence TournamentReport::updateCoroutineTWO() {
  co_await Seconds{7};
  OfferJoin(true);
  SetText(PassingTimerText, kNoTournament);
  Hide(MainTuorGatesONe, MainTuorGatesTwo, MainTuorGatesTree);
  ShowRank();
  // Two for each hundred points: a score of 1,200 gives 1,200 / 100 * 2 = 24.
  const int bonus = store().Get(keys::kLiveScoreLoopUpdate) / 100 * 2;
  SetText(ResultFInalScore, FinalSccorePassingTournmnt->text());
  SetText(ResultFInalBonus, AmountText(bonus));
  Show(TornamnentEndPanel);
}

void TournamentReport::OfferJoin(bool offered) {
  SetShown(JoinButtonHere, offered);
  SetText(LIveStateTextPass, offered ? "" : "Live");
}

void TournamentReport::ShowRank() {
  Text& label = *FinalRankPassingTournmnt;
  if (label.text().empty() || label.text() == " ") label.SetText("0");
  // A text that is no number also counts as 0, which shows no medal and "Calculating..".
  const int rank = ParseInt(label.text()).value_or(0);
  SetShown(MEdalGoldOne, rank == 1);
  SetShown(MedalSIlverTwo, rank == 2);
  SetShown(MedalBronzeTree, rank == 3);
  SetText(ResultFInalRank, rank == 0 ? "Calculating.." : label.text());
}
