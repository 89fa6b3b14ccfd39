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

}  // namespace

void BuildSettingsPanels(const LobbyScene& lobby) {
  const Ref<MenuButtons>& hub = lobby.hub;
  const DialogParts settings =
      Dialog(lobby.root, "Settings", {.size = {820, 880}, .title = "SETTINGS", .icon = "ui/gear"});
  hub->SettingsDialogPanelSet = settings.root;
  Label(settings.body, "LOBBY MUSIC", {.at = {-130, 250}, .box = {360, 0}, .style = Heading(56)});
  hub->toggle = Switch(settings.body, "Music", {.at = {200, 250}, .on = true});
  const auto profile = AddProfilePanel(settings.root);
  PushButton(settings.body, "Profile", {{0, 80}, {620, 130}, "PROFILE & BOARDS", "", kBlue})
      ->OnPress(OPERATION(profile, OpenProfile));
  hub->toggle->OnChange(OPERATION(hub, MyListener));
  PushButton(settings.body, "Credits", {{0, -80}, {620, 130}, "CREDITS", "", kViolet})
      ->OnPress(OPERATION(hub, openCreditsFunc));
  PushButton(settings.body, "Privacy", {{0, -240}, {620, 130}, "PRIVACY", "", kViolet})
      ->OnPress(OPERATION(hub, privacyPlolicyFunc));
  CloseWith(settings, OPERATION(hub, CloseSettingsPanel));
  Credits(hub, settings.root);
  Privacy(hub, settings.root);
  Version(hub, lobby.root);
}

}  // namespace scenes
