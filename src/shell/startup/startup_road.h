#pragma once

#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

// The consent scene: asks once per installation, then leads to the preloader.
class ProvacyLoader : public Component {
 public:
  Ref<Object> PrivacyPanel, GoBackPanel;

  void GoToSceneFunc();
  void DisAgreeButtonFunc() { Show(GoBackPanel); }
  void GobackAndAgreeFunc() { Hide(GoBackPanel); }
  void OpenWebView();
  void ExitFunc();
  void ChangeScene(const std::string& sceneName);

 protected:
  void OnStart() override;

 private:
  StepSequence Proceed();
};

// Resets what every launch resets, then leads to the login screen or the offline screen.
class PreLoadStarting : public Component {
 protected:
  void OnStart() override;

 private:
  StepSequence Proceed();
};

// The login screen.
class StartingGame : public Component {
 public:
  Ref<Slider> loadingProgbar;
  Ref<Text> loadingText;
  Ref<Object> LoadingSet, PLeaseWaitObjc;
  Ref<Object> ContinueButton, ContinueButtonTwo;
  Ref<Text> passingLogOuttext;  // the social panel's login caption

  void GuestLoginFun();
  void GotoMainMenu();
  // With the social login button: the wait indicator, once the first-run lock is on.
  void TestPageLoadingFunc();
  void ChangeScene(const std::string& sceneName);

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  StepSequence OpenToStart();

  int FbLogbuttonLockFirstime = 0;
  StepSequence GetText();
};
