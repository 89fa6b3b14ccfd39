// "Live", the tournament, laid over a machine: its clock, its button beside the logo, the panel
// with the player's standing and the board, and the end report with the prize.

#include "core/keys.h"
#include "core/player/user_data.h"
#include "linemachines/line_machine.h"
#include "linemachines/vip/vip_main.h"
#include "online/facebook_and_playfab_manager.h"
#include "platform/settings.h"
#include "scenes/machine/machine_scene.h"
#include "scenes/online/live_parts.h"
#include "shell/rewards/tournament_clock.h"

namespace scenes {

using namespace ui;

namespace {

// Puts off a piece of work until the object starts instead of doing it while the scene is being
// built. BuildLive uses it for the wiring that looks for the machine's objects in other scenes.
class StartAction : public Component {
 public:
  explicit StartAction(std::function<void()> action) : action_(std::move(action)) {}

 protected:
  // The action is called without a check, so it must not be empty: calling an empty std::function
  // throws.
  void OnStart() override { action_(); }

 private:
  std::function<void()> action_;
};

// Has to run before the panel and the side button are built, since they copy the status and timer
// texts made here. The returned interface is what JOIN NOW restarts.
Ref<Pellwick::DailyRewardsInterface> AddClock(LiveParts& live) {
  live.status = SignalText(live.root, "Status");
  live.timer = SignalText(live.root, "Timer", "-- : --");
  const Ref<Object> holder = Group(live.root, "TournamentClock");
  const auto clock = holder->Add<Pellwick::DailyRewards>();
  clock->isSingleton = false;  // each "Live" has its own; the period is in the store
  clock->rewards = {{"tournament", 0, ""}};
  const auto face = holder->Add<Pellwick::DailyRewardsInterface>();
  face->canvas = Signal(holder, "Canvas");
  face->passingTimerGate = Signal(holder, "NewPeriodDue");
  // These two texts are the only link between the clock and the rest of the scene: the clock
  // writes them, and the panel, the side button, the tournament and the report read the same
  // objects.
  face->textTimeDue = live.timer;
  face->LIveStateTExtPAss = live.status;
  return face;
}

// The player takes part while joined, and the tournament takes a spin's win once it shows.
void FollowTheSpin(const LiveParts& live, const Ref<Text>& spinWin) {
  // Captures the references by value, because live does not last beyond the building and binding.
  ui::EachFrame(live.root, [status = live.status, takingPart = live.takingPart, spinWin] {
    // No text object, an empty text and "0" all mean that there is no win; "250" counts as one,
    // but only while the status is "Live".
    const bool won = spinWin && !spinWin->text().empty() && spinWin->text() != "0";
    takingPart->SetShown(won && status->text() == "Live");
  });
}

// The machine's objects that the tournament follows, and the tournament's that the machine's HUD
// reports from.
void BindToMachine(const LiveParts& live) {
  // Runs at the scene's start, when the machine can be looked up. A QX::SceneSlotGame is tried
  // first and a LineMachine only if there is none; with neither, the tournament's machine fields
  // stay as they were.
  Game& game = live.root->game();
  FacebookAndPlayFabManager& manager = FacebookAndPlayFabManager::Instance(game);
  LiveTournament& tournament = manager.tournament;
  const Ref<QX::SceneSlotGame> controller = game.scenes().Find<QX::SceneSlotGame>();
  if (controller) {
    FollowTheSpin(live, controller->WinamountFOrLiveUpdate);
    tournament.WinAmountfromMain = controller->WinamountFOrLiveUpdate;
    tournament.GateUpdateScoreLive = controller->GateUpdateScoreLive;
    // The tournament and the panel must watch the same gate, hence the chained assignment here and
    // in the other branch.
    tournament.MainGateForLiveUpdate = live.panel->MainGateForLiveUpdate =
        controller->MainGateForLiveUpdate;
    tournament.UpdateGateBonusgAmesNw = controller->UpdateGateBonusgAmesNw;
    tournament.ViPPowerGateOPen = controller->ViPPowerGateOPen;
    manager.PurchasedDoneGate = controller->BalanceRefreshGate;
  } else if (const Ref<LineMachine> line = game.scenes().Find<LineMachine>()) {
    FollowTheSpin(live, line->WinAmountfromMain);
    tournament.WinAmountfromMain = line->WinAmountfromMain;
    tournament.GateUpdateScoreLive = line->GateUpdateScoreLive;
    tournament.MainGateForLiveUpdate = live.panel->MainGateForLiveUpdate =
        line->MainGateForLiveUpdate;
    // Not every line machine has a VipMain beside it; without one the power gate is left
    // untouched.
    if (const Ref<VipMain> vip = game.scenes().Find<VipMain>()) {
      tournament.ViPPowerGateOPen = vip->ViPPowerGateOPen;
    }
  }
  if (const auto player = game.Instance<UserData>()) {
    player->TournmntTimerTextPositionMy = live.rankText;
    // Comes after the branches above because the first of them sets PurchasedDoneGate. On a line
    // machine the player gets whatever the manager already held.
    player->purchaseDoneGate = manager.PurchasedDoneGate;
  }
  if (const Ref<GateAdGame> bridge = game.scenes().Find<GateAdGame>()) {
    TournamentReport& report = bridge->tournament;
    report.PassingTimerText = live.timer;
    report.LIveStateTextPass = live.status;
    report.JoinButtonHere = live.joinSpot;
    report.PassingEndingPanelGatehere = live.reportEnabled;
    report.FinalRankPassingTournmnt = live.rankText;
    report.FinalSccorePassingTournmnt = live.scoreText;
    report.TornamnentEndPanel = live.report.root;
    report.ResultFInalRank = live.report.rank;
    report.ResultFInalScore = live.report.score;
    report.ResultFInalBonus = live.report.bonus;
    report.MEdalGoldOne = live.report.medals[0];
    report.MedalSIlverTwo = live.report.medals[1];
    report.MedalBronzeTree = live.report.medals[2];
    report.MainTuorGatesONe = live.standing;
    report.MainTuorGatesTwo = live.liveBadge;
    // Must stay last, so that the report starts with all of its fields filled.
    report.Start();
  }
}

// Gives the manager and its tournament the objects of this scene to write to and to show or hide.
// It relies on BuildLivePanel and BuildEndReport having filled live; a part not built by then
// would be passed on as an empty reference.
void BindToManager(const LiveParts& live) {
  FacebookAndPlayFabManager& manager = FacebookAndPlayFabManager::Instance(live.root->game());
  SetSharedLink(manager);
  LiveTournament& tournament = manager.tournament;
  tournament.LiveONTournementTextGate = live.status;
  tournament.PassingTimerText = live.timer;
  tournament.LiveWInGate = live.takingPart;
  tournament.RankBoxChangingGate = live.panel->RankBoxChangingGate;
  tournament.RankBoxChangingGateTwo = live.panel->RankBoxChangingGateTwo;
  tournament.MyRankBoxPass = live.panel->MyRankBoxPass;
  tournament.FakeButtonFrnds = live.panel->FakeButtonFrnds;
  tournament.FakeButtonGlobl = live.panel->FakeButtonGlobl;
  tournament.FinalENdingGAteLIve = live.standing;
  tournament.ResultPackWindow = live.report.root;
  tournament.FLyingCoinsCOllectAnim = manager.FLyingCoinsCOllectAnim = live.flyingCoins;
  tournament.MedalsSetPack = live.panel->MedalsSetPack;
  // The fields without a number, or with "ONe", stand for first place, "Two" for second and "Tree"
  // for third, which matches the indices 0, 1 and 2.
  tournament.AroundFlashMedalsSetPack = live.medalSparkles[0];
  tournament.AroundFlashMedalsSetPackTwo = live.medalSparkles[1];
  tournament.AroundFlashMedalsSetPackTree = live.medalSparkles[2];
  tournament.MainFlashRankONe = live.rankFlashes[0];
  tournament.MainFlashRankTwo = live.rankFlashes[1];
  tournament.MainFlashRankTree = live.rankFlashes[2];
  manager.USerIDSettingsPage = live.playerId;
  // The id may be known already from a login made before this scene. It is then written at once;
  // otherwise the text keeps its "--" and the manager holds the reference for later.
  if (!manager.PlayFabUserId.empty()) SetText(live.playerId, manager.PlayFabUserId);
  manager.TournmntTimerTextPositionMy = live.rankText;
  manager.TournmntTimerTextScoreMy = live.scoreText;
}

void AddSideButton(const LiveParts& live) {
  const Ref<Button> button = SideButton(
      live.root, "Tournament",
      {.at = place::kTournament, .label = "JOIN", .icon = "online/trophy", .color = kRed});
  button->OnPress(OPERATION(live.panel, OpenPanel));
  const Ref<Text> label = LabelOf(button);
  const Ref<Object> badge = Plate(button, "Live", {{0, 64}, {96, 40}, kRed, kRound, 3});
  Label(badge, "LIVE", {.box = {80, 30}, .style = Heading(26)});
  Animate(badge, motion::Pulse(0.08f, 1.2f));
  // The hook is tied to the root, not to the panel, so the button follows the clock whether or not
  // the panel is open.
  ui::EachFrame(live.root, [label, badge, status = live.status, timer = live.timer] {
    const bool isLive = status->text() == "Live";
    badge->SetShown(isLive);
    const std::string& time = timer->text();
    const bool counts = time.size() == 8 && time[2] == ':';
    // The hours are dropped when they are zero: "00:12:34" reads "12:34", while "01:12:34" stays
    // whole. When the status is "Live" but the timer holds no full time yet, the badge shows and
    // the caption still says "JOIN".
    label->SetText(isLive && counts ? (time.starts_with("00:") ? time.substr(3) : time) : "JOIN");
  });
}

void BuildLive(const Ref<Object>& root) {
  LiveParts live{.root = root};
  // A player is added only when the game has none, so a second UserData is not made beside an
  // existing one. BindToMachine looks it up later.
  if (!root->game().Instance<UserData>()) Group(root, "Player")->Add<UserData>();
  const auto clock = AddClock(live);
  BuildLivePanel(live, clock);
  BuildEndReport(live);
  AddSideButton(live);
  // The action keeps its own copy of live, as the local one is gone by the time it runs. Parts set
  // after this line would be missing from that copy, so everything must be built above it.
  live.root->Add<StartAction>([live] {
    BindToManager(live);
    BindToMachine(live);
  });
}

}  // namespace

void AddLiveScene(SceneCatalog& catalog) { catalog.builders["Live"] = BuildLive; }

}  // namespace scenes
