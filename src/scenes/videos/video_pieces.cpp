/*
 * Builds what the video offers share: the offer dialog with its watch button, the wait panel and
 * no-video notice stacked above it, and the coins that fly on payment. AddWaitAndNotice stores the
 * panels and the notice's text label in the RewardedOffer's own fields, while the coins listen to
 * its `paid` event. OfferDialog only lays things out, so its caller still binds the watch press,
 * the closing and the payment.
 */
#include "scenes/videos/video_pieces.h"

#include "ads/rewarded/offer_rules.h"
#include "core/number_text.h"

namespace scenes::videos {
namespace {

using namespace ui;

// The clapper claps twice a second while the bar fills; the bar is full when the offer's delay is
// over.
Ref<Object> WaitPanel(const Ref<Object>& over) {
  const DialogParts wait = Dialog(over, "VideoWait", {.size = {800, 560}, .title = "ONE MOMENT"});
  wait.popup->dim = 0.45f;
  Rays(wait.body, {.at = {0, 100}, .size = 520});
  Animate(Picture(wait.body, "videos/popcorn", {.at = {-230, 80}, .size = 130}),
          motion::Bob(10, 0.9f));
  Animate(Picture(wait.body, "videos/movie-camera", {.at = {230, 80}, .size = 140}),
          motion::Bob(10, 0.9f, 0.5f));
  // Each half-second loop turns the board to -9 by 0.1 s, brings it back with a bounce by 0.22 s
  // and leaves it still for the remaining 0.28 s.
  Animate(Picture(wait.body, "videos/clapper-board", {.at = {0, 100}, .size = 200}),
          motion::Loop(0.5f, motion::Keyframes({{0, {.rotation = 0}},
                                                {0.1f, {.rotation = -9}, ease::Out},
                                                {0.22f, {.rotation = 0}, ease::Bounce}})));
  Label(wait.body, "Your video is on its way...", {{0, -60}, {700, 0}, Heading(46)});
  const Ref<Slider> bar = Bar(wait.body, "Progress", {.at = {0, -170}, .size = {620, 54}});
  // The fill shrinks about its centre, so it is also moved left to keep its left edge in place.
  // With a fill 600 wide, half the delay gives a share of 0.5, a shift of -150 and a left edge
  // still at -300. Past the delay the share stays at 1.
  Animate(bar->fill, [width = bar->fill->size.x](float seconds) {
    const float share = std::min(seconds / static_cast<float>(rewarded::kWatchDelay), 1.f);
    return Pose{.offset = {(share - 1) * width / 2, 0}, .scale = {share, 1}};
  });
  // The slider itself stands at full, and the animation above does the filling.
  bar->SetValue(1);
  return wait.root;
}

}  // namespace

Ref<Button> WatchButton(Parent parent, Vec2 at, Vec2 size, std::string label) {
  return PushButton(
      parent, "Watch",
      {.at = at, .size = size, .label = std::move(label), .icon = "videos/play", .beckons = true});
}

void AddWaitAndNotice(const Ref<RewardedOffer>& offer, const Ref<Object>& over) {
  offer->WaitLoadtxtpass = WaitPanel(over);
  const DialogParts notice = Dialog(over, "NoVideo", {.size = {820, 700}, .title = "NO VIDEO"});
  notice.popup->dim = 0.45f;
  Animate(Picture(notice.body, "videos/television", {.at = {0, 150}, .size = 220}),
          motion::Sway(4, 1.8f));
  Animate(Picture(notice.body, "lobby/icons/satellite-antenna", {.at = {120, 210}, .size = 110}),
          motion::Sway(12, 1.1f));
  offer->noVideoText = Label(notice.body, "", {{0, -50}, {700, 200}, Body(40)});
  // Shared by the OK button and the back action. OK also runs MainReloadFunc, while back only
  // hides the notice.
  const auto dismiss = Hiding(notice.root);
  PushButton(notice.body, "Ok", {.at = {0, -245}, .size = {360, 130}, .label = "OK"})
      ->OnPress(OPERATION(offer, MainReloadFunc), dismiss);
  notice.popup->back.Add(dismiss);
  offer->noVideoNotice = notice.root;
}

void FlyCoinsWhenPaid(const Ref<RewardedOffer>& offer, Parent parent, Vec2 from) {
  const Ref<Object> coins = FlyingCoins(parent, "VideoCoins", from, kBalanceCoin);
  offer->paid.Add(Listener(offer, [coins] { Replay(coins); }));
  // The extra half second keeps the coins from being hidden before their flight is over.
  AnimateOnce(coins, kCoinFlight + 0.5f);  // then hides itself
}

OfferParts OfferDialog(Parent parent, const SingleOffer& offer) {
  OfferParts parts{.dialog = Dialog(parent, offer.name,
                                    {.size = {900, 860},
                                     .title = offer.title,
                                     .icon = "videos/television",
                                     .ribbon = kBlue})};
  const Ref<Object>& body = parts.dialog.body;
  Rays(body, {.at = {0, 160}, .size = 620});
  Sparkles(body, {0, 160}, {620, 300});
  Animate(Picture(body, "ui/money-bag", {.at = {-80, 170}, .size = 230}), motion::Sway(4, 2.2f));
  Animate(Picture(body, "videos/popcorn", {.at = {150, 140}, .size = 170}), motion::Bob(8, 1.4f));
  Label(body, "+" + AmountText(offer.amount), {{0, -40}, {780, 0}, Gold(112)});
  Label(body, offer.words, {{0, -150}, {780, 100}, Body(40)});
  parts.watch = WatchButton(body, {0, -305}, {520, 140}, "WATCH");
  return parts;
}

}  // namespace scenes::videos
