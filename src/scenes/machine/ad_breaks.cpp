// The machine's ad breaks: what the scheduler watches, its refresh panel and its promotion banner.

#include "ads/interstitial_ad_scene.h"
#include "core/bonus_flags.h"
#include "scenes/machine/pieces.h"
#include "shell/rewards/spin_wheel.h"
#include "slot/dialogs/departure.h"
#include "slot/dialogs/uisg_splash.h"

namespace scenes {
namespace {

constexpr Vec2 kBannerAt{0, 344}, kBannerSize{1010, 120};  // over the smaller jackpots
constexpr float kPatience = 8;  // seconds that the panel waits for an answer
constexpr std::string_view kPanelText = "Take a short look at another of our machines.";
constexpr std::string_view kNotArrived = "The ad has not arrived yet. Check your connection.";
// Machines shown on the banner, by their lobby mascots.
constexpr std::array kBannerMascots{"lobby/tiles/mascot-15", "lobby/tiles/mascot-19",
                                    "lobby/tiles/mascot-22"};

// An offer that the player lets be goes by itself: a bar along the panel's foot runs down from the
// moment the panel comes on screen.
void AddPatience(const ui::DialogParts& dialog, const PlainOperation& later) {
  constexpr float kWidth = 696;
  const Ref<Object> bar = ui::Group(dialog.body, "Patience", {0, -372});
  ui::Plate(bar, "Track", {.size = {kWidth + 4, 22}, .color = ui::kWell, .radius = 11, .rim = 2});
  const Ref<Object> fill = ui::Group(bar, "Fill");
  ui::Plate(fill, "Left", {.size = {kWidth, 18}, .color = ui::kGold, .radius = 9, .rim = 0});
  const auto waited = std::make_shared<float>(0);  // seconds on screen
  WhenShown(dialog.root, [waited] { *waited = 0; });
  ui::EachFrame(dialog.root, [popup = dialog.popup, fill, waited, later] {
    if (!popup->onScreen()) return;
    *waited += popup->game().frameTime();
    const float left = std::max(0.f, 1 - *waited / kPatience);
    fill->scale.x = std::max(left, 0.001f);
    fill->position.x = -kWidth / 2 * (1 - left);
    if (left <= 0 && later.owner) later.function();
  });
}

// Beyond its turn among the pop-ups, an ad break waits for the machine to come to rest, so that it
// never cuts into a spin, a win being counted or a bonus.
void FollowWhenAtRest(const MachineScene& scene, const Ref<Object>& due, const Ref<Object>& panel) {
  ui::EachFrame(scene.layers.logic, [&game = scene.game(), cover = scene.bonusCover, due, panel] {
    if (!IsShown(due)) return Hide(panel);
    const bool atRest = !game.FindBusy() && !IsShown(cover) && !BonusGameRuns(game.store());
    if (atRest && !IsShown(panel)) Show(panel);
  });
}

void AddRefreshPanel(const MachineScene& scene, const Ref<QX::InterstitialAdScene>& breaks) {
  const auto dialog = ui::Dialog(scene.layers.popups, "AdBreak",
                                 {.size = {900, 820},
                                  .title = "A SHORT BREAK",
                                  .icon = "ui/clapper-board",
                                  .ribbon = ui::kBlue});
  ui::Rays(dialog.body, {{0, 150}, 620, ui::kGold.WithAlpha(0.35f)});
  Animate(ui::Picture(dialog.body, scene.machine.Art("emblem"), {.at = {0, 150}, .size = 300}),
          motion::Bob(12, 1.8f));
  const Ref<Text> line =
      ui::Label(dialog.body, kPanelText, {{0, -70}, {760, 120}, ui::Body(42, ui::kLilac)});
  WhenShown(dialog.root, [line] { line->SetText(kPanelText); });
  const Ref<Button> watch = ui::PushButton(
      dialog.body, "Watch", {{170, -260}, {360, 136}, "WATCH", "ui/play", ui::kGreen, 38, true});
  // The scheduler shows and hides the signal; the panel follows it once the machine is at rest.
  const Ref<Object> due = ui::Signal(scene.layers.logic, "AdBreakDue");
  const auto later = Hiding(due);
  // An ad that has not come yet may be left to show itself as soon as it does: the scheduler then
  // keeps asking for it.
  const Ref<Button> whenReady = ui::PushButton(
      dialog.body, "WhenReady", {{170, -260}, {360, 136}, "WHEN READY", "ui/play", ui::kBlue, 34});
  whenReady->OnPress(OPERATION(breaks, GameOver), later);
  WhenShown(dialog.root, [watch, whenReady] {
    Show(Ref<Object>{watch});
    Hide(Ref<Object>{whenReady});
  });
  // The ad covers everything at once when it has come; otherwise the panel says why.
  watch->OnPress(OPERATION(breaks, DoneAdLoadButtonFunc),
                 Listener(breaks, [line, breaks, watch, whenReady] {
                   const AdsClient* client = breaks->platform().ads;
                   if (client && client->Showing()) return;
                   line->SetText(kNotArrived);
                   Hide(Ref<Object>{watch});
                   Show(Ref<Object>{whenReady});
                 }));
  ui::PushButton(dialog.body, "Later", {{-200, -260}, {300, 136}, "LATER", "", ui::kViolet})
      ->OnPress(later);
  dialog.popup->back.Add(later);
  AddPatience(dialog, later);
  FollowWhenAtRest(scene, due, dialog.root);
  breaks->passingRefreshingPanel = due;
}

void AddPromoBanner(const MachineScene& scene, const Ref<QX::InterstitialAdScene>& breaks) {
  const Ref<Object> banner = ui::HiddenGroup(scene.layers.header, "PromoBanner", kBannerAt);
  Animate(banner, motion::SlideIn({0, 120}, 0.35f));
  ui::Plate(banner, "Plate",
            {.size = kBannerSize, .color = ui::kPanel, .radius = 40, .glossy = true});
  ui::Bulbs(banner, {0, 0}, kBannerSize - 8.f, 30, 3);
  for (int i = 0; i < static_cast<int>(kBannerMascots.size()); ++i) {
    const Ref<Image> mascot =
        ui::Picture(banner, kBannerMascots[i], {.at = {-440.f + 36 * i, 4.f - 4 * i}, .size = 96});
    Animate(Ref<Object>{mascot}, motion::Bob(6, 1.4f, 0.3f * i));
  }
  ui::Label(banner, "MORE MACHINES", {{-125, 28}, {370, 0}, ui::Gold(42)});
  breaks->statusLabel =
      ui::Label(banner, "See what else you can spin", {{-125, -24}, {370, 60}, ui::Body(27)});
  struct Choice {
    const char* name;
    const char* label;
    Color color;
  };
  constexpr std::array<Choice, 3> kChoices{
      {{"Watch", "WATCH", ui::kGreen}, {"Load", "LOAD", ui::kBlue}, {"More", "MORE", ui::kViolet}}};
  std::array<Ref<Button>, 3> buttons;
  for (int i = 0; i < static_cast<int>(kChoices.size()); ++i) {
    const Choice& choice = kChoices[i];
    buttons[i] =
        ui::PushButton(banner, choice.name,
                       {{140.f + 144 * i, 0}, {136, 130}, choice.label, "", choice.color, 30});
  }
  buttons[0]->OnPress(OPERATION(breaks, ShowInterstitial));
  buttons[1]->OnPress(OPERATION(breaks, ReloadAdsFunc));
  buttons[2]->OnPress(OPERATION(breaks, NextScene));
  breaks->PromoBanner = banner;
}

}  // namespace

void AddAdBreaks(MachineScene& scene) {
  const auto breaks = scene.Add<QX::InterstitialAdScene>("InterstitialAdScene");
  breaks->TimerCOunt = scene.timer->text;
  if (const Ref<SpinWheelMain> wheel = scene.layers.popups->GetInChildren<SpinWheelMain>()) {
    breaks->PackWheels = wheel->WHeelSet;
    breaks->WheelWinAMount = wheel->PAssingWINAmount;
    breaks->TokensCount = wheel->PassingChipCount;
  }
  const auto& controller = *scene.controller;
  breaks->MegaWInGAte = controller.WInCommenPackAnimSet[QX::win_anim::kBanner];
  breaks->JackpotGate = controller.celebration.JackpotPanelp;
  breaks->FreespinGate =
      scene.dialogs.splash->passingFiveOfkindanims[QX::UISGSplash::kFreeSpinsWon];
  breaks->ReadyGate = controller.board.ReadyTextArrows;
  breaks->door = [&game = scene.game()](std::function<void()> leave) {
    QX::Departure::Request(game, std::move(leave));
  };
  AddRefreshPanel(scene, breaks);
  AddPromoBanner(scene, breaks);
  // The promotions are always a touch away, beside the logo, besides the banner's MORE.
  SideButton(
      scene, "Promotions",
      {.at = place::kSpare, .label = "PROMOS", .icon = "ui/clapper-board", .color = ui::kBlue})
      ->OnPress(OPERATION(breaks, NextScene));
}

}  // namespace scenes
