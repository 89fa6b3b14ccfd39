/*
 * Gathers the lobby's button handlers in one component and hands most of them on to the four
 * features it owns, for leaving, grants, the hourly bonus and the VIP panel. Handlers that only
 * open or close a panel do so in place. The features share this component's store and scene
 * objects, and the hourly bonus is given the grants when it pays.
 */
#pragma once

#include "shell/lobby/grant_amounts.h"
#include "shell/lobby/grants.h"
#include "shell/lobby/machine_entry.h"
#include "shell/lobby/vip_display.h"

// The lobby's hub: what its buttons are bound to.
class MenuButtons : public Component {
 public:
  // The features receive this component while it is still being built, so their constructors must
  // not touch the members declared below them.
  MachineEntry entry{*this};
  Grants grants{*this};
  HourlyBonus hourly{*this};
  VipDisplay vip{*this};

  // The position in the array selects the starting amount in JackpotRunFunction; a ticker may have
  // several labels or none.
  std::array<std::vector<Ref<Text>>, 10> JackpotAmountTxtSet;  // the labels of each ticker
  Ref<Object> welcomeBonsPack, dailyBonuspack, dailyBonuspackTwo;
  Ref<Object> BackgroundEarly, RewardPanelSet, RewadDailyPanel;
  Ref<Object> SoundsOnButn, SoundsOffButn;
  // OnStart copes without it, but MyListener reads it unchecked and so must be bound only where it
  // is set.
  Ref<Toggle> toggle;
  Ref<Text> checkLabel;
  Ref<Object> SettingsDialogPanelSet, CreditsPack, CoinsPane, PrivacyPanelPass, VersionUpdatePanel;
  Ref<Object> settingsAsstSet, FaceBookPanel;  // the settings page, and the social one

  // The number is a position in kKitMachines and not a machine id: 0 opens id 7 and 3 opens id 14.
  // Reordering that table would change what these buttons open.
  void GoToGameMchnOne() { Enter(0); }
  void GoToGameMchnTwo() { Enter(1); }
  void GoToGameMchnTree() { Enter(2); }
  void GoToGameMchnFour() { Enter(3); }
  void GoToGameMchnFive() { Enter(4); }
  void GoToGameMchnSix() { Enter(5); }
  void GoToGameMchnSeven() { Enter(6); }
  void GoToGameMchnEight() { Enter(7); }
  void GoToGameMchnNine() { Enter(8); }
  void GoToGameMchnTen() { Enter(9); }
  void GoToGameMchnElevenNew() { Enter(10); }
  void GoToGameMchnTwelveNew() { Enter(11); }
  void GoToGameMchnThrteenNew() { Enter(12); }
  // A machine beyond those thirteen, by its id, from `moreMachines`.
  void GoToKitMachine(int id);
  // Searched from the front, so of two entries with the same id the first one counts.
  std::vector<KitMachine> moreMachines;
  // These are positions in kMultiMachines: 0 stands for live machine id 11 and 7 for id 18. They
  // all load the same scene, which tells the machines apart by the stored id, and no balance is
  // checked.
  void GoToGameMchnEleven() { EnterMulti(0); }
  void GoToGameMchnTwelve() { EnterMulti(1); }
  void GoToGameMchnThirteen() { EnterMulti(2); }
  void GoToGameMchnFourteen() { EnterMulti(3); }
  void GoToGameMchnFifteen() { EnterMulti(4); }
  void GoToGameMchnSixteen() { EnterMulti(5); }
  void GoToGameMchnSeventeen() { EnterMulti(6); }
  void GoToGameMchnEighteen() { EnterMulti(7); }
  void VIPOpen() { entry.VIPOpen(); }
  void ToGameOne() { entry.ToGameOne(); }
  // Goes straight to a scene by name; if the game lacks it, the press is logged and the lobby
  // stays.
  void ToGameTree() { entry.ChangeScene(kOlderMachineScene); }
  void ToGameTwo() {}
  void ToGameFour() {}
  void ToGameFive();
  void GoToKitIntro() { entry.ChangeScene("Intro"); }
  void CloseCreditPanel() { Hide(entry.CreditLowpAnel); }

