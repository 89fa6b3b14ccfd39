#include "scenes/shell/lobby.h"
#include "shell/rewards/daily_rewards_panel.h"

namespace scenes {
namespace {

using namespace ui;
using namespace Pellwick;

// Three rows of three, of which the last day has the third to itself.
Ref<DailyRewardUIMain> DayCell(Parent body, int index) {
  const bool last = index == 6;
  const int column = last ? 1 : index % 3, row = index / 3;
  const Vec2 at = Vec2{column - 1, -row} * Vec2{290, 310} + Vec2{0, 410};
  const Vec2 size{last ? 850 : 270, 290};
  const Ref<Object> halo = Halo(body, at, size);
  const auto plate = Plate(body, "Day", {.at = at, .size = size});
  Ref<DailyRewardUIMain> cell = plate->object().Add<DailyRewardUIMain>();
  cell->availableMark = halo;
  cell->imageRewardBackground = plate;
  cell->colorClaim = Rgb(0x238a1c);
  cell->colorUnclaimed = Rgb(0x2a0e52);
  cell->textDay = Label(plate, "", {.at = {0, 104}, .box = {240, 0}, .style = Heading(42)});
  cell->imageReward = Picture(plate, "ui/coin", {.at = {0, 2}, .size = 150});
  cell->textReward = Label(plate, "", {.at = {0, -102}, .box = {240, 0}, .style = Gold(50)});
  cell->claimedMark = Picture(plate, "ui/check", {.at = {70, -20}, .size = 110});
  return cell;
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
  PushButton(paid.body, "Ok", {.at = {0, -320}, .label = "GREAT!"})->OnPress(Hiding(paid.root));
}

}  // namespace

void BuildDailyReward(const LobbyScene& lobby, const Ref<Object>& chipsAdded) {
  const Ref<MenuButtons>& hub = lobby.hub;
  const Ref<Object> holder = Group(lobby.root, "DailyRewards");
  holder->Add<DailyRewardsMain>()->rewards = {
      {"coins", 50'000, "ui/coin"},       {"coins", 75'000, "ui/four-leaf-clover"},
      {"coins", 100'000, "ui/star"},      {"coins", 150'000, "ui/wrapped-gift"},
      {"coins", 250'000, "ui/money-bag"}, {"coins", 400'000, "ui/gem-stone"},
      {"coins", 1'000'000, "ui/crown"}};
  const auto panel = holder->Add<DailyRewardsInterfaceMain>();

  // The panel opens by itself or from the dock.
  const Ref<Object> offered = Signal(holder, "Offered"), asked = Signal(holder, "Asked");
  panel->dailyRewardsPack = hub->RewadDailyPanel = offered;
  hub->RewardPanelSet = asked;
  hub->BackgroundEarly = Teaser(lobby.root);
  const DialogParts days = Dialog(holder, "Days", {.size = {960, 1340}, .title = "DAILY REWARD"});
  days.popup->stacksOn = hub->BackgroundEarly;
  ShowWhile(days.root, [=] { return offered->shown() || asked->shown(); });

  for (int i = 0; i < 7; ++i) panel->dailyRewardsUI.push_back(DayCell(days.body, i));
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
  CloseWith(days, OPERATION(hub, DailyBonusCloseFuncNew))->OnPress(OPERATION(hub, RewardsPanelOff));
  days.popup->back.Add(OPERATION(hub, RewardsPanelOff));
  RewardDialog(lobby, *panel);
  holder->Get<DailyRewardsMain>()->onClaimPrize.Add(OPERATION(hub, RunBalanceUPdaterViewFunc));
}

}  // namespace scenes
