// The tournament's panel.

#include "core/keys.h"
#include "core/number_text.h"
#include "online/facebook_and_playfab_manager.h"
#include "scenes/online/live_parts.h"
#include "scenes/shell/lobby.h"

namespace scenes {

using namespace ui;

namespace {

// Text that does not parse as a number counts as 0, which the panel treats as "no rank yet"; "3"
// gives 3.
int RankIn(const Ref<Text>& rankText) { return ParseInt(rankText->text()).value_or(0); }

void StatusRow(LiveParts& live, Parent body) {
  live.liveBadge = Plate(body, "LiveBadge", {{-300, 560}, {220, 84}, kRed, kRound, 5, true});
  Label(live.liveBadge, "LIVE", {.box = {180, 60}, .style = Heading(50)});
  Animate(live.liveBadge, motion::Pulse(0.05f, 1.4f));
  const Ref<Object> clock = Plate(body, "Clock", {{160, 560}, {440, 90}, kWell, kRound});
  Picture(clock, "online/stopwatch", {.at = {-170, 0}, .size = 72});
  const Ref<Text> shown = Label(clock, "", {.at = {40, 0}, .box = {320, 70}, .style = Gold(56)});
  // Copied out of live on purpose: live is a local variable of BuildLive, and the frame functions
  // run long after it is gone, so they must capture the references themselves and never live.
  const Ref<Text> timer = live.timer;
  EachFrame(clock, [shown, timer] {
    const std::string& time = timer->text();
    // Only a full "hh:mm:ss" is shown, told by its eight characters and the colon at index 2.
    // "01:23:45" passes; the starting "-- : --" has seven characters and gives the placeholder.
    shown->SetText(time.size() == 8 && time[2] == ':' ? time : "--:--:--");
  });
  const Ref<Text> status = live.status;
  // The exact word "Live" in the status text is the state that the badge, the join spot and the
  // side button go by, so the spelling must match wherever it is written or compared.
  ShowWhile(live.liveBadge, [status] { return status->text() == "Live"; });
}

// Offered while no tournament runs.
void JoinSpot(LiveParts& live, Parent body, const Ref<Pellwick::DailyRewardsInterface>& clock) {
  // It takes the place of the standing, at the same height, and holds two alternatives, the offer
  // and the notice of a waiting prize, which choose between themselves below.
  live.joinSpot = Group(body, "JoinSpot", {0, 380});
  const Ref<Object> offer = Group(live.joinSpot, "Offer");
  Label(offer, "Win the most before the clock runs out! The top three win up to 99,900,000.",
        {.at = {0, 60}, .box = {800, 120}, .style = Body(40)});
  const auto join = PushButton(
      offer, "Join", {.at = {0, -70}, .size = {480, 140}, .label = "JOIN NOW", .beckons = true});
  Game& game = body->game();
  // One press reaches three objects: the manager, the clock that AddClock made, and the panel,
  // whose OnFilterChanged is also the handler of the filter slider.
  join->OnPress(OPERATION(Ref{&FacebookAndPlayFabManager::Instance(game)}, UpdateMinutsTest),
                OPERATION(clock, RestartTimer), OPERATION(live.panel, OnFilterChanged));
  const Ref<Object> waiting = Group(live.joinSpot, "PrizeWaiting");
  Label(waiting, "The last tournament is over.", {.at = {0, 40}, .style = Body(44)});
  Label(waiting, "Collect its prize first.", {.at = {0, -40}, .style = Caption(40)});
  // The prize of the last tournament is paid from the same score, so it comes first.
  const Ref<Text> status = live.status;
  // The offer and the notice test the same stage in opposite ways and both need a status other
  // than "Live", so at most one shows and neither does during a tournament. The store is captured
  // by reference and must outlive these objects.
  ShowWhile(offer, [&store = game.store(), status] {
    return store.Get(keys::kTournamentStage) != keys::tournament_stage::kPrizeDue &&
           status->text() != "Live";
  });
  ShowWhile(waiting, [&store = game.store(), status] {
    return store.Get(keys::kTournamentStage) == keys::tournament_stage::kPrizeDue &&
           status->text() != "Live";
  });
}

void Medals(LiveParts& live, Parent box) {
  const Ref<SampleScene>& panel = live.panel;
  panel->MedalsSetPack = Group(box, "Medals", {-280, 0});
  panel->FlashesSet = Group(box, "Flashes", {-280, 0});
  // The index ties everything together: medal i, its sparkles and its flash belong to place i + 1.
  // BindToManager hands them on by the same index, so the order in kMedals and kPlaces must not
  // change.
  for (std::size_t i = 0; i < kMedals.size(); ++i) {
    live.rankFlashes[i] = Glow(panel->FlashesSet, {.size = 260});
    Hide(live.rankFlashes[i]);
    const Ref<Object> medal = Group(panel->MedalsSetPack, std::string{kPlaces[i]});
    live.medalSparkles[i] = Sparkles(medal, {0, 0}, {200, 200}, 4);
    Animate(Picture(medal, kMedals[i], {.size = 150}), motion::Bob(6, 2));
    const int place = static_cast<int>(i) + 1;
    // All three medals stand on one spot, and at most one matches the rank: 2 shows "2nd", while 0
    // or 4 shows none.
    ShowWhile(medal, [rank = live.rankText, place] { return RankIn(rank) == place; });
  }
}

void Standing(LiveParts& live, Parent body) {
  const Ref<SampleScene>& panel = live.panel;
  // Must be set before Medals is called and before the conditions below are made, since they copy
  // this reference when they are created. It keeps plain digits because RankIn parses it; the "#"
  // is added only for display.
  live.rankText = SignalText(live.root, "RankDigits", "0");
  live.standing = Plate(body, "Standing", {{0, 380}, {880, 260}, Mix(kPanel, kBlack, 0.3f)});
  Hide(live.standing);
  Medals(live, live.standing);
  const Ref<Object> pending =
      Plate(live.standing, "NoRank", {{-280, 0}, {200, 200}, kWell, kRound});
  Label(pending, "RANK", {.at = {0, 50}, .style = Caption(30)});
  Label(pending, "--", {.at = {0, -16}, .box = {160, 80}, .style = Gold(64)});
  // Shown for rank 0, on the same spot and at the same size as the violet box made next.
  ShowWhile(pending, [digits = live.rankText] { return RankIn(digits) == 0; });
  panel->MyRankBoxPass = Plate(live.standing, "RankBox", {{-280, 0}, {200, 200}, kViolet, kRound});
  Label(panel->MyRankBoxPass, "RANK", {.at = {0, 50}, .style = Caption(30)});
  const Ref<Text> rank =
      Label(panel->MyRankBoxPass, "", {.at = {0, -16}, .box = {160, 80}, .style = Gold(64)});
  // The digits become "#7" for a rank of 7; a text that RankIn reads as 0 becomes "--", so a raw
  // "0" is never shown as a rank.
  EachFrame(panel->MyRankBoxPass, [rank, digits = live.rankText] {
    rank->SetText(RankIn(digits) > 0 ? "#" + digits->text() : "--");
  });
  Label(live.standing, "YOUR SCORE", {.at = {140, 60}, .box = {440, 50}, .style = Caption(34)});
  live.scoreText =
      Label(live.standing, "0", {.at = {140, -10}, .box = {440, 90}, .style = Gold(80)});
  panel->RankBoxChangingGate = HiddenGroup(live.standing, "RankUpdating", {140, -80});
  Spinner(panel->RankBoxChangingGate, {-150, 0}, 50);
  Label(panel->RankBoxChangingGate, "updating your rank",
        {.at = {30, 0}, .box = {320, 40}, .style = Caption(28)});
  panel->RankBoxChangingGateTwo = Signal(live.standing, "RowsAroundYou");
}

void ProfileRow(LiveParts& live, Parent body) {
  const Ref<SampleScene>& panel = live.panel;
  const Ref<Object> row = Group(body, "Profile", {0, 170});
  const AvatarParts avatar = Avatar(row, {-360, 0}, 120);
  panel->profilePicture = avatar.picture;
  panel->userName =
      Label(row, "Guest",
            {.at = {-110, 0}, .box = {340, 60}, .style = Heading(44), .align = Align::Left});
  // LOG IN and SHARE take the same spot and size. The panel holds both, as LogInFBButn_InGame and
  // ShareButn_InGame, and the row reads right only while one of them is hidden.
  const auto logIn = PushButton(row, "LogIn", {{210, 0}, {250, 120}, "LOG IN", "", kBlue});
  logIn->OnPress(OPERATION(panel, OpenFbLogPanelSet));
  const auto share = PushButton(row, "Share", {{210, 0}, {250, 120}, "SHARE", "", kBlue});
  // Our network has no feed: what is shared is the link, on the device's sheet.
  const auto sheet = ShareSheet(live.root, live.panel->panelDialog);
  share->OnPress(OPERATION(panel, FacebookShare), OPERATION(sheet, ShareText));
  sheet->shareButton = share;
  panel->LogInFBButn_InGame = logIn;
  panel->ShareButn_InGame = share;
  RoundButton(row, "Settings", {.at = {390, 0}, .size = 112, .icon = "ui/gear", .color = kViolet})
      ->OnPress(OPERATION(panel, OpenSettingsPanel));
}

void FilterRow(LiveParts& live, Parent body) {
  const Ref<SampleScene>& panel = live.panel;
  panel->filterSlider = Signal(body, "Filter")->Add<Slider>();
  // Here 0 means friends and 1 everyone, the reverse of the tabs over the all-time boards. The
  // value is set before the handler is attached, so choosing the starting tab does not call
  // OnFilterChanged.
  panel->filterSlider->SetValue(1);
  panel->filterSlider->OnChange(OPERATION(panel, OnFilterChanged));
  panel->board.filterSlider = panel->filterSlider;
  const auto friends =
      PushButton(body, "Friends", {{-300, 40}, {260, 110}, "FRIENDS", "", kViolet});
  const auto everyone =
      PushButton(body, "Everyone", {{-20, 40}, {260, 110}, "EVERYONE", "", kViolet});
  friends->OnPress(OPERATION(panel, ShowFriends));
  everyone->OnPress(OPERATION(panel, ShowEveryone));
  const Ref<Object> marker = Plate(body, "Chosen", {{-300, -24}, {200, 10}, kGold, kRound, 0});
  // The two positions are the x of the FRIENDS and EVERYONE buttons, so they have to move along
  // with those.
  EachFrame(marker, [marker, slider = panel->filterSlider] {
    marker->position.x = slider->value() < 0.5f ? -300 : -20;
  });
  const auto refresh = PushButton(body, "Refresh", {{300, 40}, {250, 110}, "REFRESH", "", kGreen});
  refresh->OnPress(OPERATION(panel, OnFilterChangedFakeBUtton));
  // The button and the red dot on it go to the tournament as two separate fields, through
  // BindToManager. The dot is a child of the button, so hiding the button at the start takes the
  // dot with it.
  panel->FakeButtonGlobl = refresh;
  panel->FakeButtonFrnds = Plate(refresh, "New", {{110, 46}, {40, 40}, kRed, kRound, 3});
  Hide(refresh);
}

}  // namespace

// AddClock must have run first, as the rows copy live.status and live.timer into their frame
// functions. The panel and its panelDialog are set before the rows are built, because the rows
// bind their buttons to the panel. What is left in live afterwards is what BindToManager and
// BindToMachine pass on.
void BuildLivePanel(LiveParts& live, const Ref<Pellwick::DailyRewardsInterface>& clock) {
  const DialogParts dialog =
      Dialog(live.root, "TournamentPanel",
             {.size = {960, 1380}, .title = "LIVE TOURNAMENT", .icon = "online/trophy"});
  dialog.body->position.y = -60;
  live.panel = Group(live.root, "SocialPanel")->Add<SampleScene>();
  const Ref<SampleScene>& panel = live.panel;
  panel->panelDialog = dialog.root;
  CloseWith(dialog, OPERATION(panel, ClosePanel));
  StatusRow(live, dialog.body);
  Standing(live, dialog.body);
  JoinSpot(live, dialog.body, clock);
  ProfileRow(live, dialog.body);
  FilterRow(live, dialog.body);
  // The manager of the moment: the way back to the lobby makes a new one.
  Game& game = live.root->game();
  const auto online = [&game] {
    return FacebookAndPlayFabManager::Instance(game).IsLoggedOnPlayFab;
  };
  // At 150 a row, the height of 560 shows between three and four rows at once.
  const BoardParts board =
      BoardView(dialog.body, {0, -380}, {860, 560}, RowKind::kAbbreviated, online);
  // The same layout as on the leaderboard: the origin lies 130 below the board's centre, which
  // puts the text 100 above it.
  const Ref<Object> away = Offline(dialog.body, {0, -510});
  PushButton(away, "Reconnect", {{0, 0}, {400, 120}, "RECONNECT", "", kBlue})
      ->OnPress(
          OPERATION(Ref{&FacebookAndPlayFabManager::Instance(game)}, LogGuestStartREstartFUnc));
  ShowWhile(away, [&game] { return FacebookAndPlayFabManager::Instance(game).ServiceAway(); });
  Connecting(dialog.body, {0, -380}, [&game] {
    const FacebookAndPlayFabManager& manager = FacebookAndPlayFabManager::Instance(game);
    return manager.Connecting();
  });
  BindBoard(panel->board, board);
  board.list->scrolled.Add(OPERATION(panel, OnScrollbarValueChanged));
  panel->leaderboardPanel = board.list;
  // A flag rather than something to look at: its shown state says whether there is a win to count.
  // FollowTheSpin sets it each frame, and the tournament gets it as LiveWInGate.
  live.takingPart = Signal(live.root, "TakingPart");
  live.reportEnabled = Signal(live.root, "ReportEnabled", true);
  live.flyingCoins = FlyingCoins(live.root, "FlyingCoins", {0, 0}, kBalanceCoin);
  SocialLoginOffer(live.root, panel, dialog.root);
  // The text for the player's id is kept so that BindToManager can fill it and give it to the
  // manager.
  live.playerId = PanelSettings(live.root, panel, dialog.root);
  NamePrompt(live.root);
}

}  // namespace scenes
