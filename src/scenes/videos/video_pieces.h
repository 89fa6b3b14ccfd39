#pragma once

#include "ads/rewarded/rewarded_offer.h"
#include "scenes/kit/kit.h"

// What the video offers show, wherever they stand.
namespace scenes::videos {

// The green button that starts a watch, with the play mark.
Ref<Button> WatchButton(ui::Parent parent, Vec2 at, Vec2 size, std::string label);

// Stacked on the offer's pop-up `over`: the wait from a watch press to the video, which fills the
// offer's delay, and the notice that no video came, which says why.
void AddWaitAndNotice(const Ref<RewardedOffer>& offer, const Ref<Object>& over);

// Coins that fly to the balance each time `offer` has paid.
void FlyCoinsWhenPaid(const Ref<RewardedOffer>& offer, ui::Parent parent, Vec2 from);

// A dialog that offers one video for `amount`, with its watch button not yet bound.
struct SingleOffer {
  std::string name, title;
  double amount = 0;
  std::string_view words;
};
struct OfferParts {
  ui::DialogParts dialog;
  Ref<Button> watch;
};
OfferParts OfferDialog(ui::Parent parent, const SingleOffer& offer);

}  // namespace scenes::videos
