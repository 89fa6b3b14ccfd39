#pragma once

#include <array>

#include "engine/scene/behaviour.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace QX {

class SlowLoder;

// What the magic bonus's component adds to the machine besides the bonus: the staged reveal of
// the machine's face, a bounce of each reel as it comes to rest, the one-time gift of free coins
// and the VIP class panel.
class SlotAddOns : public Feature {
 public:
  explicit SlotAddOns(SlowLoder& owner);

  static constexpr double kGift = 20'000'000;  // coins
  static constexpr double kLowBalance = 10'000;

  void Start();
  void Frame();
  void startLoadingFunc() { Restart(&SlotAddOns::ResetClearAutoCommon); }
  void RestartReelStopGate() { Restart(&SlotAddOns::CommonReelStopSlower); }
  void CollectGrabCoinsFreeFunc();
  void CLoseGrabCOinsPanel() { Hide(GrabFreeCoinsPanel); }
  void VipClassPanelOpenFAKE();

  std::array<Ref<Object>, 5> ReelROl;  // the reels, found by their tags "Reeln1" to "Reeln5"
  std::array<bool, 5> ReelstopBgate{true, true, true, true, true};  // a bounce is armed
  Ref<Object> GrabFreeCoinsPanel, MOreCoinsPanel;
  Ref<Text> VipTxtNow, VipTxtNext, VipTxtBarTwo;
  Ref<Object> VipProgressBarTwo;  // its width is the bar, out of 100
  int VipTireID = 1, VipTireLimit = 500, VipPoints = 0;
  int StartReelRUngate = 0, GamethemeID = 0, GrabCoinsGate = 0;
  double currentBalance = 0, currentBalanceTwo = 0;

 private:
  StepSequence ResetClearAutoCommon();
  StepSequence CommonReelStopSlower();
  StepSequence GrabCoinsFuncStart();
  void OfferGift();
  void BounceReels();
  void FindReels();

  SlowLoder& magic;
};

}  // namespace QX
