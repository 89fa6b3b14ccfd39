// "Leaderboard", the all-time boards of coins won, and the lobby's profile panel that leads there.

#include "online/leaderboard_menu.h"
#include "scenes/online/online_kit.h"
#include "scenes/online/online_scenes.h"
#include "scenes/shell/lobby.h"

namespace scenes {

using namespace ui;

void AddLiveScene(SceneCatalog& catalog);

namespace {

void BuildLeaderboard(const Ref<Object>& root) {
  Backdrop(root);
  Music(root, "music/lobby");
  const Ref<Object> bar = TopBar(root);
  const auto menu = Group(root, "Boards")->Add<LeaderboardMenu>();
  BarButton(bar, "Back", kTopLeftSlot, "ui/left")->OnPress(OPERATION(menu, Back));
  Label(root, "LEADERBOARD", {.at = {0, 890}, .box = {620, 90}, .style = Title(72)});
  BarButton(bar, "Share", kTopRightSlot, "online/outbox-tray")->OnPress(OPERATION(menu, Share));

  Picture(root, "online/trophy", {.at = {-330, 700}, .size = 170});
  Label(root, "COINS WON, ALL TIME", {.at = {90, 730}, .box = {620, 70}, .style = Gold(54)});
  Label(root, "YOUR RANK",
        {.at = {-40, 660}, .box = {300, 56}, .style = Caption(40), .align = Align::Right});
  Label(root, "--", {.at = {200, 660}, .box = {160, 60}, .style = Gold(52), .align = Align::Left})
      ->object()
      .tag = "RankM";
  PushButton(root, "MyRank", {{330, 560}, {300, 110}, "MY RANK", "", kViolet})
      ->OnPress(OPERATION(menu, GetRankFUnc));

  menu->_filterSlider = Signal(root, "Filter")->Add<Slider>();
  menu->_filterSlider->OnChange(OPERATION(menu, OnFilterChanged));
  menu->board.filterSlider = menu->_filterSlider;
  const auto everyone =
      PushButton(root, "Everyone", {{-330, 560}, {280, 110}, "EVERYONE", "", kViolet});
  const auto friends =
      PushButton(root, "Friends", {{-30, 560}, {280, 110}, "FRIENDS", "", kViolet});
  everyone->OnPress(OPERATION(menu->_filterSlider, SetValue, 0));
  friends->OnPress(OPERATION(menu->_filterSlider, SetValue, 1));
  const Ref<Object> marker = Plate(root, "Chosen", {{-330, 496}, {220, 10}, kGold, kRound, 0});
  EachFrame(marker, [marker, slider = menu->_filterSlider] {
    marker->position.x = slider->value() < 0.5f ? -330 : -30;
  });

  const BoardParts board = BoardView(root, {0, -260}, {960, 1300});
  BindBoard(menu->board, board);
  board.list->scrolled.Add(OPERATION(menu, OnScrollbarValueChanged));
  menu->MainLeaderbardPanel = board.list;
  NamePrompt(root);
}

}  // namespace

Ref<MainMenu> AddProfilePanel(const Ref<Object>& root) {
  const DialogParts dialog =
      Dialog(root, "Profile",
             {.size = {900, 1000}, .title = "PROFILE", .icon = "online/bust-in-silhouette"});
  const auto profile = Group(root, "ProfilePanel")->Add<MainMenu>();
  const AvatarParts avatar = Avatar(dialog.body, {0, 250}, 220);
  profile->_profileImage = avatar.picture;
  profile->_nameText = Label(dialog.body, "Playing as a guest",
                             {.at = {0, 90}, .box = {760, 80}, .style = Heading(56)});
  const Ref<Object> out = profile->_postLoginActions = HiddenGroup(dialog.body, "LoggedIn");
  const Ref<Object> in = Group(dialog.body, "LoggedOut");
  Label(in, "Take a name to show on the boards.",
        {.at = {0, 10}, .box = {760, 60}, .style = Body(38)});
  PushButton(in, "LogIn", {{0, -110}, {520, 130}, "CHOOSE A NAME", "", kBlue})
      ->OnPress(OPERATION(profile, LoginWithFacebook));
  PushButton(out, "LogOut", {{0, -110}, {520, 130}, "LOG OUT", "", kRed})
      ->OnPress(OPERATION(profile, Logout));
  ShowWhile(in, [out] { return !out->shown(); });
  PushButton(dialog.body, "Boards", {{0, -270}, {520, 140}, "LEADERBOARD", "online/trophy", kGreen})
      ->OnPress(OPERATION(profile, SeeLeaderboard));
  EXPOSE(profile, PostScoreOnPlayFab);
  const auto share = ShareSheet(root);
  PushButton(dialog.body, "Share", {{0, -410}, {400, 110}, "SHARE", "", kViolet})
      ->OnPress(OPERATION(share, ShareText));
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
