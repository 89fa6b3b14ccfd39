#include "scenes/shell/lobby.h"
#include "shell/rewards/daily_rewards_panel.h"

namespace scenes {
namespace {

using namespace ui;
using namespace Pellwick;

constexpr Vec2 kCellSize{840, 190};
constexpr Vec2 kListAt{0, 90}, kListSize{900, 900};

// A day's row: the day, its picture and its amount; a tick stamped on the picture once claimed,
// clear of the amount, and a halo while due.
ObjectTemplate DayCell() {
  return MakeTemplate("Day", [](Ref<Object> cell) {
    cell->size = kCellSize;
    const Ref<Object> halo = Halo(cell, {0, 0}, kCellSize);
    const auto plate = Plate(cell, "Plate", {.size = kCellSize});
    const Ref<DailyRewardUIMain> day = cell->Add<DailyRewardUIMain>();
    day->availableMark = halo;
    day->imageRewardBackground = plate;
    day->colorClaim = Rgb(0x238a1c);
    day->colorUnclaimed = Rgb(0x2a0e52);
    day->textDay = Label(plate, "", {.at = {-270, 0}, .box = {240, 0}, .style = Heading(50)});
    day->imageReward = Picture(plate, "ui/coin", {.at = {-40, 0}, .size = 150});
    day->textReward = Label(plate, "", {.at = {225, 0}, .box = {320, 0}, .style = Gold(58)});
    day->claimedMark = Picture(plate, "ui/check", {.at = {20, -38}, .size = 96});
  });
}

// What the lobby shows while the panel is on its way.
Ref<Object> Teaser(Parent root) {
  Ref<Object> teaser = BarePopup(root, "DailyTeaser");
  Rays(teaser, {.size = 900});
  Animate(Picture(teaser, "lobby/icons/spiral-calendar", {.size = 380}),
          motion::Sway(9, 0.8f) + motion::Pulse(0.08f, 1.5f));
  Label(teaser, "Counting your days...", {.at = {0, -330}, .style = Gold(64)});
  return teaser;
}

void RewardDialog(const LobbyScene& lobby, DailyRewardsInterfaceMain& panel) {
  const DialogParts paid = Dialog(lobby.root, "Reward", {.size = {900, 880}, .title = "CLAIMED!"});
  Rays(paid.body, {.at = {0, 140}, .size = 560});
  CoinBurst(paid.body, {0, 140});
  SoundOnShow(paid.root, "ui/reward");
  panel.panelReward = paid.root;
  panel.imageReward = Picture(paid.body, "ui/coin", {.at = {0, 140}, .size = 300});
  panel.textReward = Label(paid.body, "", {.at = {0, -90}, .box = {800, 0}, .style = Gold(60)});
  Label(paid.body, "and 2 chips for the prize wheel", {.at = {0, -175}, .style = Caption(42)});
  PushButton(paid.body, "Ok", {.at = {0, -320}, .label = "GREAT!"})
      ->OnPress(Hiding(paid.root), OPERATION(lobby.hub, FinalDailyBonusFuncADding));
}

// Moves the reward clock on: for testing the run of days, and hidden in the game.
void DebugPanel(Parent body, const Ref<DailyRewardsInterfaceMain>& panel) {
  const Ref<Object> debug = Plate(body, "Debug", {.at = {0, 0}, .size = {860, 330}});
  const auto button = [&](const char* label, Vec2 at) {
    return PushButton(debug, label,
                      {.at = at, .size = {400, 130}, .label = label, .color = kViolet});
  };
  button("+1 DAY", {-210, 75})->OnPress(OPERATION(panel, AdvanceDay));
  button("+1 HOUR", {210, 75})->OnPress(OPERATION(panel, AdvanceHour));
  button("RESET", {-210, -75})->OnPress(OPERATION(panel, ResetRewards));
  button("RELOAD", {210, -75})->OnPress(OPERATION(panel, ReloadScene));
  panel->panelDebug = debug;
}

}  // namespace

void BuildDailyReward(const LobbyScene& lobby, const Ref<Object>& chipsAdded) {
  const Ref<MenuButtons>& hub = lobby.hub;
  // The run of days outlives the lobby: a later lobby's copy makes way for it.
  Group(lobby.root, "DailyRewards")->Add<DailyRewardsMain>()->rewards = {
      {"coins", 50'000, "ui/coin"},       {"coins", 75'000, "ui/four-leaf-clover"},
      {"coins", 100'000, "ui/star"},      {"coins", 150'000, "ui/wrapped-gift"},
      {"coins", 250'000, "ui/money-bag"}, {"coins", 400'000, "ui/gem-stone"},
      {"coins", 1'000'000, "ui/crown"}};
  const Ref<Object> holder = Group(lobby.root, "DailyPanel");
  const auto panel = holder->Add<DailyRewardsInterfaceMain>();

  // The panel opens by itself or from the dock.
  const Ref<Object> offered = Signal(holder, "Offered"), asked = Signal(holder, "Asked");
  panel->dailyRewardsPack = hub->RewadDailyPanel = offered;
  hub->RewardPanelSet = asked;
  hub->BackgroundEarly = Teaser(lobby.root);
  const DialogParts days = Dialog(holder, "Days", {.size = {960, 1340}, .title = "DAILY REWARD"});
  days.popup->stacksOn = hub->BackgroundEarly;
  ShowWhile(days.root, [=] { return offered->shown() || asked->shown(); });

  const Ref<ScrollView> list = Scroller(days.body, "Days", kListAt, kListSize);
  panel->scrollRect = list;
  panel->dailyRewardsGroup = list->content;
  panel->dailyRewardPrefab = DayCell();
  panel->textTimeDue = Label(days.body, "Looking up your reward...",
                             {.at = {0, -420}, .box = {860, 0}, .style = Caption(44, kWhite)});
  const auto claim =
      PushButton(days.body, "Claim", {.at = {0, -555}, .label = "CLAIM", .beckons = true});
  claim->OnPress(OPERATION(panel, Claim), OPERATION(hub, RewardsPanelOff), Showing(chipsAdded));
  panel->buttonClaim = claim;
  const auto close =
      PushButton(days.body, "Ok", {.at = {0, -555}, .label = "OK", .color = kViolet});
  close->OnPress(OPERATION(panel, CLosePanelFunc), OPERATION(hub, RewardsPanelOff));
  panel->buttonClose = close;
  const auto welcome =
      IconButton(days.body, "Welcome", {.at = {-385, 560}, .size = 130, .icon = "ui/wrapped-gift"});
  welcome->OnPress(OPERATION(panel, FIrstDayWEclcomeFUnc));
  Sparkles(welcome, {0, 0}, {150, 150}, 4);
  panel->welcomeBtn = welcome;
  DebugPanel(days.body, panel);
  CloseWith(days, OPERATION(hub, DailyBonusCloseFuncNew))->OnPress(OPERATION(hub, RewardsPanelOff));
  days.popup->back.Add(OPERATION(hub, RewardsPanelOff));
  RewardDialog(lobby, *panel);
  panel->claimed.Add(OPERATION(hub, RunBalanceUPdaterViewFunc));
}

}  // namespace scenes
