// "Leaderboard", the all-time board of coins won with the player's rank, and the lobby's profile
// panel that leads there and opens the board of top players over the lobby.

#include "online/facebook_and_playfab_manager_two.h"
#include "online/leaderboard_menu.h"
#include "online/main_menu.h"
#include "scenes/online/online_kit.h"
#include "scenes/online/online_scenes.h"
#include "scenes/shell/lobby.h"

namespace scenes {

using namespace ui;

// Defined in live_scene.cpp and declared here so that AddOnlineScenes can register both scenes in
// one call.
void AddLiveScene(SceneCatalog& catalog);

namespace {

// Everyone or friends: the two tabs over a board, with a bar under the one chosen.
void FilterTabs(Parent parent, AllTimeBoard& menu, Vec2 at) {
  // The slider is the one record of the choice, 0 for everyone and 1 for friends. The buttons only
  // set its value; the menu, its board and the marker all refer to this same slider. The
  // tournament panel numbers its two tabs the other way round.
  const Ref<Slider> slider = menu._filterSlider = Signal(parent, "Filter")->Add<Slider>();
  slider->OnChange(OPERATION(Ref{&menu}, OnFilterChanged));
  menu.board.filterSlider = slider;
  PushButton(parent, "Everyone", {{at.x - 150, at.y}, {280, 110}, "EVERYONE", "", kViolet})
      ->OnPress(OPERATION(slider, SetValue, 0));
  PushButton(parent, "Friends", {{at.x + 150, at.y}, {280, 110}, "FRIENDS", "", kViolet})
      ->OnPress(OPERATION(slider, SetValue, 1));
  const Ref<Object> marker =
      Plate(parent, "Chosen", {{at.x - 150, at.y - 64}, {220, 10}, kGold, kRound, 0});
  // The marker reads the slider afresh each frame, so it is right whoever changed the value. With
  // at.x = -180, as on the leaderboard, value 0 puts it at -330 under EVERYONE and value 1 at -30
  // under FRIENDS.
  EachFrame(marker, [marker, slider, x = at.x] {
    marker->position.x = x + (slider->value() < 0.5f ? -150.f : 150.f);
  });
}

// The list, and a way to ask for its first page again when none came, or to log in again when the
// service could not be reached.
void Board(Parent parent, AllTimeBoard& menu, Vec2 at, Vec2 size, RowKind kind,
           bool stretches = false) {
  // Looked up once, while the board is built; the conditions below test it for null before they
  // read it.
  const Ref<FacebookAndPlayFabManagerTwo> manager =
      &FacebookAndPlayFabManagerTwo::Instance(parent->game());
  // The condition given here holds back the "No scores yet" text until the player is logged on, so
  // that an empty list is not taken for an empty board while there is no login.
  const BoardParts board = BoardView(
      parent, at, size, kind, [manager] { return manager && manager->IsLoggedOnPlayFab; },
      stretches);
  BindBoard(menu.board, board);
  board.list->scrolled.Add(OPERATION(Ref{&menu}, OnScrollbarValueChanged));
  const auto again =
      PushButton(parent, "Again", {{at.x, at.y - 130}, {360, 120}, "RELOAD", "", kGreen});
  again->OnPress(OPERATION(Ref{&menu}, GetLeaderboardOuterFunc));
  // The same three conditions as the "No scores yet" text of BoardView, so the two appear
  // together, the button 130 below the text. Both go once the list has a row or the waiting group
  // is shown.
  ShowWhile(again, [list = board.list, waiting = board.waiting, manager] {
    return manager && manager->IsLoggedOnPlayFab && list->content->children().empty() &&
           !waiting->shown();
  });
  // Offline puts its text 230 above its own origin, so here the text lands 100 above the board's
  // centre and RECONNECT, at the origin, takes the spot of RELOAD.
  const Ref<Object> away = Offline(parent, {at.x, at.y - 130});
  PushButton(away, "Reconnect", {{0, 0}, {400, 120}, "RECONNECT", "", kBlue})
      ->OnPress(OPERATION(manager, LogGuestStartFunc));
  ShowWhile(away, [manager] { return manager && manager->ServiceAway(); });
  Connecting(parent, at, [manager] { return manager && manager->Connecting(); });
}

void BuildLeaderboard(const Ref<Object>& root) {
  Backdrop(root);
  Music(root, "music/lobby");
  const Ref<Object> bar = TopBar(root);
  // Made before the buttons, tabs and board, since their operations are bound to it.
  const auto menu = Group(root, "Boards")->Add<LeaderboardMenuTwo>();
  BarButton(bar, "Back", kTopLeftSlot, "ui/left")->OnPress(OPERATION(menu, Back));
  OnBackKey(root, [menu] { menu->Back(); });
  Label(bar, "LEADERBOARD", {.at = {0, 890}, .box = {620, 90}, .style = Title(72)});
  // Our network has no feed: what is shared is the link, on the device's sheet.
  SetSharedLink(FacebookAndPlayFabManagerTwo::Instance(root->game()));
  const auto sheet = ShareSheet(root);
  sheet->shareButton = BarButton(bar, "Share", kTopRightSlot, "online/outbox-tray");
  sheet->shareButton->OnPress(OPERATION(menu, Share), OPERATION(sheet, ShareText));

  // Under the bar, and the board down to the foot of the screen.
  const Ref<Object> head = Group(root, "Head");
  head->pin = Edge::Top;
  Picture(head, "online/trophy", {.at = {-330, 700}, .size = 170});
  Label(head, "COINS WON, ALL TIME", {.at = {90, 730}, .box = {620, 70}, .style = Gold(54)});
  Label(head, "YOUR RANK",
        {.at = {-40, 660}, .box = {300, 56}, .style = Caption(40), .align = Align::Right});
  // The label is not handed to the menu here; the tag is what marks it out for code that looks it
  // up, so it has to stay as it is.
  Label(head, "--", {.at = {200, 660}, .box = {160, 60}, .style = Gold(52), .align = Align::Left})
      ->object()
      .tag = "RankM";
  PushButton(head, "MyRank", {{330, 560}, {300, 110}, "MY RANK", "", kViolet})
      ->OnPress(OPERATION(menu, GetRankFUnc));
  FilterTabs(head, *menu, {-180, 560});
  // The last argument lets the list and the well behind it stretch together. Rows come out 940
  // wide, 20 less than the list.
  Board(root, *menu, {0, -260}, {960, 1300}, RowKind::kFullAmounts, true);
  NamePrompt(root);
}

// The board of top players, a panel over the profile.
Ref<LeaderboardMenu> AddTopPlayers(const Ref<Object>& root, const Ref<Object>& profile) {
  const DialogParts dialog =
      Dialog(root, "TopPlayers",
             {.size = {960, 1380}, .title = "TOP PLAYERS", .icon = "online/1st-place-medal"});
  dialog.popup->stacksOn = profile;
  // The menu sits on an object of its own beside the dialog and reaches it through
  // MainLeaderbardPanel. Closing goes through the menu too, so opening and closing are both its
  // calls.
  const auto menu = Group(root, "TopPlayersBoard")->Add<LeaderboardMenu>();
  menu->LoggedDOne = 1;  // the profile shows the login itself
  menu->MainLeaderbardPanel = dialog.root;
  CloseWith(dialog, OPERATION(menu, MaximizeLeaderCLOSEbaordFunc));
  FilterTabs(dialog.body, *menu, {-120, 500});
  // This panel belongs to the lobby, where BuildLeaderboard has not necessarily run, so the link
  // is set here as well.
  SetSharedLink(FacebookAndPlayFabManagerTwo::Instance(root->game()));
  const auto sheet = ShareSheet(root, dialog.root);
  sheet->shareButton =
      RoundButton(dialog.body, "Share",
                  {.at = {340, 500}, .size = 130, .icon = "online/outbox-tray", .color = kBlue});
  sheet->shareButton->OnPress(OPERATION(menu, Share), OPERATION(sheet, ShareText));
  Board(dialog.body, *menu, {0, -130}, {860, 1000}, RowKind::kAbbreviated);
  return menu;
}

void LoggedInActions(const Ref<MainMenu>& profile, const Ref<Object>& actions) {
  Label(actions, "ADD A WIN TO YOUR ALL-TIME SCORE",
        {.at = {0, 170}, .box = {760, 44}, .style = Caption(32)});
  profile->_scoreText = Entry(actions, "Amount", {-130, 80}, 460, "amount");
  // The largest entry, 999,999,999, stays below 2,147,483,647, the top of a signed 32-bit number;
  // a tenth digit could pass it.
  profile->_scoreText->maxLength = 9;  // every amount of nine digits fits the statistic
  profile->_scoreText->digitsOnly = true;
  // Submitting the entry and pressing POST call the same method, so a change to posting covers
  // both.
  profile->_scoreText->submitted.Add(OPERATION(profile, PostScoreOnPlayFab));
  PushButton(actions, "Post", {{270, 80}, {220, 130}, "POST", "", kGreen})
      ->OnPress(OPERATION(profile, PostScoreOnPlayFab));
  profile->postedText =
      Label(actions, "", {.at = {0, -10}, .box = {760, 44}, .style = Caption(30, kGold)});
  PushButton(actions, "LogOut", {{0, -120}, {520, 130}, "LOG OUT", "", kRed})
      ->OnPress(OPERATION(profile, Logout));
}

}  // namespace

// The dialog holds what is seen, while the MainMenu component sits on a separate object and gets
// the parts as fields. The caller receives that component, not the dialog, which it can reach
// through profilePanel.
Ref<MainMenu> AddProfilePanel(const Ref<Object>& root) {
  const DialogParts dialog =
      Dialog(root, "Profile",
             {.size = {900, 1340}, .title = "PROFILE", .icon = "online/bust-in-silhouette"});
  const auto profile = Group(root, "ProfilePanel")->Add<MainMenu>();
  const AvatarParts avatar = Avatar(dialog.body, {0, 440}, 200);
  profile->_profileImage = avatar.picture;
  profile->_nameText = Label(dialog.body, MainMenu::kLoggedOutName,
                             {.at = {0, 295}, .box = {760, 80}, .style = Heading(56)});
  const Ref<Object> out = profile->_postLoginActions = HiddenGroup(dialog.body, "LoggedIn");
  LoggedInActions(profile, out);
  const Ref<Object> in = Group(dialog.body, "LoggedOut");
  Label(in, "Take a name to show on the boards.",
        {.at = {0, 170}, .box = {760, 60}, .style = Body(38)});
  PushButton(in, "LogIn", {{0, 40}, {520, 130}, "CHOOSE A NAME", "", kBlue})
      ->OnPress(OPERATION(profile, LoginWithFacebook));
  // Only the "LoggedIn" group has to be switched: this one shows whenever that one is hidden, so
  // the two never stand over each other.
  ShowWhile(in, [out] { return !out->shown(); });
  const Ref<LeaderboardMenu> top = AddTopPlayers(root, dialog.root);
  // Opening the panel also calls the handler that the filter slider calls on a change, as the
  // slider itself does not move when the panel opens.
  PushButton(dialog.body, "TopPlayers",
             {{0, -290}, {520, 140}, "TOP PLAYERS", "online/1st-place-medal", kGreen})
      ->OnPress(OPERATION(top, MaximizeLeaderbaordFunc), OPERATION(top, OnFilterChanged));
  PushButton(dialog.body, "Boards", {{0, -450}, {520, 140}, "YOUR RANK", "online/trophy", kBlue})
      ->OnPress(OPERATION(profile, SeeLeaderboard));
  // A second sheet beside the one made in AddTopPlayers: each stacks on the dialog that holds its
  // button, here the profile and there the top players.
  const auto share = ShareSheet(root, dialog.root);
  share->shareButton =
      PushButton(dialog.body, "Share", {{0, -590}, {400, 110}, "SHARE", "", kViolet});
  share->shareButton->OnPress(OPERATION(share, ShareText));
  NamePrompt(root);
  profile->profilePanel = dialog.root;
  CloseWith(dialog, OPERATION(profile, CloseProfile));
  return profile;
}

void AddOnlineScenes(SceneCatalog& catalog) {
  AddLiveScene(catalog);
  catalog.builders["Leaderboard"] = BuildLeaderboard;
}

}  // namespace scenes
