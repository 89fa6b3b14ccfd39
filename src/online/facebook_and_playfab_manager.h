#pragma once

#include "online/live_tournament.h"
#include "online/mono_singleton.h"
#include "online/online_account.h"

// The main online manager: the login, the statistics "Score" and "Coins", the tournament board
// requests, the rank lookup, the live tournament and the bonus of the first social login. It lives
// across scenes; each scene that shows its objects binds them when it starts.
class FacebookAndPlayFabManager : public MonoSingleton<FacebookAndPlayFabManager, OnlineAccount> {
 public:
  static constexpr std::string_view kName = "FacebookAndPlayFabManager";
  static constexpr double kFirstLoginBonus = 600'000;
  static constexpr int kBoardRows = 25, kRowsAround = 3;

  FacebookAndPlayFabManager();

  Ref<Text> USerIDSettingsPage;   // the backend player id, on the settings page
  Ref<Object> PurchasedDoneGate;  // the scene's balance refresh gate
  Ref<Object> FLyingCoinsCOllectAnim;
  Ref<Text> coinText;  // the balance after the first-login bonus

  // The rank text holds only digits, since the tournament prize reads it back.
  Ref<Text> TournmntTimerTextPositionMy, TournmntTimerTextScoreMy;
  int _entriesONE = 0;          // the rank from the last answer, from 1; 0 before one
  int MyRankOriginalPass = 1;   // where the three rows around the player begin
  int UPdateScoreLiveMain = 0;  // the tournament score

  LiveTournament tournament{*this};

  void LogGuestStartFunc();
  void GetFriendsPlayingThisGame();

  void UpdateStatTwo(const std::string& statisticName, int value,
                     std::function<void()> successCallback = nullptr) {
    UpdateStat(statisticName, value, std::move(successCallback));
  }
  void UpdateStatMain(const std::string& statisticName, int value,
                      std::function<void()> successCallback = nullptr) {
    UpdateStat(statisticName, value, std::move(successCallback));
  }
  // After a spin that won `win`.
  void UpdateMainLeaderbrdScore(double win);
  void UpdateScore() { UpdateStat("Score", UPdateScoreLiveMain); }
  void GetStatistics();
  void OnGetStatistics(const std::vector<Statistic>& statistics);
  // The tournament board; `statisticName`, `maxResultsCount` and `startPosition` are not used.
  void GetLeaderboard(const std::string& statisticName, bool friendsOnly, int maxResultsCount,
                      std::function<void(const BoardRows&)> successCallback, int startPosition,
                      std::function<void()> failureCallback = nullptr);
  void GetLeaderboardCallback();
  void StartCloudHelloWorld();
  void OnCloudHelloWorld(const std::string& messageValue);

  // The tournament's controls.
  void UpdateMinutsTest() { tournament.UpdateMinutsTest(); }
  void EndingTOurnmntGAteFInal() { tournament.EndingTOurnmntGAteFInal(); }

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnOwnPicture() override { SetText(USerIDSettingsPage, PlayFabUserId); }

 private:
  void PayFirstLoginBonus();
  StepSequence FlyingCoinsEndingFunc(double balance);
};

// "12,345", "5.00M" or "12.00B": a tournament score or a board's value, in at most seven
// characters.
std::string ScoreText(long long value);
