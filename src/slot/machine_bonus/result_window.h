#pragma once

#include "engine/widgets/text.h"

namespace QX {

// The window that counts a bonus result up, at the controller's BuffaloWindow. It only shows the
// result, which has been paid by the time it opens; its buttons close it.
class FinalWinResultBufflo : public Component {
 public:
  Ref<Text> PassingMutlplyBonusTotalFinal;  // the count
  Ref<Text> PassingDOubledValueTxt;         // twice the result
  Ref<Text> MainBalancetextPass;            // the balance
  Ref<Object> MainWindowpanel;              // what CloseFunc hides
  Ref<Object> ButtonSet1, ButtonSet2;       // shown once the count has ended
  Ref<Object> PurchaseDoneGate;             // the scene's BalanceRefreshGate

  // Called just before the window is shown: the next showing counts up afresh.
  void ChangegateValueGlobl();
  void StartingScoreRollerFunc();
  void UpdateCOinsToMainBalance() { Show(PurchaseDoneGate); }
  void CloseFunc();

  double shown() const { return LooperCount; }
  bool counting() const { return IsRunning(&FinalWinResultBufflo::WinResultMultiplerXXONFInal); }
  // Its count has run to the end since it was last opened.
  bool counted() const { return !RollerFuncGate && !counting(); }

 protected:
  void OnFrame() override;

 private:
  StepSequence WinResultMultiplerXXONFInal();

  bool RollerFuncGate = true;  // a count is due
  double LooperCount = 0;
  double MultiplierWInFInalResultPAss = 0;  // the count's target
};

}  // namespace QX