  // The bonus keeps the hour and the gate, while Grants pays and shows the coins.
  void CollectingHourBonusFUnc() { hourly.Collect(grants); }
  void WelcomeBonusFUnc() { grants.CollectWelcome(); }
  // The result can be ignored: CollectEach pays nothing once the pop-up is hidden, so repeated
  // presses do no more.
  void CollectedWelcomeBonus() {
    grants.CollectEach(welcomeBonsPack, grant::kFirstVisit, "first visit");
  }
  void CollectedDailyBonusDayOne() {
    grants.CollectEach(dailyBonuspack, grant::kDayOne, "day one");
  }
  void CollectedDailyBonusDayTwoUp() {
    grants.CollectEach(dailyBonuspackTwo, grant::kLaterDay, "later day");
  }
  void CollectGrabCoinsFreeFunc() { grants.CollectFreeCoins(); }
  // Only hides the panel and leaves its gate unset, so the offer is not used up.
  void CLoseGrabCOinsPanel() { Hide(grants.GrabCoinsPanel); }
  void OpenGiftPanel() { grants.OpenGift(); }
  void CloseGiftPanel() { Hide(grants.GiftPane); }
  void ClaimGiftFunc() { grants.ClaimGift(); }
  // Restarted, so that pressing again begins a new look instead of adding one beside it.
  void getTimeTwoReload() { grants.Restart(&Grants::getTimeTwo); }
  // The balance label is refreshed after 2.2 s, together with another flight of the coins.
  void RunBalanceUPdaterViewFunc() { grants.Restart(&Grants::UPdateMainBalnceFUnc); }
  // Takes the flying coins down 1.6 s from now, without showing them.
  void FinalDailyBonusFuncADding() { grants.Restart(&Grants::FlyingCoinsEndingFunc); }
  void RewardsPanelOn();
  void RewardsPanelOff();
  void DailyBonusCloseFuncNew();

  // Fills in the texts without showing the panel; the two page buttons below are what open it.
  void VipClassPanelOpenFAKE() { vip.FillSummary(); }
  void VipImageChangeButnOne();
  void VipImageChangeButnTwo() { vip.OpenPage(true); }
  void VipIntroPaneOpenAction() { Show(vip.VipInterodaction); }
  void VipIntroPaneCloseAction() { Hide(vip.VipInterodaction); }
  void VIPcloseButtonAction() { Hide(vip.VipClassPanelOpen); }

  // Each is named after the state that its button shows, and switches to the other.
  void SoundsOnFunc() { SetSound(false); }
  void SoundsOffFunc() { SetSound(true); }
  void MyListener();
  void OpenSettingsPanel();
  void CloseSettingsPanel() { Hide(SettingsDialogPanelSet); }
  // This page is a different object from the settings dialog above, and opening it notes no ad
  // context.
  void StartaSettings() { Show(settingsAsstSet); }
  void CloseSettings() { Hide(settingsAsstSet); }
  void FaceBookPanelOpen() { Show(FaceBookPanel); }
  void FaceBookPanelClose() { Hide(FaceBookPanel); }
  // Hides the settings page first, so the two are not up together.
  void FaceBookPanelFromSettings() {
    Hide(settingsAsstSet);
    Show(FaceBookPanel);
  }
  // Asks the social network to invite friends; a guest has none to ask.
  void GetFriendsPlayingThisGame();
  void openCreditsFunc() { Show(CreditsPack); }
  void CloseCreditsFunc() { Hide(CreditsPack); }
  void OpenCoinsPanel();
  void CloseCoinsPanel() { Hide(CoinsPane); }
  void privacyPlolicyFunc() { Show(PrivacyPanelPass); }
  void PrivacyPanelCLose() { Hide(PrivacyPanelPass); }
  void privacyPlolicyWebedFunc();
  void CloseVersionUpdatepanel() { Hide(VersionUpdatePanel); }
  void GoToPlayStoreFunc();

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void Enter(std::size_t machine);
  // Turns the button's position into the live machine id. A position above 7 throws
  // std::out_of_range, as one above 12 does in Enter.
  void EnterMulti(std::size_t machine) { entry.EnterMulti(kMultiMachines.at(machine)); }
  void SetSound(bool on);
  StepSequence JackpotRunFunction();
  StepSequence LateOpenRewardPanel();
  StepSequence versionCheckerFunc();
};
