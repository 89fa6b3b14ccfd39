#include "scenes/shell/lobby.h"

#include "core/keys.h"
#include "core/number_text.h"
#include "core/player/user_data.h"
#include "scenes/shell/prize_wheel.h"
#include "scenes/shell/shell_scenes.h"
#include "scenes/videos/videos.h"
#include "shell/system/internet_check.h"
#include "shell/system/scene_utilities.h"

namespace scenes {
namespace {

using namespace ui;

constexpr float kDockHeight = 232, kDockY = -846;

// The level bonus for a level reached in a machine, with the way to the next level: the bar and
// the experience of the display copy.
Ref<Object> LevelBonusPanel(Parent root, UserDataTwo& shown) {
  const DialogParts panel = Dialog(root, "LevelBonus", {.size = {860, 900}, .title = "LEVEL UP!"});
  Rays(panel.body, {.at = {0, 190}, .size = 520});
  Animate(Picture(panel.body, "ui/star", {.at = {0, 190}, .size = 280}),
          motion::Pulse(0.06f, 1.2f));
  SoundOnShow(panel.root, "ui/reward");
  Label(panel.body, "+" + AmountText(kLevelBonusAmount),
        {.at = {0, -20}, .box = {760, 0}, .style = Gold(84)});
  Label(panel.body, "A level bonus for your new level", {.at = {0, -100}, .style = Caption(42)});
  constexpr float kBar = 560;
  Plate(panel.body, "Next", {.at = {0, -190}, .size = {kBar + 16, 58}, .radius = kRound, .rim = 5});
  shown.expBar = Group(panel.body, "Experience", {-kBar / 2, -190});
  Plate(shown.expBar, "Fill", {{kBar / 2, 0}, {kBar, 42}, kBlue, kRound, 0, true});
  shown.expText =
      Label(panel.body, "", {.at = {0, -190}, .box = {kBar - 40, 36}, .style = Caption(30)});
  PushButton(panel.body, "Ok", {.at = {0, -330}, .label = "GREAT!"})->OnPress(Hiding(panel.root));
  return panel.root;
}

void TopRow(const LobbyScene& lobby) {
  const Ref<MenuButtons>& hub = lobby.hub;
  const Ref<Object> bar = TopBar(lobby.root);
  const Ref<Text> balance = BalanceMeter(bar);
  const LevelParts level = LevelMeter(bar);
  hub->grants.MainMenubalance = lobby.status->pasingMainBalnce = balance;
  lobby.status->pasingMainLevel = level.level;
  // The display copy comes first, so that a level reached in a machine gets its panel here.
  const auto shown = Group(lobby.root, "UserDataTwo")->Add<UserDataTwo>();
  shown->levelText = level.level;
  shown->LevelUpBpnusSets = LevelBonusPanel(lobby.root, *shown);
  const auto player = Group(lobby.root, "UserData")->Add<UserData>();
  player->coinText = balance;
  level.fill->scale.x = static_cast<float>(
      std::clamp(lobby.root->game().store().Get(keys::kLevelUpBarValue) / 5000, 0.0, 1.0));

  RoundButton(bar, "Coins", {.at = kBalancePlus, .size = 92, .icon = "ui/plus"})
      ->OnPress(OPERATION(hub, OpenCoinsPanel));
  BarButton(bar, "Settings", kTopRightSlot, "ui/gear")->OnPress(OPERATION(hub, OpenSettingsPanel));
  const auto mute = BarButton(bar, "Mute", kTopLeftSlot, "lobby/icons/speaker-high-volume");
  const auto unmute = BarButton(bar, "Unmute", kTopLeftSlot, "lobby/icons/muted-speaker");
  mute->OnPress(OPERATION(hub, SoundsOnFunc));
  unmute->OnPress(OPERATION(hub, SoundsOffFunc));
  hub->SoundsOnButn = mute;
  hub->SoundsOffButn = unmute;
}

void HourlyButton(const Ref<MenuButtons>& hub, Parent dock) {
  constexpr Vec2 kAt{0, kDockY - 4}, kSize{340, 156};
  HourlyBonus& hourly = hub->hourly;
  hourly.waitingSet = Plate(dock, "Waiting", {.at = kAt, .size = kSize});
  Label(hourly.waitingSet, "HOURLY BONUS", {.at = {0, 12}, .box = {300, 0}, .style = Gold(40)});
  hourly.HourBonusFillBar = Bar(hourly.waitingSet, "Bar", {.at = {0, -40}, .size = {290, 44}});
  const auto collect =
      PushButton(dock, "Collect", {.at = kAt, .size = kSize, .label = "COLLECT", .beckons = true});
  collect->OnPress(OPERATION(hub, CollectingHourBonusFUnc));
  hourly.readySet = collect;
  const Ref<Object> bag = Picture(dock, "ui/money-bag", {.at = {0, kDockY + 112}, .size = 160});
  Animate(bag, motion::Sway(5, 2.4f));
  hourly.CoinsAlertImg = Sparkles(bag, {0, 0}, {170, 150}, 5);
}

void Dock(const LobbyScene& lobby, const Ref<SpinWheelMain>& wheel, Parent dock) {
  const Ref<MenuButtons>& hub = lobby.hub;
  const auto icon = [&](const char* label, float x, const std::string& picture) {
    return IconButton(dock, label,
                      {.at = {x, kDockY}, .size = 130, .label = label, .icon = picture});
  };
  icon("WHEEL", -445, "ui/ferris-wheel")->OnPress(OPERATION(wheel, OpenWheelFunc));
  icon("DAILY", -272, "lobby/icons/spiral-calendar")->OnPress(OPERATION(hub, RewardsPanelOn));
  icon("GIFT", 272, "ui/wrapped-gift")->OnPress(OPERATION(hub, OpenGiftPanel));
  const auto vip = icon("VIP", 445, TierBadge(0));
  vip->OnPress(OPERATION(hub, VipImageChangeButnOne));
  lobby.status->VipMainButtonImg = FaceOf(vip)->GetInChildren<Image>();
  for (std::size_t tier = 0; tier < kVipTiers.size(); ++tier) {
    lobby.status->vipImgFront[tier] = dock->game().sprite(TierBadge(tier));
  }
  HourlyButton(hub, dock);
}

void Overlays(const LobbyScene& lobby) {
  Grants& grants = lobby.hub->grants;
  grants.FlyingCoinsPanel = FlyingCoins(lobby.root, "FlyingCoins", {0, -100}, kBalanceCoin);
  grants.FlyingCOinText = Label(grants.FlyingCoinsPanel, "", {.at = {0, 720}, .style = Gold(96)});
  Animate(grants.FlyingCOinText, motion::PopIn());

  const Ref<Object> quit =
      Plate(lobby.root, "QuitHint", {.at = {0, -560}, .size = {760, 120}, .radius = kRound});
  Label(quit, "Press back again to quit", {.box = {680, 0}});
  quit->floats = true;
  Hide(quit);
  lobby.status->QuitAppImg = quit;

  // One loading screen for each kind of way out: the machines, the VIP club, the rest.
  MachineEntry& entry = lobby.hub->entry;
  const LoadingParts loading = LoadingScreen(lobby.root, "Loading");
  entry.loadingpackget = loading.root;
  entry.loadingProgbar = loading.bar;
  const LoadingParts machine = LoadingScreen(lobby.root, "LoadingMachine");
  machine.caption->SetText("Warming up the reels...");
  entry.loadingpackgetTwo = machine.root;
  entry.loadingProgbarTwo = machine.bar;
  const LoadingParts club = LoadingScreen(lobby.root, "LoadingClub");
  club.caption->SetText("Opening the VIP club...");
  entry.passingLoadingSet = club.root;
  entry.clubProgress = club.bar;
}

// A hint over the dock that goes by itself; the list scrolls under the bars, which stay.
void Greeting(const Ref<Object>& root, const Ref<ScrollView>& tiles, const Ref<Object>& dock) {
  const Ref<Object> hint =
      Plate(root, "Greeting", {.at = {0, kDockY + 250}, .size = {700, 96}, .radius = kRound});
  hint->pin = Edge::Bottom;
  Label(hint, "Tap a machine to play!", {.box = {640, 0}, .style = Heading(46)});
  Animate(hint, motion::PopIn() + motion::Bob(8, 1.6f));
  hint->Add<DelayDestroy>()->delay = 6;
  const auto layout = root->Add<CanStay>();
  layout->canvasToKeep = dock;
  layout->canvasNotToKeep = tiles;
}

}  // namespace

void ShowWhile(const Ref<Object>& object, std::function<bool()> condition) {
  EachFrame(object->parent(),
            [object, condition = std::move(condition)] { object->SetShown(condition()); });
}

void BuildLobby(const Ref<Object>& root) {
  Backdrop(root);
  Music(root, "music/lobby");
  Group(root, "Watchdog")->Add<INternetCHeck>();
  const Ref<Object> logic = Group(root, "Lobby");
  const LobbyScene lobby{.root = root,
                         .hub = logic->Add<MenuButtons>(),
                         .status = logic->Add<mainmenuScore>(),
                         .timedCoins = logic->Add<openBuyCoins>()};
  lobby.hub->grants.audioSource = logic->Add<AudioSource>();
  lobby.hub->grants.CoinSound = "ui/coins";
  const Ref<ScrollView> tiles = Scroller(root, "Machines", {0, (kDockHeight - kTopBarHeight) / 2},
                                         kCanvas - Vec2{0, kDockHeight + kTopBarHeight}, true);
  const Ref<Object> logo = BuildTiles(lobby, tiles);
  TopRow(lobby);
  const Ref<Object> dock = BottomBar(root, kDockHeight);
  const Ref<SpinWheelMain> wheel = BuildPrizeWheel(root);
  lobby.hub->grants.WheelPAckOPen = wheel->WHeelSet;
  lobby.hub->grants.wheel = wheel;
  Dock(lobby, wheel, dock);
  BuildGrantPanels(lobby);
  BuildDailyReward(lobby, wheel->WheelGatePass);
  BuildVipPanels(lobby);
  // The display copy's VIP bar is the VIP panel's, which shows the points toward the next class.
  root->GetInChildren<UserDataTwo>()->VipProgressBar = lobby.hub->vip.VipProgressBar;
  BuildSettingsPanels(lobby);
  BuildLobbyVideos(lobby, logo);
  Overlays(lobby);
  Greeting(root, tiles, dock);
  const Ref<MenuButtons>& hub = lobby.hub;
  hub->entry.cnvapass = {
      hub->welcomeBonsPack,   hub->dailyBonuspack,        hub->dailyBonuspackTwo,
      hub->grants.GiftPane,   hub->grants.GrabCoinsPanel, hub->SettingsDialogPanelSet,
      hub->CoinsPane,         hub->vip.VipClassPanelOpen, hub->PrivacyPanelPass,
      hub->VersionUpdatePanel};
}

}  // namespace scenes
