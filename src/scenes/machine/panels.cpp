// The machine's own panels: level-up, low balance and rewards.

#include "core/keys.h"
#include "core/vip_tiers.h"
#include "scenes/machine/pieces.h"

namespace scenes {
namespace {

// It opens as a spin starts, so it keeps clear of the reels and closes by itself.
void AddLevelUpPanel(const MachineScene& scene) {
  // AddLevelBar sets levelBar before it calls this function, which uses it at once.
  const auto& bar = scene.levelBar;
  const auto dialog = ui::Dialog(scene.layers.popups, "LevelUp",
                                 {.size = {900, 400}, .title = "LEVEL UP!", .ribbon = ui::kBlue});
  dialog.body->position.y = 500;
  dialog.popup->dim = 0.25f;
  // The rays, the picture, the number and the burst all share this centre. Later ones lie on top,
  // so the number has to come after the star.
  const Vec2 star{-230, -30};
  ui::Rays(dialog.body, {star, 460});
  Animate(ui::Picture(dialog.body, "ui/star", {.at = star, .size = 290}), motion::Sway(5, 1.4f));
  bar->LevelTextLevelUp =
      ui::Label(dialog.body, "", {star - Vec2{0, 8}, {140, 0}, ui::Heading(104)});
  ui::StarBurst(dialog.body, star);
  ui::Label(dialog.body, "You have reached a new level", {{170, 56}, {460, 110}, ui::Body(40)});
  // The timer and the level bar, which gets it below, hold the same root, so either can show or
  // hide the panel.
  scene.timer->LevelUpSet = dialog.root;
  // One handler serves the button, the back action and the timeout, so the panel closes in the
  // same way whichever comes first.
  const auto close = OPERATION(bar, CloseLevelUpPanel);
  ui::PushButton(dialog.body, "Continue", {{170, -90}, {400, 130}, "CONTINUE"})->OnPress(close);
  dialog.popup->back.Add(close);
  const Ref<Animator> stay = dialog.root->Add<Animator>();
  // The state moves nothing and only serves as a clock: when its 4 seconds are over, the panel
  // closes.
  stay->AddState({.name = "Open", .length = 4});
  stay->Ended("Open").Add(close);
  bar->levelUpPanel = dialog.root;
}

// A gift that shakes ever harder until the rewards burst out of it.
Ref<Popup> GiftOpening(const MachineScene& scene) {
  Ref<Popup> popup = ui::BarePopup(scene.layers.popups, "GiftOpening");
  const Ref<Object> gift = ui::Group(popup, "Gift");
  // The length is the bridge's own delay, so the gift has popped away just as the rewards are due.
  // A change to the delay carries the animation with it.
  constexpr float kLength = GateAdGame::kRewardsDelay;
  Animate(gift, motion::After(kLength - 0.2f, motion::PopOut(0.2f)));
  ui::Rays(gift, {.size = 1200});
  ui::Sparkles(gift, {0, 0}, {700, 700}, 14);
  Animate(ui::Picture(gift, "ui/wrapped-gift", {.size = 380}), [](float seconds) {
    // The share runs from 0 to 1 over the delay. It takes the scale from 1 to 1.45 and the swing
    // from 3 degrees to 14, while the shaking quickens. Halfway through, the scale is 1.225 and
    // the swing 8.5 degrees.
    const float share = ease::Linear(seconds / kLength);
    return Pose{.scale = Vec2{1 + 0.45f * share},
                .rotation = (3 + 11 * share) * Direction(seconds * (500 + 400 * share)).y};
  });
  ui::Label(gift, "Unwrapping your rewards", {{0, -420}, {900, 0}, ui::Heading(60)});
  ui::SoundOnShow(popup, "ui/whoosh");
  return popup;
}

Ref<Text> RewardRow(const Ref<Object>& body, float y, std::string_view icon,
                    std::string_view what) {
  const Ref<Object> row = ui::Plate(body, "Reward", {.at = {0, y}, .size = {800, 180}});
  ui::Picture(row, icon, {.at = {-300, 0}, .size = 136});
  ui::Label(row, what, {{80, 48}, {560, 0}, ui::Caption(34)});
  // The amount starts empty and is returned, so that the caller can hand it to the bridge to fill.
  return ui::Label(row, "", {{80, -22}, {560, 0}, ui::Gold(84)});
}

Ref<Object> RewardsPanel(const MachineScene& scene) {
  const auto& bridge = scene.bridge;
  const auto dialog = ui::Dialog(scene.layers.popups, "Rewards",
                                 {.size = {920, 860}, .title = "REWARDS", .icon = "ui/crown"});
  // Reads the opening popup from the bridge, so AddRewards must store it there before it calls
  // this function.
  dialog.popup->stacksOn = bridge->BackgroundEarly;
  dialog.popup->dim = 0;
  const Ref<Text> tier = ui::Label(dialog.body, "", {{0, 290}, {800, 0}, ui::Heading(56)});
  // The tier is looked up on each show, not once while building, so points won since the last
  // visit count.
  WhenShown(dialog.root, [tier] {
    tier->SetText(std::string{VipTierOf(tier->store().Get(keys::kVipPoints)).name} + " VIP");
  });
  // Despite its name, this field belongs to the row for a single time bonus; BonusAmountText
  // belongs to the row for four together.
  bridge->LevelUpBonusAmountText = RewardRow(dialog.body, 130, "ui/alarm-clock", "EACH TIME BONUS");
  bridge->BonusAmountText = RewardRow(dialog.body, -80, "ui/money-bag", "FOUR OF THEM MAKE");
  ui::Label(dialog.body,
            "Collect it below the reels whenever the clock has run down. Every VIP tier pays more.",
            {{0, -290}, {780, 170}, ui::Body(40, ui::kLilac)});
  ui::CloseWith(dialog, OPERATION(bridge, RewarsPanelClose));
  return dialog.root;
}

}  // namespace

void AddLevelBar(MachineScene& scene) {
  const auto bar = scene.levelBar = scene.Add<QX::winFilter>("winFilter");
  // Looks the top bar up by name, so AddTopBar must run before this piece.
  const ui::LevelParts meter = ui::LevelMeter(scene.layers.hud->Child("TopBar"));
  bar->expBar = meter.fill;
  // The bar and the bridge share one text object here, so the level written to it by one can be
  // read by the other. The number the player sees is the meter's, given to the bridge on the next
  // line.
  scene.bridge->PAssingLevelNumber = bar->LevelMainText = ui::SignalText(bar, "KitLevel");
  scene.bridge->LevelNumberNow = meter.level;
  bar->passingWinValue = scene.bridge->WinAmountBetonBoard;
  scene.controller->spinAccepted.Add(OPERATION(bar, LevelUpProgressFUnc));
  AddLevelUpPanel(scene);
}

void AddLowBalancePanel(MachineScene& scene) {
  const auto& controller = scene.controller;
  const auto dialog =
      ui::Dialog(scene.layers.popups, "MoreCoinsNeeded",
                 {.size = {900, 600}, .title = "NEED MORE COINS?", .icon = "ui/money-bag"});
  ui::Label(dialog.body,
            "This bet is more than you have. Lower it, or fetch free coins from the shop.",
            {{0, 70}, {760, 220}, ui::Body(46)});
  // Shared by the Shop button and the dialog's own closing. The button also passes OnButtonShop,
  // so the panel does not stay open over the shop.
  const auto close = OPERATION(controller, CloseNeedMoreCOinsPanel);
  ui::PushButton(dialog.body, "Shop",
                 {.at = {0, -160},
                  .size = {520, 140},
                  .label = "FREE COINS",
                  .icon = "ui/coin",
                  .beckons = true})
      ->OnPress(close, OPERATION(controller, OnButtonShop));
  ui::CloseWith(dialog, close);
  // AddMagicPicks copies this Ref later, so it must be set by the time this piece ends.
  controller->MoreCoinsNeedPanel = dialog.root;
}

void AddRewards(MachineScene& scene) {
  const auto& bridge = scene.bridge;
  const Ref<Button> button = SideButton(
      scene, "Rewards",
      {.at = place::kRewards, .label = "REWARDS", .icon = "ui/wrapped-gift", .color = ui::kTeal});
  button->OnPress(OPERATION(bridge, RewarsPanelOpen));
  // Takes the last slot of the controller's button set, so the set must not be empty, and a slot
  // appended to it would move this button's place.
  scene.controller->MachineButtonSet.back() = button;
  bridge->REwardTExt = ui::Plate(button, "Teaser", {{44, 50}, {44, 44}, ui::kRed, ui::kRound, 3});
  ui::Label(bridge->REwardTExt, "!", {.box = {30, 0}, .style = ui::Heading(32)});
  Animate(bridge->REwardTExt, motion::Pulse(0.15f, 1));

  const Ref<Popup> opening = GiftOpening(scene);
  // Going back during the unwrapping uses the same handler as closing the finished panel, so the
  // bridge handles both in one place.
  opening->back.Add(OPERATION(bridge, RewarsPanelClose));
  // Has to come before the call below, where RewardsPanel stacks itself on this popup.
  bridge->BackgroundEarly = opening;
  bridge->RewardsPanel = RewardsPanel(scene);
}

// The first machine's top-up, announced over the reels while the balance counts up to it, until
// the first spin.
void AddFirstRunGift(MachineScene& scene) {
  // The closing move starts 0.4 seconds before the end, at 3.1, so it finishes exactly at 3.5.
  constexpr float kSeconds = 3.5f;
  const Vec2 at = ReelWindow::kCentre + Vec2{0, 230};  // clear of the time bonus's first tip
  const Ref<Object> gift = scene.settings->firstRunGift =
      ui::HiddenGroup(scene.layers.celebration, "FirstMachineGift", at);
  AnimateOnce(gift, kSeconds,
              motion::PopIn() + motion::After(kSeconds - 0.4f, motion::PopOut(0.4f)));
  // A spin hides the gift early, even when its time is not over.
  scene.controller->spinAccepted.Add(Hiding(gift));
  ui::Rays(gift, {{0, -20}, 700});
  ui::Ribbon(gift, "WELCOME GIFT", {0, 40}, 620, ui::kGreen);
  const Ref<Object> well = ui::Plate(gift, "Amount", {{0, -70}, {620, 120}, ui::kWell, 56, 8});
  scene.settings->firstRunGiftText = ui::Label(well, "", {{0, 6}, {560, 0}, ui::Gold(84)});
  // The coins are shown already while the gift is still hidden, so they become live along with it.
  // Their target is a point on the canvas, and subtracting the gift's position turns it into the
  // gift's own coordinates.
  Show(ui::FlyingCoins(gift, "Coins", {0, 110}, ui::kBalanceCoin - at));
}

}  // namespace scenes
