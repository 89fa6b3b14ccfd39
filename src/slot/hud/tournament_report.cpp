#include "slot/hud/tournament_report.h"

#include "core/keys.h"
#include "core/number_text.h"

namespace {

constexpr std::string_view kTimeUp = "00:00:00", kNoTournament = "-- : --";

bool CountsAPeriod(std::string_view clock) {
  return !clock.empty() && clock != kTimeUp && clock.find_first_not_of("0123456789:") == clock.npos;
}

}  // namespace

void TournamentReport::Start() {
  if (PassingTimerText) Run(updateCoroutine());
}

void TournamentReport::WatchClock() {
  if (!PassingEndingPanelGatehere || PassingTimerText->text() != kTimeUp) return;
  if (store().Get(keys::kTournmntReportCloseGate) != 0) return;
  store().Set(keys::kTournmntReportCloseGate, 1);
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
  const int rank = ParseInt(label.text()).value_or(0);
  SetShown(MEdalGoldOne, rank == 1);
  SetShown(MedalSIlverTwo, rank == 2);
  SetShown(MedalBronzeTree, rank == 3);
  SetText(ResultFInalRank, rank == 0 ? "Calculating.." : label.text());
}
