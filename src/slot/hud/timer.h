#pragma once

#include "engine/widgets/control.h"
#include "engine/widgets/text.h"
#include "platform/preference_store.h"

// A machine's time bonus with its tutorial, and its way back to the lobby.
class Timer : public Component {
 public:
  Ref<Text> text;  // the countdown, "31:40", or "READY!"
  Ref<Object> collectbuton;
  Ref<Object> TimeBOnusGAte;  // shown after a collect
  Ref<Text> amountText;       // what that collect paid
  Ref<Object> TutorialAssets;
  Ref<Object> PurchasedDoneGate;  // the balance refresh gate
  Ref<Object> FlyingcoinsSet;
  Ref<Object> LevelUpSet;
  Ref<Object> WInSetActive;  // a win display: under it a collect plays no coins
  Ref<Object> passingLoadingSet;
  Ref<Slider> loadingProgbar;

  void startTimer(double from);
  void CollectedFunc();
  void TutorialAssetsFuncCLose() { Hide(TutorialAssets); }
  void BacktoMenuButton();
  void ChangeScene(const std::string& sceneName);

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void CollectedlevelUpBOnus();
  void StoreTimeLeft();
  StepSequence StartingBalanceFUnc();
  StepSequence updateCoroutine();
  StepSequence RefreshAfterWin();
  StepSequence FlyingCoinsEndingFunc();

  const Key<double>* timeKey_ = nullptr;  // none unless "SelectedLevel" names a slot
  double timeLeft = 1300;                 // seconds
  bool stop = false;                      // ready to collect
};
