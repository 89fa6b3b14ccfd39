#pragma once

#include "core/vip_tiers.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

// The lobby's first run and day pop-ups, its labels, its VIP badge and the back key.
class mainmenuScore : public Component {
 public:
  Ref<Text> pasingMainBalnce, pasingMainLevel;
  Ref<Object> WelcomeBonPack, DailyBonusPack, DailyBonusPackTwo;
  Ref<Object> QuitAppImg;  // while it is shown the back key quits
  // Tells what the launch paid for a bonus that a kill or a close cut off.
  Ref<Object> BonusFromLastTimePack;
  Ref<Text> bonusFromLastTimeText;

  void CloseBonusFromLastTime();
  Ref<Image> VipMainButtonImg;
  std::array<const Sprite*, kVipTiers.size()> vipImgFront{};

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnQuit() override;

 private:
  void OfferDayBonus();
  void TellBonusFromLastTime();
  StepSequence AskToQuit();
};

// A window that pays a few coins for a short wait.
class openBuyCoins : public Component {
 public:
  Ref<Object> passingCoinsTransWindo;

  void OPenWinds();
  bool Busy() const override { return IsShown(passingCoinsTransWindo); }

 private:
  StepSequence PayAfterWait();
};
