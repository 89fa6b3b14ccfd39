#include "ads/rewarded/offer_rules.h"
#include "ads/rewarded/single_offers.h"
#include "scenes/machine/machine_scene.h"
#include "scenes/videos/video_pieces.h"
#include "scenes/videos/videos.h"
#include "slot/machine_bonus/result_window.h"

namespace scenes {

using namespace videos;

// The kit's animated balance takes up the credit from the refresh gate, so no balance text is
// written here.
void AddMachineVideo(MachineScene& scene) {
  const Ref<RewardsGameplayAds> offer = scene.Add<RewardsGameplayAds>("RewardsGameplayAds");
  const OfferParts parts =
      OfferDialog(scene.layers.popups, {"MachineVideo", "FREE COINS", rewarded::kMachineVideo,
                                        "One short video, and the coins are yours."});
  const Ref<Object>& root = parts.dialog.root;
  parts.watch->OnPress(OPERATION(offer, WatchRewardAdFunc));
  ui::CloseWith(parts.dialog, Hiding(root));
  AddWaitAndNotice(offer, root);
  offer->PurchasedDoneGate = scene.refreshGate;
  offer->paid.Add(Hiding(root));
  FlyCoinsWhenPaid(offer, scene.layers.popups, {0, -40});
  SideButton(
      scene, "Video",
      {.at = place::kVideo, .label = "VIDEO", .icon = "videos/television", .color = ui::kRed})
      ->OnPress(Showing(root));
}

Ref<Object> AddResultVideo(const MachineScene& scene, const ui::DialogParts& window,
                           const Ref<QX::FinalWinResultBufflo>& result,
                           const Ref<Button>& collect) {
  constexpr float kColumn = 215, kOfferY = -140, kButtonY = -250;
  const Ref<RewardAdsForBuffalo> offer = scene.Add<RewardAdsForBuffalo>("RewardAdsForBuffalo");
  offer->PurchaseDoneGate = scene.refreshGate;
  offer->BuffaloPanel = window.root;
  WhenShown(window.root, [offer] { offer->NewResult(); });

  const Ref<Object> column = ui::Group(window.body, "Double", {kColumn, 0});
  // "+" and the amount, which the window writes, meet at the middle of the column.
  ui::Label(column, "+", {{-104, kOfferY}, {60, 0}, ui::Gold(52), Align::Right});
  result->PassingDOubledValueTxt =
      ui::Label(column, "", {{70, kOfferY}, {300, 0}, ui::Gold(52), Align::Left});
  const Ref<Button> watch = WatchButton(column, {0, kButtonY}, {400, 140}, "WATCH");
  watch->OnPress(OPERATION(offer, WatchRewardAdFunc));
  AddWaitAndNotice(offer, window.root);

  // Without a result to double the window has only its collect button, in the middle.
  const Ref<Object> buttons = ui::Group(window.body, "Buttons");
  const Ref<Text> paid =
      ui::Label(buttons, "Already in your balance", {{0, kOfferY}, {380, 0}, ui::Caption(30)});
  // Laid out while the window counts, so the buttons appear where they belong, and together.
  ui::EachFrame(window.root, [offer, column, watch, buttons, paid, collect] {
    const bool doubles = offer->CanDouble();
    column->SetShown(doubles);
    watch->object().SetShown(buttons->shown());
    const float x = doubles ? -kColumn : 0;
    collect->object().position.x = x;
    paid->object().position.x = x;
  });
  return buttons;
}

}  // namespace scenes
