#pragma once

#include "engine/widgets/audio_source.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

// The lobby's free coins. A pop-up's grant is paid only while that pop-up is shown.
class Grants : public Feature {
 public:
  using Feature::Feature;

  Ref<Text> MainMenubalance, FlyingCOinText;
  Ref<Object> FlyingCoinsPanel;
  Ref<Object> WelcomeObjPack, GrabCoinsPanel, VideoAdsPanel, GiftPane, GiftCoupneObj;
  Ref<Text> giftAnswer;          // on the gift panel: what the last look for a gift found
  Ref<Object> WheelPAckOPen;     // the prize wheel's panel
  Ref<Component> wheel;          // which owes a prize while it is Busy
  Ref<AudioSource> audioSource;  // the hub's own
  std::string CoinSound;

  void Start();
  void Update();
  // Pays, and lets the coins fly with `caption`, or with the amount.
  void Pay(double amount, std::string_view reason, const std::string& caption = "");
  // Pays and hides the offer; false when it was not shown.
  bool Collect(const Ref<Object>& offer, double amount, std::string_view reason);
  // The same for a grant added to each balance key on its own, shown with two decimals and the
  // coin sound.
  bool CollectEach(const Ref<Object>& offer, double amount, std::string_view reason);
  void CollectWelcome();
  void CollectFreeCoins();
  void OpenGift();
  void ClaimGift();
  StepSequence getTimeTwo();
  // While the gift panel's look for a gift waits for its answer.
  bool askingForGift() const { return askingForGift_; }
  StepSequence UPdateMainBalnceFUnc();
  StepSequence FlyingCoinsEndingFunc();

 private:
  void ShowGift();
  // Closes the wheel's panel, unless a turn is still to pay.
  void HideWheel();
  StepSequence WheelStartATFirstDayFUnc();
  void FlyCoins();
  StepSequence DealAtStartFUnc();

  bool gateFetched_ = false;
  bool askingForGift_ = false;
};

// Ready once in each hour of the game's running time.
class HourlyBonus : public Feature {
 public:
  using Feature::Feature;

  Ref<Slider> HourBonusFillBar;
  Ref<Object> CoinsAlertImg;
  Ref<Object> readySet, waitingSet;

  void Start();
  void Update();
  void Collect(Grants& grants);

 private:
  StepSequence getTime();
  StepSequence HourBonusBarActionFunc(int minutes);
};
