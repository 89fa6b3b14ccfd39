#pragma once

#include <array>

#include "bonus/magic/magic_pick.h"
#include "bonus/magic/slot_addons.h"

namespace QX {

// Entries of MagicBonusGameAssets.
namespace magic_asset {
enum Index {
  kPanel,        // the trigger icons and the bar, once the machine's face is revealed
  kPickMarkers,  // four
  kTriggerFlash = 5,
  kProgressBar = 7,
  kTriggerIcons,  // three
  kPickFrame = 11,
  kGrandSymbols,  // four of each, by pick
  kMajorSymbols = 16,
  kMinorSymbols = 20,
  kCashSymbols = 24,
  kSpinWin = 28,
  kCountGlow,
  kResultPage,
  kResultGlow,
  kRefreshGate,
  kJackpotBanner,
  kOverlay,
  kWinBanner = 36,
  kCount
};
}  // namespace magic_asset

// Entries of TextPrizeSet after the four labels of the cash picks.
inline constexpr int kCountingWin = 4, kTotalText = 5, kSpinWinText = 6;

// Entries of LoadingAssetsSet.
namespace loading_asset {
enum Index {
  kVeil = 7,  // lifted as the machine's face is revealed
  kCurtain,
  kFirstStage,        // 9 to 23 appear in four stages
  kReelShadows = 24,  // reels 2 to 5; reel 1's is the last entry
  kBackdrop = 31,
  kCount
};
}  // namespace loading_asset

// The magic pick bonus, and the machine's add-ons that live beside it.
class SlowLoder : public Component {
 public:
  MagicPick bonus{*this};
  SlotAddOns addons{*this};

  // The bonus runs only where this is 1; the machine's file decides.
  int LockOldBonusGM = 0;

  std::array<Ref<Object>, loading_asset::kCount> LoadingAssetsSet;
  std::array<Ref<Object>, magic_asset::kCount> MagicBonusGameAssets;
  std::array<Ref<Text>, 7> TextPrizeSet;
  std::array<Ref<Object>, 22> ThemeTwoBonusSet;  // entry 21 celebrates the Grand
  Ref<Object> BonusTournmntGate;
  Ref<Object> BonusIntoPanel;

  // Bound to the spin press.
  void MagicBonusTriggerFunc() { bonus.MagicBonusTriggerFunc(); }
  // Bound to controls.
  void ResultPageCLosePublicFunc() { bonus.ResultPageCLosePublicFunc(); }
  void CLoseBonusIntroPanelFunc() { Hide(BonusIntoPanel); }
  void startLoadingFunc() { addons.startLoadingFunc(); }
  void CollectGrabCoinsFreeFunc() { addons.CollectGrabCoinsFreeFunc(); }
  void CLoseGrabCOinsPanel() { addons.CLoseGrabCOinsPanel(); }
  void VipClassPanelOpenFAKE() { addons.VipClassPanelOpenFAKE(); }

  bool Busy() const override { return bonus.Busy(); }

 protected:
  void OnStart() override;
  void OnFrame() override { addons.Frame(); }
};

}  // namespace QX
