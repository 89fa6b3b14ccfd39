#pragma once

#include "online/mono_singleton.h"
#include "online/online_account.h"

// The second online manager, which serves the all-time board of "Coins": the same logins as the
// main one, a board request, a statistic update and a rank lookup written into the label tagged
// "RankM". It has no tournament, friend request or first-login bonus.
class FacebookAndPlayFabManagerTwo
    : public MonoSingletonTwo<FacebookAndPlayFabManagerTwo, OnlineAccount> {
 public:
  static constexpr std::string_view kName = "FacebookAndPlayFabManagerTwo";

  FacebookAndPlayFabManagerTwo();

  int _entriesONE = 0;  // the last rank answer as read
  int MyRankOriginalPass = 1;
  Ref<Object> passingRanktxt;  // the label tagged "RankM", found at each answer
  std::string passingRanktxtTwo;
  Ref<Object> LogButtonpass, RefreshButtonpass;

  void LogGuestStartFunc() { LoginWithDeviceID(true); }
  // A page of the board; with `friendsOnly`, of the player and the player's friends.
  void GetLeaderboard(const std::string& statisticName, bool friendsOnly, int maxResultsCount,
                      std::function<void(const BoardRows&)> successCallback, int startPosition,
                      std::function<void()> failureCallback = nullptr);
  void StartCloudHelloWorld();
  void OnCloudHelloWorld(const std::string& messageValue);

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnOwnName() override { ShowLogin(); }

 private:
  void ShowLogin();
};
