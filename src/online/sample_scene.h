#pragma once

#include "engine/widgets/control.h"
#include "online/board_list.h"

class FacebookAndPlayFabManager;

// The social and settings panel: the login with the player's name and picture, its dialog, the
// settings with the sound switch and the privacy page, sharing and invitations, and the
// tournament board with its friends and global filter and the rows around the player.
class SampleScene : public Component {
 public:
  Ref<Image> profilePicture;
  Ref<Text> userName, loginButtonText;
  Ref<Object> leaderboardPanel;
  Ref<Slider> filterSlider;  // 0 friends, 1 global
  BoardList board{*this};
  Ref<Object> RankBoxChangingGate, RankBoxChangingGateTwo, MyRankBoxPass, MainGateForLiveUpdate;
  Ref<Object> FakeButtonFrnds, FakeButtonGlobl, MedalsSetPack, FlashesSet;
  Ref<Object> LogGOnButton, LogGOnButtonTwo;
  Ref<Object> PLeaseWaitObjc;
  Ref<Object> LogInFBButn_InGame, ShareButn_InGame;
  Ref<Object> FbDialogPanelSet, ButnCoverFbDialogPanelSet;
  Ref<Object> SettingsDialogPanelSet;
  Ref<Object> SoundsOnButn, SoundsOffButn;
  int maxResultsCount = 25;
  // A player who chose the social login is logged in as the panel starts; the login screen waits
  // for the player to ask.
  bool logsInAtStart = true;

  int UpdateFuncGate = 1;
  int StartingSetUpGate = 1;
  int GuestLogGateONOFf = 0;

  Ref<Object> panelDialog;  // the panel itself, where it opens over a scene

  void OpenPanel();
  void ClosePanel() { Hide(panelDialog); }
  // The filter's two tabs.
  void ShowFriends() { SetFilter(0); }
  void ShowEveryone() { SetFilter(1); }
  void FacebookLogin();
  void OpenFbLogPanelSet();
  void CloseFbLogPanelSet() { Hide(FbDialogPanelSet, ButnCoverFbDialogPanelSet); }
  void OpenSettingsPanel() { Show(SettingsDialogPanelSet); }
  void CloseSettingsPanel() { Hide(SettingsDialogPanelSet); }
  // Each is named after the look that its control shows, and switches to the other.
  void SoundsOnFunc() { SetSound(false); }
  void SoundsOffFunc() { SetSound(true); }
  void privacyPlolicyWebedFunc();
  void OnScrollbarValueChanged(float shareScrolled);
  void OnFilterChanged();
  void OnFilterChangedFakeBUtton();
  void FacebookShare();
  void FacebookInvite();

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void GetLeaderboard(const std::string& statisticName, bool friendsOnly, int startPosition);
  void OnFilterChangedTwo();
  void ShowWholeBoard();
  void SetSound(bool on);
  void SetFilter(float value);
  void LogInOrOut(bool mayLogOut);
  void LoginDone();
  StepSequence OpenToStart();
  StepSequence WaitForPlayFabLoginCoroutine();
  StepSequence WaitForUserNameCoroutine();
  StepSequence WaitForProfilePictureCoroutine();
  StepSequence updateCoroutine();
  bool Friends() const { return filterSlider && filterSlider->value() < 0.5f; }

  // The one of the moment: the watchdog may have replaced the one that the panel started with.
  FacebookAndPlayFabManager& manager() const;

  PictureSprite _defaultFacebookSprite;  // empty: the silhouette
};
