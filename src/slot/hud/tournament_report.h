#pragma once

#include "engine/widgets/text.h"

// The HUD's side of the live tournament: offers Join, and reports the result when time is up.
// Without a timer text it does nothing.
class TournamentReport : public Feature {
 public:
  using Feature::Feature;

  Ref<Text> PassingTimerText;   // "HH:MM:SS" while a period is counted
  Ref<Text> LIveStateTextPass;  // "Live" while a tournament runs
  Ref<Object> JoinButtonHere;
  Ref<Object> PassingEndingPanelGatehere;  // without it there is no report
  Ref<Text> FinalRankPassingTournmnt, FinalSccorePassingTournmnt;
  Ref<Object> TornamnentEndPanel;
  Ref<Text> ResultFInalRank, ResultFInalScore, ResultFInalBonus;
  Ref<Object> MEdalGoldOne, MedalSIlverTwo, MedalBronzeTree;
  Ref<Object> MainTuorGatesONe, MainTuorGatesTwo, MainTuorGatesTree;  // hidden at the end

  void Start();
  void WatchClock();

 private:
  StepSequence updateCoroutine();
  StepSequence updateCoroutineTWO();
  void OfferJoin(bool offered);
  void ShowRank();

  bool reportScheduled_ = false;
};
