/*
 * Builds the lobby's settings dialog and the pages around it, and wires their buttons to
 * operations of the hub. Each dialog's root is stored in a field of the hub, which is how the
 * hub's operations get hold of a page that is built here. The settings dialog has to be built
 * first, because the profile, credits and privacy pages become its children.
 */
#include "core/keys.h"
#include "scenes/online/online_scenes.h"
#include "scenes/shell/lobby.h"

namespace scenes {
namespace {

using namespace ui;

void Credits(const Ref<MenuButtons>& hub, Parent settings) {
  const DialogParts credits = Dialog(settings, "Credits", {.size = {940, 900}, .title = "CREDITS"});
  hub->CreditsPack = credits.root;
  Label(
      credits.body,
      "<color=yellow>Motifs</color>\nNoto Emoji (Apache License 2.0)\n\n"
      "<color=yellow>Lettering</color>\nLilita One, Cinzel and Nunito\n(SIL Open Font License)\n\n"
      "<color=yellow>Instruments</color>\nFluidR3 Mono sound font (MIT License)",
      {.at = {0, -30}, .box = {820, 720}, .style = Body()});
  CloseWith(credits, OPERATION(hub, CloseCreditsFunc));
}

void Privacy(const Ref<MenuButtons>& hub, Parent settings) {
  const DialogParts privacy = Dialog(settings, "Privacy", {.size = {940, 900}, .title = "PRIVACY"});
  hub->PrivacyPanelPass = privacy.root;
  Label(privacy.body, kPrivacyNote, {.at = {0, 70}, .box = {820, 520}, .style = Body()});
  PushButton(privacy.body, "Policy", {{0, -320}, {600, 130}, "READ THE POLICY", "", kViolet})
      ->OnPress(OPERATION(hub, privacyPlolicyWebedFunc));
  CloseWith(privacy, OPERATION(hub, PrivacyPanelCLose));
}

// Hangs from the lobby root and not from the settings dialog, so it can stand over the lobby
// without the settings being open.
void Version(const Ref<MenuButtons>& hub, Parent root) {
  const DialogParts version = Dialog(
      root, "Version", {.size = {880, 560}, .title = "NEW VERSION", .icon = "lobby/icons/rocket"});
  hub->VersionUpdatePanel = version.root;
  Label(version.body, "A newer version of the game is ready.",
        {.at = {0, 60}, .box = {740, 180}, .style = Body(48)});
  PushButton(version.body, "Update", {.at = {0, -155}, .label = "UPDATE"})
      ->OnPress(OPERATION(hub, GoToPlayStoreFunc));
  CloseWith(version, OPERATION(hub, CloseVersionUpdatepanel));
}

// The social page: inviting friends, for a player logged in with an account. The online panel
// puts its login control in the group "SocialLogin".
void Friends(const Ref<MenuButtons>& hub, Parent root) {
  const DialogParts friends = Dialog(root, "Friends", {.size = {880, 640}, .title = "FRIENDS"});
  hub->FaceBookPanel = friends.root;
  Animate(Picture(friends.body, "ui/party-popper", {.at = {0, 130}, .size = 180}),
          motion::Sway(6, 2));
  // Starts empty because the condition given to ShowWhile below writes the text.
  const Ref<Text> note =
      Label(friends.body, "", {.at = {0, -40}, .box = {760, 150}, .style = Body()});
  const auto invite =
      PushButton(friends.body, "Invite", {{0, -200}, {560, 130}, "INVITE FRIENDS", "", kGreen});
  invite->OnPress(OPERATION(hub, GetFriendsPlayingThisGame));
  // The group lies at the same point as the invite button. The two do not compete for it, since
  // the button is hidden for a guest, who is the one asked to log in.
  Group(friends.body, "SocialLogin", {0, -200});
  Game& game = root->game();
  // The condition does two jobs: it decides whether the button shows and rewrites the note to
  // match, so the two cannot disagree. Any stored value other than 0 counts as a guest. The game
  // is held by reference and the note by a Ref, so the note's object can be used for as long as
  // the condition lives.
  ShowWhile(invite, [&game, note] {
    const bool guest = game.store().Get(keys::kLogINMethGustTr) != 0;
    note->SetText(guest ? "Playing as a guest. Log in with an account to invite your friends."
                        : "Bring your friends to the tables!");
    return !guest;
  });
  // The page opens from the settings, so closing it goes back there.
  CloseWith(friends, OPERATION(hub, FaceBookPanelClose))->OnPress(OPERATION(hub, StartaSettings));
}

}  // namespace

void BuildSettingsPanels(const LobbyScene& lobby) {
  const Ref<MenuButtons>& hub = lobby.hub;
  const DialogParts settings =
      Dialog(lobby.root, "Settings", {.size = {820, 980}, .title = "SETTINGS", .icon = "ui/gear"});
  // Two fields of the hub name the same root, so whatever is done through one of them shows in the
  // other.
  hub->SettingsDialogPanelSet = hub->settingsAsstSet = settings.root;
  Label(settings.body, "LOBBY MUSIC", {.at = {-130, 290}, .box = {360, 0}, .style = Heading(56)});
  hub->toggle = Switch(settings.body, "Music", {.at = {200, 290}, .on = true});
  hub->toggle->OnChange(OPERATION(hub, MyListener));
  const auto profile = AddProfilePanel(settings.root);
  PushButton(settings.body, "Profile", {{0, 140}, {620, 130}, "PROFILE & BOARDS", "", kBlue})
      ->OnPress(OPERATION(profile, OpenProfile));
  PushButton(settings.body, "Credits", {{0, 0}, {620, 130}, "CREDITS", "", kViolet})
      ->OnPress(OPERATION(hub, openCreditsFunc));
  PushButton(settings.body, "Privacy", {{0, -140}, {620, 130}, "PRIVACY", "", kViolet})
      ->OnPress(OPERATION(hub, privacyPlolicyFunc));
  PushButton(settings.body, "Friends", {{0, -280}, {620, 130}, "FRIENDS", "", kBlue})
      ->OnPress(OPERATION(hub, FaceBookPanelFromSettings));
  // The close button carries two operations of the hub: the one given to CloseWith and the one
  // attached to the button that CloseWith returns.
  CloseWith(settings, OPERATION(hub, CloseSettingsPanel))->OnPress(OPERATION(hub, CloseSettings));
  // Friends is a sibling of the settings dialog and not its child, which is why its close button
  // has to bring the settings back itself. Credits and privacy lie inside the settings root and
  // need no such step.
  Friends(hub, lobby.root);
  Credits(hub, settings.root);
  Privacy(hub, settings.root);
  Version(hub, lobby.root);
}

}  // namespace scenes
