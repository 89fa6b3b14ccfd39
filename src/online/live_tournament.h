#pragma once

#include "engine/widgets/text.h"

class FacebookAndPlayFabManager;

// The live tournament of the main online manager: while the status text reads "Live" it adds every
// spin's win, the VIP power bar's win and every bonus-game win to the player's score, stores and
// sends it, and refreshes the player's rank about every 8 s while the player spins. When the timer
// text reads "00:00:00" it sends the final score and looks the rank up once more. Its objects
// belong to the scene in play; an unbound one counts as hidden.
class LiveTournament : public Feature {
 public:
  explicit LiveTournament(FacebookAndPlayFabManager& manager);

  // The clock's two texts.
  Ref<Text> LiveONTournementTextGate, PassingTimerText;
  Ref<Text> WinAmountfromMain;  // this spin's win in plain digits, or empty
  Ref<Object> GateUpdateScoreLive, MainGateForLiveUpdate;  // shown at every spin
  Ref<Object> LiveWInGate;                                 // the player takes part
  Ref<Object> ViPPowerGateOPen, UpdateGateBonusgAmesNw;    // a VIP or bonus-game win to add
  Ref<Object> RankBoxChangingGate, RankBoxChangingGateTwo, MyRankBoxPass;
  Ref<Object> FakeButtonFrnds, FakeButtonGlobl;  // offered after each score change
  Ref<Object> FinalENdingGAteLIve;               // rank lookups run only while it is shown
  Ref<Object> ResultPackWindow, FLyingCoinsCOllectAnim;
  Ref<Object> MedalsSetPack, AroundFlashMedalsSetPack, AroundFlashMedalsSetPackTwo,
      AroundFlashMedalsSetPackTree;
  Ref<Object> MainFlashRankONe, MainFlashRankTwo, MainFlashRankTree;

  int UPdateScoreLive = 1;  // the amount of the last spin added
  int UPdateScoreLiveVip = 0;
  int bonusRewardCount = 0;       // "BonusWinForLive" as last read
  int TournmentEndFInalGAte = 1;  // 1 while the tournament runs for this manager, 2 once ended
  int LoadingTimerEter = 1;  // 0 for 7 s after an answer that opened the rows around the player
  int UpdateFuncGate = 1;    // 2 while a rank refresh or the final lookup is under way
  int GateReloadingJoinButton = 1;

  void Frame();
  void OverTakeScoreFunc();
  void UpdateMinutsTest();
  void EndingTOurnmntGAteFInal();
  // The rank answer has opened the rows around the player.
  void BlockRefreshes();

  bool IsLive() const;
  bool PeriodIsOver() const;

  // Adds to the score, stopping at the limits of its 32 bits.
  static int AddToScore(int score, long long amount);

 private:
  void AddSpinWin();
  void AddPowerWin();
  // Adds to the score, stores it and sends it.
  void AddScore(long long amount);
  void RefreshRank();
  StepSequence DelayingReUpdate();
  StepSequence updateCoroutineFinalStep();
  StepSequence ResettingGatesForLiveUodate();
  StepSequence LeadersLoadingTimer();
  StepSequence EndingDelayItems();

  FacebookAndPlayFabManager& manager_;
};
