#pragma once

#include "engine/widgets/control.h"
#include "online/board_list.h"

class FacebookAndPlayFabManagerTwo;

// What the two screens of the all-time board of "Coins" share: page after page as the player
// scrolls, of everyone or of the player's friends, from the second online manager.
class AllTimeBoard : public Component {
 public:
  static constexpr std::string_view kLobby = "MainMenu";
  static constexpr std::string_view kStatistic = "Coins";

  BoardList board{*this};
  Ref<Slider> _filterSlider;  // 0 everyone, 1 friends
  int _maxResultsCount = 20;

  // The first page again, added to the rows shown: of the players that the filter shows, so that
  // no stranger's row joins a list of friends.
  void GetLeaderboardOuterFunc() { GetLeaderboard(std::string{kStatistic}, Friends(), 0); }
  void OnScrollbarValueChanged(float shareScrolled);
  void OnFilterChanged();
  void Back();
  void Share();

 protected:
  void OnStart() override;
  FacebookAndPlayFabManagerTwo& manager() const;

 private:
  void GetLeaderboard(const std::string& statisticName, bool friendsOnly, int startPosition);
  bool Friends() const { return _filterSlider && _filterSlider->value() >= 0.5f; }
  StepSequence FirstPage();
};

// The all-time board as a panel over a menu, which the player opens and closes.
class LeaderboardMenu : public AllTimeBoard {
 public:
  Ref<Object> MainLeaderbardPanel;
  Ref<Object> LogButtonpass, RefreshButtonpass;  // shown and hidden at the start unless logged in
  int LoggedDOne = 0;

  void MaximizeLeaderbaordFunc() { Show(MainLeaderbardPanel); }
  void MaximizeLeaderCLOSEbaordFunc() { Hide(MainLeaderbardPanel); }

 protected:
  void OnStart() override;
};

// The all-time board as a screen of its own, with the player's rank, looked up on request, in the
// label tagged "RankM". Others' pictures are fetched from their addresses.
class LeaderboardMenuTwo : public AllTimeBoard {
 public:
  LeaderboardMenuTwo() { board.picturesByAddress = true; }

  void GetRankFUnc();
};
