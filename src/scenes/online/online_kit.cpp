/*
 * Builds the pieces that the online screens share: the list of scores with its rows, the notes
 * about the connection, and the dialogs for the name, the share sheet, the login offer and the
 * settings. Each helper makes its objects under the given parent, fills the fields of the
 * component that runs them, and returns what the caller still has to connect. BoardView and
 * BindBoard work as a pair: the first makes the parts, the second gives them to the list that
 * loads the scores. A dialog's component sits on an object beside the dialog, and its buttons are
 * bound to that component's methods.
 */
#include "scenes/online/online_kit.h"

#include "platform/settings.h"
#include "scenes/shell/lobby.h"

namespace scenes {

using namespace ui;

namespace {

constexpr float kRowHeight = 150;

// A row of either kind; only the abbreviating one has a line under the name.
void BuildRow(const Ref<Object>& row, float width, RowKind kind) {
  // The row is 138 high while the list spaces rows by 150, which leaves a gap of 12 between the
  // plates.
  row->size = {width, kRowHeight - 12};
  // The kind decides the component; the code below fills the common fields through BoardEntry and
  // need not know which one it has.
  const Ref<BoardEntry> entry = kind == RowKind::kFullAmounts
                                    ? Ref<BoardEntry>{row->Add<LeaderboardEntryTwo>()}
                                    : Ref<BoardEntry>{row->Add<LeaderboardEntry>()};
  Plate(row, "Plate", {.size = row->size, .color = Mix(kPanel, kBlack, 0.35f), .radius = 30});
  // Places are measured from the row's edges, not its centre, so they hold for each width: a row
  // 840 wide has this box at -350 and the avatar at -228, one 940 wide at -400 and -278.
  const Vec2 box{-width / 2 + 70, 0};
  entry->userPositionBox = Plate(
      row, "PositionBox", {.at = box, .size = {100, 100}, .color = kViolet, .radius = kRound});
  entry->userPositionText = Label(row, "", {.at = box, .box = {84, 60}, .style = Heading(46)});
  const AvatarParts avatar = Avatar(row, {-width / 2 + 192, 0}, 112);
  entry->userPictureImage = avatar.picture;
  // The abbreviating row lifts the name by 14 to make room for the smaller line at -34.
  const float nameY = kind == RowKind::kFullAmounts ? 0 : 14;
  entry->userNameText = Label(row, "",
                              {.at = {-width / 2 + 440, nameY},
                               .box = {360, 56},
                               .style = Heading(44),
                               .align = Align::Left});
  // Get finds nothing on a row of the full kind, so the second line is made only where there is a
  // field to hold it.
  if (const Ref<LeaderboardEntry> abbreviating = row->Get<LeaderboardEntry>()) {
    abbreviating->userSubScoreText = Label(row, "",
                                           {.at = {-width / 2 + 440, -34},
                                            .box = {360, 40},
                                            .style = Caption(30, kGold),
                                            .align = Align::Left});
  }
  entry->userScoreText = Label(
      row, "",
      {.at = {width / 2 - 190, 0}, .box = {240, 60}, .style = Gold(48), .align = Align::Right});
  // Pointers to the entry's three cup fields, so that one loop can fill them. The cups stand in a
  // column at the right edge, at 40, 0 and -40, and start hidden; the entry decides which to show.
  const std::array cups{&entry->cupONE, &entry->cupTwo, &entry->cupTree};
  for (std::size_t i = 0; i < cups.size(); ++i) {
    *cups[i] = Picture(row, "online/trophy",
                       {.at = {width / 2 - 34, 40 - 40.f * static_cast<float>(i)}, .size = 38});
    Hide(*cups[i]);
  }
}

}  // namespace

// The root and the ground are the same plate. The picture takes 72 percent of the size, so an
// avatar of 200 has a picture of 144, and callers swap that picture without touching the rim.
AvatarParts Avatar(Parent parent, Vec2 at, float size) {
  AvatarParts parts;
  parts.ground =
      Plate(parent, "Avatar",
            {.at = at, .size = {size, size}, .color = kBlue, .radius = kRound, .rim = 5});
  parts.root = parts.ground;
  parts.picture = Picture(parts.root, "online/bust-in-silhouette", {.size = size * 0.72f});
  return parts;
}

// The parts are not connected to any loader yet; the caller passes them to BindBoard. The online
// function is kept and called again as long as the board exists, so what it captures must live as
// long.
BoardParts BoardView(Parent parent, Vec2 at, Vec2 size, RowKind kind, std::function<bool()> online,
                     bool stretches) {
  BoardParts parts{.rowHeight = kRowHeight};
  // The well is 24 larger than the list each way, which leaves a margin of 12 on every side.
  const Ref<Object> well = Plate(
      parent, "BoardWell", {.at = at, .size = size + Vec2{24, 24}, .color = kWell, .radius = 36});
  // The well has to stretch whenever the list does, or the list would run out of its background.
  if (stretches) well->Add<Stretch>();
  parts.list = Scroller(parent, "Board", at, size, stretches);
  // The width and the kind are captured by value, so the template can still build rows after this
  // function has returned. A board 860 wide gets rows of 840.
  parts.row = MakeTemplate(
      "Row", [width = size.x - 20, kind](const Ref<Object>& row) { BuildRow(row, width, kind); });
  const Ref<Text> empty = Label(parent, "No scores yet. Spin to get on the board!",
                                {.at = at, .box = {size.x - 80, 0}, .style = Caption(38)});
  parts.waiting = HiddenGroup(parent, "Waiting", at);
  // The text needs all three: no rows, no load under way and a player who is online. Without the
  // check of the waiting group it would show through while the first page loads.
  ShowWhile(empty, [list = parts.list, waiting = parts.waiting, online = std::move(online)] {
    return list->content->children().empty() && !waiting->shown() && online();
  });
  Spinner(parts.waiting, {0, 40}, 150);
  Label(parts.waiting, "Loading the board...", {.at = {0, -90}, .style = Caption(36)});
  return parts;
}

void BindBoard(BoardList& board, const BoardParts& parts) {
  board.entryPrefab = parts.row;
  board._scrollRect = parts.list;
  board.messagePanel = parts.waiting;
  board.rowHeight = parts.rowHeight;
}

// Every value is derived afresh from the settings, so calling it again for the same manager does
// no harm. The picture's path begins with a slash, so serviceUrl is expected to end without one.
void SetSharedLink(OnlineAccount& manager) {
  const Settings& settings = manager.game().platform().settings;
  manager.contentUrl = NativeShareScript::StorePage(settings.appId);
  manager.contentTitle = NativeShareScript::kSubject;
  manager.contentDescription = "Join the live tournament and challenge your friends!";
  manager.pictureUrl = settings.serviceUrl + "/pictures/1";
}

// Sets no condition of its own: the caller adds the reconnect button to the returned group and
// decides when the group shows. Connecting differs in that it takes its condition as an argument.
Ref<Object> Offline(Parent parent, Vec2 at) {
  const Ref<Object> away = Group(parent, "Offline", at);
  Label(away, "The service cannot be reached.",
        {.at = {0, 230}, .box = {760, 50}, .style = Caption(36)});
  return away;
}

Ref<Object> Connecting(Parent parent, Vec2 at, std::function<bool()> underWay) {
  const Ref<Object> connecting = HiddenGroup(parent, "Connecting", at);
  Spinner(connecting, {0, 40}, 150);
  Label(connecting, "Connecting to the service...", {.at = {0, -90}, .style = Caption(36)});
  ShowWhile(connecting, std::move(underWay));
  return connecting;
}

Ref<NameDialog> NamePrompt(Parent root) {
  const DialogParts dialog = Dialog(root, "NamePrompt",
                                    {.size = {900, 860},
                                     .title = "YOUR NAME",
                                     .icon = "online/bust-in-silhouette",
                                     .shown = true});
  dialog.popup->urgent = true;
  const auto prompt = Group(root, "NameDialog")->Add<NameDialog>();
  prompt->panel = dialog.root;
  Label(dialog.body,
        "Pick the name that other players will see on the boards. Friends are the other players of "
        "this service. No password is needed.",
        {.at = {0, 210}, .box = {780, 220}, .style = Body(40)});
  prompt->nameEntry = Entry(dialog.body, "Name", {0, 30}, 640, "2 to 16 characters");
  // The limit matches the hint in the entry, so the two must be changed together.
  prompt->nameEntry->maxLength = 16;
  prompt->nameEntry->submitted.Add(OPERATION(prompt, SubmitName));
  prompt->refusalText =
      Label(dialog.body, "", {.at = {0, -80}, .box = {760, 60}, .style = Body(38, Rgb(0xff8a8a))});
  // The spinner shares its spot with the refusal text, as an answer is either awaited or already
  // there.
  prompt->checking = HiddenGroup(dialog.body, "Checking", {0, -80});
  Spinner(prompt->checking, {0, 0}, 90);
  PushButton(dialog.body, "Cancel", {{-200, -250}, {340, 130}, "CANCEL", "", kRed})
      ->OnPress(OPERATION(prompt, CancelNameLogin));
  PushButton(dialog.body, "Submit", {{200, -250}, {340, 130}, "PLAY", "", kGreen})
      ->OnPress(OPERATION(prompt, SubmitName));
  // Leaving by the back way is the same cancel as the button, so a login that waits for a name is
  // ended on both paths.
  dialog.popup->back.Add(OPERATION(prompt, CancelNameLogin));
  return prompt;
}

// The caller gets the script and has to set its shareButton and bind ShareText to a button. The
// host is the dialog that the sheet lies over, if there is one.
Ref<NativeShareScript> ShareSheet(Parent root, const Ref<Object>& host) {
  const DialogParts dialog = Dialog(
      root, "ShareSheet", {.size = {900, 1000}, .title = "SHARE", .icon = "online/outbox-tray"});
  dialog.popup->stacksOn = host;
  const auto script = Group(root, "NativeShare")->Add<NativeShareScript>();
  script->sharePanel = dialog.root;
  Label(dialog.body, std::string{NativeShareScript::kChooserTitle},
        {.at = {0, 320}, .box = {780, 70}, .style = Gold(52)});
  Plate(dialog.body, "Paper", {.at = {0, 40}, .size = {780, 420}, .color = kWell});
  script->sharedText =
      Label(dialog.body, "", {.at = {0, 40}, .box = {720, 380}, .style = Body(36)});
  Label(dialog.body, "Copied: paste it wherever you like.",
        {.at = {0, -230}, .box = {760, 60}, .style = Caption(36)});
  // Closing the dialog and pressing DONE both go through the script, which keeps the sheet's
  // closing in one place.
  CloseWith(dialog, OPERATION(script, CloseShareSheet));
  PushButton(dialog.body, "Done", {.at = {0, -370}, .size = {360, 130}, .label = "DONE"})
      ->OnPress(OPERATION(script, CloseShareSheet));
  return script;
}

void SocialLoginOffer(Parent root, const Ref<SampleScene>& panel, const Ref<Object>& host) {
  const DialogParts dialog = Dialog(
      root, "SocialLogin",
      {.size = {900, 800}, .title = "PLAY WITH A NAME", .icon = "online/busts-in-silhouette"});
  dialog.popup->stacksOn = host;
  panel->FbDialogPanelSet = dialog.root;
  Label(dialog.body,
        "Take a name and a picture of your own, climb the boards and see how your friends do. Your "
        "coins stay as they are.",
        {.at = {0, 120}, .box = {780, 300}, .style = Body(42)});
  const auto go =
      PushButton(dialog.body, "LogIn",
                 {.at = {0, -200}, .size = {520, 140}, .label = "CHOOSE A NAME", .beckons = true});
  go->OnPress(OPERATION(panel, FacebookLogin));
  // The cover is 560 by 180 over a button of 520 by 140, so it reaches 20 past each edge. It is
  // made after the button in order to lie over it, and starts hidden until the panel needs it.
  panel->ButnCoverFbDialogPanelSet = TouchCover(dialog.body, "Cover", {0, -200}, {560, 180});
  Hide(panel->ButnCoverFbDialogPanelSet);
  CloseWith(dialog, OPERATION(panel, CloseFbLogPanelSet));
}

// Returns the text for the player's id, since that is filled by the manager and not by the panel.
Ref<Text> PanelSettings(Parent root, const Ref<SampleScene>& panel, const Ref<Object>& host) {
  const DialogParts dialog =
      Dialog(root, "PanelSettings", {.size = {820, 960}, .title = "SETTINGS", .icon = "ui/gear"});
  dialog.popup->stacksOn = host;
  panel->SettingsDialogPanelSet = dialog.root;
  Label(dialog.body, "SOUND", {.at = {-150, 290}, .box = {360, 0}, .style = Heading(56)});
  // ON and OFF take one spot, and the panel holds both as SoundsOnButn and SoundsOffButn to switch
  // between them.
  const auto on = PushButton(dialog.body, "SoundOn", {{190, 290}, {260, 120}, "ON", "", kGreen});
  const auto off = PushButton(dialog.body, "SoundOff", {{190, 290}, {260, 120}, "OFF", "", kRed});
  on->OnPress(OPERATION(panel, SoundsOnFunc));
  off->OnPress(OPERATION(panel, SoundsOffFunc));
  panel->SoundsOnButn = on;
  panel->SoundsOffButn = off;
  PushButton(dialog.body, "Invite", {{0, 130}, {620, 130}, "INVITE FRIENDS", "", kBlue})
      ->OnPress(OPERATION(panel, FacebookInvite));
  PushButton(dialog.body, "Privacy", {{0, -30}, {620, 130}, "PRIVACY POLICY", "", kViolet})
      ->OnPress(OPERATION(panel, privacyPlolicyWebedFunc));
  Label(dialog.body, "YOUR PLAYER ID", {.at = {0, -160}, .box = {620, 40}, .style = Caption(30)});
  const Ref<Text> playerId =
      Label(dialog.body, "--", {.at = {0, -205}, .box = {620, 44}, .style = Body(34, kGold)});
  // A player with a name logs out here, and in again: the button reads "LOGOUT" or "LOGIN".
  const auto account =
      PushButton(dialog.body, "Account", {{0, -340}, {620, 130}, "LOGIN", "", kRed});
  account->OnPress(OPERATION(panel, FacebookLogin));
  // The panel gets the caption itself, as one button serves for logging in and out and its text
  // has to change with the state.
  panel->loginButtonText = LabelOf(account);
  // The button is there only while the panel's GuestLogGateONOFf is 0. The hook sits on the
  // dialog's body, not on the button that it may hide.
  EachFrame(dialog.body, [account = Ref<Object>{account}, panel] {
    SetShown(account, panel->GuestLogGateONOFf == 0);
  });
  CloseWith(dialog, OPERATION(panel, CloseSettingsPanel));
  return playerId;
}

}  // namespace scenes
