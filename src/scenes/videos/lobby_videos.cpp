/*
 * Builds the lobby's two offers of coins for watching a video: a dialog for one video, and a
 * dialog of packs that also holds a series of several. Each offer is a component on a group of its
 * own under the lobby root, and the dialogs' buttons call its operations. The single offer is
 * handed to the hub, which holds its panel, while the packs get their own round button beside the
 * logo. Both write to the lobby's balance label, and what changes during a series is read from the
 * offer again in each frame.
 */
#include "ads/rewarded/offer_rules.h"
#include "ads/rewarded/single_offers.h"
#include "ads/rewarded/video_packs.h"
#include "core/balance.h"
#include "core/number_text.h"
#include "scenes/shell/lobby.h"
#include "scenes/videos/video_pieces.h"
#include "scenes/videos/videos.h"

namespace scenes {
namespace {

using namespace ui;
using namespace videos;
using rewarded::Pack;

// At the right end of the logo's row, so that it scrolls with the logo and covers no machine.
constexpr Vec2 kVideoButton{455, 22};  // from the logo
constexpr float kCardWidth = 840, kCardHeight = 280;

void SingleVideo(const LobbyScene& lobby) {
  const Ref<RewardsVideoAds> offer = Group(lobby.root, "LobbyVideo")->Add<RewardsVideoAds>();
  const OfferParts parts =
      OfferDialog(lobby.root, {"FreeVideo", "FREE COINS", rewarded::kLobbyVideo,
                               "One short video, and the coins are yours."});
  parts.watch->OnPress(OPERATION(offer, WatchRewardAdFunc));
  // Closing just hides the dialog and tells the offer nothing. A payment hides it too, through the
  // paid event below, so the player need not close it.
  CloseWith(parts.dialog, Hiding(parts.dialog.root));
  AddWaitAndNotice(offer, parts.dialog.root);
  // The hub's own balance label is shared with the offer, so the hub must have its label before
  // this runs.
  offer->MainBalancetxt = lobby.hub->grants.MainMenubalance;
  offer->paid.Add(Hiding(parts.dialog.root));
  FlyCoinsWhenPaid(offer, lobby.root, {0, -40});
  lobby.hub->grants.VideoAdsPanel = parts.dialog.root;
}

// One pack: its picture, what it pays, and its watch button.
Ref<Object> PackCard(Parent body, float y, std::string_view picture, std::string_view pays,
                     std::string_view caption, Color color) {
  // The card is laid out in three parts that must not meet: the picture spans -385 to -215, the
  // text -205 to 125, and the watch button that VideoPacks adds at 270 spans 145 to 395, inside
  // the card's edge at 420. A wider text would run under the button.
  const Ref<Object> card =
      Plate(body, "Pack", {.at = {0, y}, .size = {kCardWidth, kCardHeight}, .color = color});
  Glow(card, {.at = {-300, 0}, .size = 260, .color = kGold.WithAlpha(0.35f)});
  Animate(Picture(card, picture, {.at = {-300, 0}, .size = 170}), motion::Pulse(0.05f, 1.6f));
  Label(card, pays, {{-40, 36}, {330, 0}, Gold(70)});
  Label(card, caption, {{-40, -40}, {330, 60}, Caption(30, kWhite)});
  return card;
}

// Draws a dim mark for each video of the series and a bright one on the same spot, starting at x
// -130 and going 60 to the right each time.
void SeriesPips(const Ref<RewardsVideoAdsFever>& offer, Parent card) {
  for (int video = 1; video <= rewarded::kSeriesVideos; ++video) {
    const Vec2 at{-130 + static_cast<float>(video - 1) * 60, -95};
    Picture(card, "videos/play", {.at = at, .size = 44, .tint = kWhite.WithAlpha(0.3f)});
    const Ref<Object> lit = Picture(card, "videos/play", {.at = at, .size = 44});
    // The bright mark shows for videos before the next one: when number 3 is next, marks 1 and 2
    // are lit. Asking the series in each frame means that no other code has to report progress
    // here.
    EachFrame(card,
              [offer, lit, video] { lit->SetShown(video < offer->series().NextVideoNumber()); });
  }
}

Ref<Object> NextVideoPanel(const Ref<RewardsVideoAdsFever>& offer, Parent over) {
  const DialogParts next =
      Dialog(over, "NextVideo", {.size = {820, 620}, .title = "KEEP WATCHING"});
  next.popup->dim = 0.45f;
  Rays(next.body, {.at = {0, 110}, .size = 480});
  Animate(Picture(next.body, "videos/film-projector", {.at = {0, 120}, .size = 210}),
          motion::Bob(6, 0.7f));
  offer->nextVideoText = Label(next.body, "", {{0, -50}, {700, 0}, Heading(60)});
  // The last pack value is what each video of the series pays, and the series card quotes the same
  // entry.
  Label(next.body, "+" + AmountText(rewarded::kPackValues.back()) + " for each video",
        {{0, -125}, {700, 0}, Caption(36, kWhite)});
  const Ref<Slider> bar = Bar(next.body, "Progress", {.at = {0, -215}, .size = {620, 54}});
  // The bar grows by animation and not by its value. The fill is scaled about its centre, so it is
  // also moved left by half of what it lost: at half time a fill 600 wide is scaled to 300 and
  // moved by -150, which keeps its left edge at -300. The share is capped at 1, so the bar stays
  // full once the delay is over.
  Animate(bar->fill, [width = bar->fill->size.x](float seconds) {
    const float share = std::min(seconds / static_cast<float>(rewarded::kNextVideoDelay), 1.f);
    return Pose{.offset = {(share - 1) * width / 2, 0}, .scale = {share, 1}};
  });
  // The value stays at full, since the animation above scales the fill from its whole width.
  bar->SetValue(1);
  // The player may stop the series here; what it has paid stays paid.
  CloseWith(next, OPERATION(offer, CLoseFuncVideoAdsSerisFunc));
  return next.root;
}

void VideoPacks(const LobbyScene& lobby, const Ref<Object>& logo) {
  const Ref<RewardsVideoAdsFever> offer =
      Group(lobby.root, "VideoPacks")->Add<RewardsVideoAdsFever>();
  const DialogParts packs = Dialog(lobby.root, "Packs",
                                   {.size = {960, 1180},
                                    .title = "VIDEO BONUS",
                                    .icon = "videos/film-projector",
                                    .ribbon = kBlue});
  const Ref<Object>& body = packs.body;
  const Ref<Object> wallet = Plate(body, "Balance", {{0, 440}, {600, 90}, kWell, kRound, 4});
  Picture(wallet, "ui/coin", {.at = {-250, 0}, .size = 70});
  offer->balancetwotxt = Label(wallet, "", {{30, 0}, {460, 0}, Gold(52)});
  // The label is filled from the stored balance in each frame, so it follows a payment without
  // being told and needs no text at the start.
  EachFrame(wallet, [label = offer->balancetwotxt] {
    label->SetText(AmountText(balance::Stored(label->game())));
  });

  // Puts the watch button at the same place on a card and returns it, because the series card
  // needs the button's label again below.
  const auto watch = [&](const Ref<Object>& card, std::string label, auto operation) {
    const Ref<Button> button = WatchButton(card, {270, 0}, {250, 136}, std::move(label));
    button->OnPress(operation);
    return button;
  };
  const std::string small = "+" + AmountText(rewarded::PackValueOf(Pack::Small));
  const std::string large = "+" + AmountText(rewarded::PackValueOf(Pack::Large));
  watch(PackCard(body, 230, "ui/coin", small, "for one video", kPanel), "WATCH",
        OPERATION(offer, WatchRewardAdFuncOne));
  watch(PackCard(body, -70, "ui/money-bag", large, "for one video", kPanel), "WATCH",
        OPERATION(offer, WatchRewardAdFuncTwo));
  // The number of videos is written out in this caption, while the marks are counted from
  // kSeriesVideos and the sum comes from kSeriesTotal. All of them have to agree when the series
  // changes.
  const Ref<Object> series = PackCard(
      body, -380, "ui/gem-stone", "+" + AmountText(rewarded::kSeriesTotal),
      "4 videos in a row, " + AmountText(rewarded::kPackValues.back()) + " each", Rgb(0x7a1e8c));
  const Ref<Text> seriesLabel =
      LabelOf(watch(series, "WATCH", OPERATION(offer, WatchRewardAdFuncTree)));
  SeriesPips(offer, series);
  // A series that stopped for want of a video goes on where it stopped.
  EachFrame(series, [offer, seriesLabel] {
    seriesLabel->SetText(offer->series().MegaAdsActivated ? "GO ON" : "WATCH");
  });
  Ribbon(series, "BEST", {-300, 150}, 220, kRed);

  CloseWith(packs, OPERATION(offer, CLoseFuncVideoAdsSerisFunc));
  AddWaitAndNotice(offer, packs.root);
  offer->MainAdsPanel = packs.root;
  // The panel between two videos is a child of the packs dialog, so the packs have to stay shown
  // while a series runs. Its close button calls the same operation as that of the packs.
  offer->NxtAdLoadPanel = NextVideoPanel(offer, packs.root);
  offer->MainBalancetxt = lobby.hub->grants.MainMenubalance;
  // Hung from the lobby root and not from the dialog, so that the flight of the coins does not
  // hang on the dialog staying open.
  offer->Coinsflyer = FlyingCoins(lobby.root, "PackCoins", {0, 0}, kBalanceCoin);

  // The button becomes a sibling of the logo, because as its child it would take on the logo's
  // reduced scale. Its place is worked out once, so the logo must already stand where it will
  // stay: from (-70, -94), where BuildTiles puts it, the button comes to (385, -72).
  const Ref<Button> button = RoundButton(Ref<Object>{logo->parent()}, "Videos",
                                         {.at = logo->position + kVideoButton,
                                          .size = 136,
                                          .icon = "videos/television",
                                          .color = kRed});
  button->OnPress(OPERATION(offer, OPenFuncVideoAdsSerisFunc));
  const Ref<Object> tag = Plate(button, "Free", {{0, -74}, {130, 46}, kGreen, kRound, 4, true});
  Label(tag, "FREE", {.box = {110, 0}, .style = Heading(32)});
  Animate(tag, motion::Pulse(0.08f, 1.2f));
}

}  // namespace

void BuildLobbyVideos(const LobbyScene& lobby, const Ref<Object>& logo) {
  SingleVideo(lobby);
  VideoPacks(lobby, logo);
}

}  // namespace scenes
