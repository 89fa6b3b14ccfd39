#pragma once

#include "engine/engine.h"

// The VIP club's power bar: it fills by itself; once full it holds four powers, and an armed power
// credits the next win shown within 3 s of the following spin press a second time. Also the
// club's entrance and its two panels.
class VipMain : public Component {
 public:
  Ref<Slider> slowDownFillImg;
  Ref<Text> PassingCOuntPowers, PassingWinAmountTxt;
  Ref<Object> PowersReadyStatusPAck, PowerUpDescriptionPack, PowerLightSet, PowerIconMiddle;
  Ref<Object> GotAWinGate, PurchasedDOneGate, ViPPowerGateOPen;
  Ref<Object> EnterBlackAnim, WelcomePack, CurtansPack, StatisticPanel;

  float LoopProgsBr = 0;
  int PowerON = 0;
  int PowerONGate = 0;
  int TimerGatePower = 0;
  int PowersCountNumber = 4;
  bool RunningPowerGate = true;
  int WinDoubleGate = 0;
  float PassingWinAmountflotPass = 0;

  void PowerUpFuncVip();
  void ResetVipPowerBySpinFunc();
  void EnterBtnFunc();
  void OPenStaticPanelFunc() { Show(StatisticPanel); }
  void CloseStaticPanelFunc() { Hide(StatisticPanel); }
  void PowerDescriptionPackFuncOpen() { Show(PowerUpDescriptionPack); }
  void PowerDescriptionPackFuncClose() { Hide(PowerUpDescriptionPack); }

 protected:
  void OnStart() override { Restart(&VipMain::HourBonusBarActionFunc); }
  void OnFrame() override;

 private:
  float Bar() const { return slowDownFillImg ? slowDownFillImg->value() : 0; }
  void SetBar(float value) {
    if (slowDownFillImg) slowDownFillImg->SetValue(value);
  }
  StepSequence HourBonusBarActionFunc();
  StepSequence ResetVipPowerBySpinFuncSLower();
  StepSequence ResetVipPowerBySpinFuncSLowerTwo();
  StepSequence ButnActionSlowerENtr();
  StepSequence OpenStartingStaticFunc();
};
