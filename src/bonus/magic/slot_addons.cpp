#include "bonus/magic/slot_addons.h"

#include <fmt/format.h>

#include "bonus/magic/slow_loder.h"
#include "core/ad_context.h"
#include "core/balance.h"
#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "core/vip_tiers.h"
#include "engine/animation/animator.h"
#include "engine/game.h"

namespace QX {
namespace {

using namespace loading_asset;

// Where each reel stands at rest, in its window.
constexpr std::array<Vec2, 5> kReelHome{{{-370, 0}, {-185, 0}, {0, 0}, {185, 0}, {370, 0}}};
// What hides as each reel comes to rest.
constexpr std::array<int, 5> kReelShadow{kReelShadows + 4, kReelShadows, kReelShadows + 1,
                                         kReelShadows + 2, kReelShadows + 3};
constexpr int kBounceTheme = 1;  // the kit's own look; a machine entered from the lobby has 4

// The staged reveal: the entries that appear at each stage, and the seconds before it.
struct RevealStage {
  double after;
  int first, count;
};
constexpr std::array kRevealStages{RevealStage{0.5, 9, 4}, RevealStage{1, 13, 4},
                                   RevealStage{1.3, 17, 4}, RevealStage{1.8, 21, 3}};

}  // namespace

SlotAddOns::SlotAddOns(SlowLoder& owner) : Feature(owner), magic(owner) {}

void SlotAddOns::Start() {
  store().Set(keys::kOKGameReady, 1);
  store().Set(keys::kStartRunGate, 0);
  GrabCoinsGate = store().Get(keys::kGrabCoinsGate);
  if (GrabCoinsGate != 1) Restart(&SlotAddOns::GrabCoinsFuncStart);
}

StepSequence SlotAddOns::ResetClearAutoCommon() {
  Hide(magic.LoadingAssetsSet[kCurtain]);
  for (const RevealStage& stage : kRevealStages) {
    co_await Seconds{stage.after};
    Show(std::span{magic.LoadingAssetsSet}.subspan(stage.first, stage.count));
  }
  Show(magic.MagicBonusGameAssets[magic_asset::kPanel]);
  Hide(magic.LoadingAssetsSet[kVeil]);
  FindReels();
}

void SlotAddOns::FindReels() {
  for (std::size_t reel = 0; reel < ReelROl.size(); ++reel) {
    ReelROl[reel] = game().scenes().FindByTag(fmt::format("Reeln{}", reel + 1));
  }
}

StepSequence SlotAddOns::CommonReelStopSlower() {
  co_await Seconds{0.3};
  store().Set(keys::kStartRunGate, 1);
  ReelstopBgate.fill(true);
}

StepSequence SlotAddOns::GrabCoinsFuncStart() {
  co_await Seconds{12};
  // Taken meanwhile, here or in the lobby, it is not offered again.
  if (store().Get(keys::kGrabCoinsGate) != 1) Show(GrabFreeCoinsPanel);
}

void SlotAddOns::Frame() {
  currentBalance = store().Get(keys::kMainBalance);
  currentBalanceTwo = store().Get(keys::kCoins);
  VipPoints = store().Get(keys::kVipPoints);
  OfferGift();
  BounceReels();
}

// Until it is taken, here or in the lobby, the gift comes with the low-balance panel and whenever
// the balance runs low.
void SlotAddOns::OfferGift() {
  if (store().Get(keys::kGrabCoinsGate) == 1) return;
  if (IsShown(MOreCoinsPanel) || currentBalanceTwo <= kLowBalance) Show(GrabFreeCoinsPanel);
}

// Each reel bounces once as it comes home; the last one ends the bouncing until the next press.
void SlotAddOns::BounceReels() {
  GamethemeID = store().Get(keys::kGameThemeID);
  StartReelRUngate = store().Get(keys::kStartRunGate);
  if (GamethemeID != kBounceTheme || StartReelRUngate != 1) return;
  constexpr std::size_t kLast = 4;
  for (std::size_t reel = 0; reel <= kLast; ++reel) {
    const Ref<Object>& object = ReelROl[reel];
    if (!object || object->position != kReelHome[reel]) continue;
    Hide(magic.LoadingAssetsSet[kReelShadow[reel]]);
    if (reel == kLast) store().Set(keys::kStartRunGate, 0);
    if (!ReelstopBgate[reel]) continue;
    ReelstopBgate[reel] = false;
    if (reel < kLast) {
      if (const Ref<Animator> bounce = object->Get<Animator>()) bounce->SetEnabled(true);
      SetFlag(object, "StopGate", true);
      continue;
    }
    for (const Ref<Object>& any : ReelROl) {
      if (const Ref<Animator> bounce = any ? any->Get<Animator>() : Ref<Animator>{}) {
        bounce->SetEnabled(false);
      }
    }
  }
}

void SlotAddOns::CollectGrabCoinsFreeFunc() {
  if (store().Get(keys::kGrabCoinsGate) == 1) return Hide(GrabFreeCoinsPanel);
  Hide(MOreCoinsPanel);
  currentBalance = balance::PayGrant(game(), kGift, "free-coins gift");
  store().Set(keys::kGrabCoinsGate, 1);
  Show(magic.MagicBonusGameAssets[magic_asset::kRefreshGate]);
  QXAudioManager::SoundPlay(game(), Clip::Gift);
  Hide(GrabFreeCoinsPanel);
}

void SlotAddOns::VipClassPanelOpenFAKE() {
  NoteAdContext(store(), AdContext::VipDisplay);
  VipPoints = store().Get(keys::kVipPoints);
  const std::size_t tier = VipTierIndex(VipPoints);
  VipTireID = static_cast<int>(tier) + 1;
  VipTireLimit = VipPanelLimit(VipPoints);
  SetText(VipTxtNow, kVipTiers[tier].name);
  if (tier + 1 < kVipTiers.size()) SetText(VipTxtNext, kVipTiers[tier + 1].name);
  SetText(VipTxtBarTwo, fmt::format("{}/{}", VipPoints, VipTireLimit));
  if (VipProgressBarTwo) VipProgressBarTwo->size.x = static_cast<float>(VipBarPercent(VipPoints));
}

}  // namespace QX
