#include "core/number_text.h"
#include "scenes/shell/lobby.h"

namespace scenes {
namespace {

using namespace ui;

struct Offer {
  std::string title;
  std::string_view words;
  std::string_view picture;
  int amount;
};

// A shining picture over an amount, and the button that takes it.
Ref<Button> Prize(Parent parent, const Offer& offer) {
  Rays(parent, {.at = {0, 150}, .size = 600});
  Animate(Picture(parent, offer.picture, {.at = {0, 150}, .size = 320}),
          motion::Pulse(0.05f, 1.6f));
  Sparkles(parent, {0, 150}, {600, 360});
  Label(parent, "+" + AmountText(offer.amount),
        {.at = {0, -90}, .box = {760, 0}, .style = Gold(116)});
  Label(parent, offer.words, {.at = {0, -200}, .box = {780, 100}, .style = Body()});
  return PushButton(parent, "Collect", {.at = {0, -345}, .label = "COLLECT", .beckons = true});
}

DialogParts OfferDialog(Parent root, const Offer& offer, const auto& collect) {
  DialogParts dialog = Dialog(root, offer.title, {.size = {900, 920}, .title = offer.title});
  Prize(dialog.body, offer)->OnPress(collect);
  return dialog;
}

void Gift(const LobbyScene& lobby) {
  const Ref<MenuButtons>& hub = lobby.hub;
  const DialogParts gift = Dialog(lobby.root, "Gift", {.size = {900, 920}, .title = "GIFT"});
  const Ref<Object> none = Group(gift.body, "None");
  const auto asking = [hub] { return hub && hub->grants.askingForGift(); };
  const Ref<Object> idle = Group(none, "Idle");
  ShowWhile(idle, [asking] { return !asking(); });
  Picture(idle, "lobby/icons/hourglass-not-done", {.at = {0, 150}, .size = 280});
  PushButton(idle, "Check", {.at = {0, -345}, .label = "CHECK AGAIN", .color = kViolet})
      ->OnPress(OPERATION(hub, getTimeTwoReload));
  // While it asks, a spinner stands in for the hourglass and the button.
  const Ref<Object> waiting = HiddenGroup(none, "Asking");
  ShowWhile(waiting, asking);
  Spinner(waiting, {0, 150}, 200);
  hub->grants.giftAnswer = Label(none, "", {.at = {0, -120}, .box = {760, 160}, .style = Body(46)});
  const Ref<Object> present = HiddenGroup(gift.body, "Present");
  Prize(present, {"", "A present from us to you.", "ui/wrapped-gift", grant::kGift})
      ->OnPress(OPERATION(hub, ClaimGiftFunc), OPERATION(hub, CloseGiftPanel));
  ShowWhile(none, [present] { return !present->shown(); });
  CloseWith(gift, OPERATION(hub, CloseGiftPanel));
  hub->grants.GiftPane = gift.root;
  hub->grants.GiftCoupneObj = present;
}

void TimedCoins(const LobbyScene& lobby) {
  const Ref<MenuButtons>& hub = lobby.hub;
  const DialogParts coins =
      Dialog(lobby.root, "Coins", {.size = {900, 920}, .title = "FREE COINS"});
  const auto start = Prize(coins.body, {"", kPlayMoneyNote, "ui/alarm-clock", grant::kTimed});
  LabelOf(start)->SetText("WAIT 15 S");
  start->OnPress(OPERATION(hub, CloseCoinsPanel), OPERATION(lobby.timedCoins, OPenWinds));
  CloseWith(coins, OPERATION(hub, CloseCoinsPanel));
  hub->CoinsPane = coins.root;

  const DialogParts mint =
      Dialog(lobby.root, "Mint", {.size = {900, 760}, .title = "MINTING COINS"});
  CoinBurst(mint.body, {0, 40}, 5);
  Animate(Picture(mint.body, "ui/money-bag", {.at = {0, 20}, .size = 340}),
          motion::Pulse(0.07f, 0.8f));
  const Ref<Slider> bar = Bar(mint.body, "Progress", {.at = {0, -260}});
  Animate(bar->fill, [width = bar->fill->size.x](float seconds) {
    const float share = std::min(seconds / grant::kTimedSeconds, 1.f);
    return Pose{.offset = {(share - 1) * width / 2, 0}, .scale = {share, 1}};
  });
  bar->SetValue(1);
  lobby.timedCoins->passingCoinsTransWindo = mint.root;
}

// What the launch paid for a bonus that a kill or a close had cut off.
void BonusFromLastTime(const LobbyScene& lobby) {
  const Ref<mainmenuScore>& status = lobby.status;
  const DialogParts dialog =
      Dialog(lobby.root, "BonusFromLastTime", {.size = {900, 860}, .title = "SAVED FOR YOU"});
  Rays(dialog.body, {.at = {0, 170}, .size = 600});
  Animate(Picture(dialog.body, "ui/trophy", {.at = {0, 170}, .size = 300}),
          motion::Pulse(0.05f, 1.6f));
  Sparkles(dialog.body, {0, 170}, {600, 340});
  status->bonusFromLastTimeText =
      Label(dialog.body, "", {.at = {0, -80}, .box = {780, 150}, .style = Heading(54)});
  Label(dialog.body, "Already in your balance",
        {.at = {0, -200}, .box = {700, 0}, .style = Caption(34)});
  PushButton(dialog.body, "Close", {.at = {0, -320}, .label = "GREAT!", .beckons = true})
      ->OnPress(OPERATION(status, CloseBonusFromLastTime));
  CloseWith(dialog, OPERATION(status, CloseBonusFromLastTime));
  status->BonusFromLastTimePack = dialog.root;
}

}  // namespace

void BuildGrantPanels(const LobbyScene& lobby) {
  const Ref<MenuButtons>& hub = lobby.hub;
  const Ref<Object>& root = lobby.root;
  hub->grants.WelcomeObjPack =
      OfferDialog(root,
                  {"WELCOME!", "A fortune to get you started.", "ui/money-bag", grant::kWelcome},
                  OPERATION(hub, WelcomeBonusFUnc))
          .root;
  hub->welcomeBonsPack = lobby.status->WelcomeBonPack =
      OfferDialog(root,
                  {"FOR LUCK", "And a little extra for your first spins.", "ui/four-leaf-clover",
                   grant::kFirstVisit},
                  OPERATION(hub, CollectedWelcomeBonus))
          .root;
  hub->dailyBonuspack = lobby.status->DailyBonusPack =
      OfferDialog(root,
                  {"WELCOME BACK", "Good to see you again!", "ui/party-popper", grant::kDayOne},
                  OPERATION(hub, CollectedDailyBonusDayOne))
          .root;
  hub->dailyBonuspackTwo = lobby.status->DailyBonusPackTwo =
      OfferDialog(root, {"A NEW DAY", "Thanks for dropping in.", "ui/star", grant::kLaterDay},
                  OPERATION(hub, CollectedDailyBonusDayTwoUp))
          .root;
  const DialogParts rescue = OfferDialog(
      root, {"RUNNING LOW?", "This one is on the house.", "ui/gem-stone", grant::kFreeCoins},
      OPERATION(hub, CollectGrabCoinsFreeFunc));
  CloseWith(rescue, OPERATION(hub, CLoseGrabCOinsPanel));
  hub->grants.GrabCoinsPanel = rescue.root;
  Gift(lobby);
  TimedCoins(lobby);
  BonusFromLastTime(lobby);
}

}  // namespace scenes
