#pragma once

#include "engine/widgets/control.h"
#include "online/board_list.h"

class FacebookAndPlayFabManagerTwo;

// The all-time board of "Coins", page by page as the player scrolls, of everyone or of the
// player's friends.
class LeaderboardMenu : public Component {
 public:
  static constexpr std::string_view kLobby = "MainMenu";

  BoardList board{*this};
  Ref<Object> MainLeaderbardPanel;
  Ref<Slider> _filterSlider;  // 0 everyone, 1 friends
  Ref<Object> LogButtonpass, RefreshButtonpass;
  int _maxResultsCount = 20;
  int LoggedDOne = 0;

  void GetLeaderboardOuterFunc() { GetLeaderboard("Coins", false, 0); }
  void MaximizeLeaderbaordFunc() { Show(MainLeaderbardPanel); }
  void MaximizeLeaderCLOSEbaordFunc() { Hide(MainLeaderbardPanel); }
  void OnScrollbarValueChanged(float shareScrolled);
  void OnFilterChanged();
  void Back();
  void Share();
  void GetRankFUnc();

 protected:
  void OnStart() override;

 private:
  void GetLeaderboard(const std::string& statisticName, bool friendsOnly, int startPosition);
  bool Friends() const { return _filterSlider && _filterSlider->value() >= 0.5f; }
  StepSequence FirstPage();
  FacebookAndPlayFabManagerTwo& manager() const;
};

// The profile panel: the player's name and picture, the login, and the way to the boards.
class MainMenu : public Component {
 public:
  static constexpr std::string_view kBoards = "Leaderboard";

  Ref<Text> _nameText;
  Ref<Image> _profileImage;
  const Sprite* _noProfileSprite = nullptr;
  Ref<Object> _postLoginActions;  // shown while logged in
  Ref<Text> _scoreText;           // an amount to post
  Ref<Object> profilePanel;       // the panel itself

  void OpenProfile() { Show(profilePanel); }
  void CloseProfile() { Hide(profilePanel); }

  void LoginWithFacebook();
  void Logout();
  void PostScoreOnPlayFab();
  void SeeLeaderboard();

 protected:
  void OnStart() override;

 private:
  void ShowPicture();
  StepSequence GetUserNameRoutine();
  StepSequence GetUserPictureRoutine();
  StepSequence WaitForPlayFabLogin();
  FacebookAndPlayFabManagerTwo& manager() const;
};
