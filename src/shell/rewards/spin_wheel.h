#pragma once

#include "engine/widgets/text.h"

// The prize wheel: a chip a turn. It turns `disc`, and stays open until its turn has paid.
class SpinWheelMain : public Component {
 public:
  std::vector<int> prize;  // by segment
  std::vector<float (*)(float)> animationCurves;
  Ref<Object> disc;
  Ref<Text> PassingChipCount, PAssingWINAmount, ButtonTextPass, CoinTextMain;
  Ref<Object> ChipOnImg, WHeelSet, FlyCoinsPack;
  Ref<Object> WheelGatePass;  // shown by whoever adds chips

  void OpenWheelFunc();
  void CloseWheelFunc();
  void SpinFUnc();
  bool Busy() const override { return spinning; }

 protected:
  void OnStart() override { ShowChips(); }
  void OnFrame() override;
  virtual void Opened() {}
  // The lobby's wheel takes its flying coins along; a machine's lets them land.
  virtual void Closing() { Hide(FlyCoinsPack); }
  virtual void ChipSpent() {}
  virtual void Paid() {}

 private:
  void ShowChips();
  StepSequence SpinTheWheel(float seconds, float targetAngle, int won);
  StepSequence FlyingCoinsEndingFunc();

  bool spinning = false;
};

namespace QX {

// The wheel inside a machine: it has the kit's sounds, and tells the machine of its prize.
class SpinWheel : public SpinWheelMain {
 public:
  explicit SpinWheel(Ref<Object> refreshGate) : PurchasedDoneGate(std::move(refreshGate)) {}

 private:
  void Opened() override;
  void Closing() override {}
  void ChipSpent() override;
  void Paid() override { Show(PurchasedDoneGate); }

  Ref<Object> PurchasedDoneGate;
};

}  // namespace QX
