/*
 * Builds the screens a player passes before the lobby, and the one shown when the connection is
 * lost. AddStartupRoad enters a builder for each scene name in the catalog, and a builder fills
 * the root it is given. The consent, preloading and login screens share one title backdrop and
 * then add a component that carries out what their buttons or their waiting lead to. Objects are
 * wired right after they are made, so a component has to exist before the buttons that call it.
 */
#include "scenes/dialogs/dialogs.h"
#include "scenes/kit/kit.h"
#include "scenes/online/online_scenes.h"
#include "scenes/shell/lobby.h"
#include "scenes/shell/shell_scenes.h"
#include "shell/startup/startup_road.h"
#include "shell/system/ez_time.h"
#include "shell/system/internet_check.h"
#include "shell/system/scene_utilities.h"

namespace scenes {
namespace {

using namespace ui;

// The game's name over three of its mascots. A screen that opens a tall dialog at once lifts the
// name above it.
void TitleScreen(Parent root, float logoHeight = 600) {
  // These two objects have no picture; they are there to carry a component into each title screen.
  Group(root, "Display")->Add<TexerControler>()->Target = 60;
  Group(root, "Orientation")->Add<RotateCodes>();
  Backdrop(root);
  Rays(root, {.at = {0, 170}, .size = 1000});
  GameLogo(root, {0, logoHeight});
  Label(root, "SLOTS", {.at = {0, logoHeight - 110}, .style = Heading(64)});
  // One pass for each side: -1 puts the gem at x -330 turned by 14, and 1 puts the clover at 330
  // turned by -14. Dividing side by 4 gives them phases of -0.25 and 0.25, so they do not bob in
  // step.
  for (const float side : {-1.f, 1.f}) {
    Animate(Picture(root, side < 0 ? "ui/gem-stone" : "ui/four-leaf-clover",
                    {.at = {side * 330, 110}, .size = 260, .rotation = side * -14}),
            motion::Bob(16, 2.2f, side / 4));
  }
  Animate(Picture(root, "ui/crown", {.at = {0, 190}, .size = 400}), motion::Pulse(0.04f, 2.2f));
  Sparkles(root, {0, 170}, {900, 460});
  Label(root, kPlayMoneyNote, {.at = {0, -880}, .style = Caption(34)});
}

void Consent(Parent root) {
  // The dialog is 1060 tall and reaches about 530 above the centre. At the default height the word
  // SLOTS would stand at 490, behind it; lifted to 790, the logo brings the word to 680.
  TitleScreen(root, 790);
  Spinner(root, {0, -420});
  const auto consent = Group(root, "Consent")->Add<ProvacyLoader>();
  const DialogParts ask = Dialog(root, "Privacy", {.size = {940, 1060}, .title = "WELCOME"});
  consent->PrivacyPanel = ask.root;
  Label(ask.body, kPrivacyNote, {.at = {0, 190}, .box = {820, 460}, .style = Body()});
  PushButton(ask.body, "Policy", {{0, -130}, {560, 110}, "PRIVACY POLICY", "", kViolet})
      ->OnPress(OPERATION(consent, OpenWebView));
  PushButton(ask.body, "Agree",
             {.at = {0, -280}, .size = {560, 140}, .label = "I AGREE", .beckons = true})
      ->OnPress(OPERATION(consent, GoToSceneFunc));
  PushButton(ask.body, "Disagree", {{0, -430}, {360, 96}, "NO THANKS", "", kBlue})
      ->OnPress(OPERATION(consent, DisAgreeButtonFunc));
  // Nothing lies behind the first screen: the back key asks whether to leave.
  ask.popup->back.Add(OPERATION(consent, DisAgreeButtonFunc));

  // A child of the first dialog's root, so the second question lies over the first, which has to
  // stay shown beneath it.
  const DialogParts back =
      Dialog(ask.root, "GoBack", {.size = {880, 560}, .title = "ARE YOU SURE?"});
  consent->GoBackPanel = back.root;
  // Here the back key does the same as GO BACK and returns to the consent question; leaving takes
  // a press on EXIT.
  back.popup->back.Add(OPERATION(consent, GobackAndAgreeFunc));
  Label(back.body, "The game cannot start without your consent.",
        {.at = {0, 50}, .box = {740, 200}, .style = Body(48)});
  PushButton(back.body, "Exit", {{-200, -160}, {360, 130}, "EXIT", "", kRed})
      ->OnPress(OPERATION(consent, ExitFunc));
  PushButton(back.body, "Back", {{200, -160}, {360, 130}, "GO BACK"})
      ->OnPress(OPERATION(consent, GobackAndAgreeFunc));
}

// This screen has no button, so moving on from it is left to the PreLoadStarting component.
void Preloader(Parent root) {
  TitleScreen(root);
  Spinner(root, {0, -420});
  Group(root, "Preloader")->Add<PreLoadStarting>();
}

void Login(Parent root) {
  TitleScreen(root);
  Music(root, "music/lobby");
  Group(root, "Watchdog")->Add<INternetCHeck>();
  Group(root, "TimeOffset")->Add<EZ_TimeInitialize>();
  const auto login = Group(root, "Login")->Add<StartingGame>();
  PushButton(root, "Guest",
             {.at = {0, -420}, .size = {720, 180}, .label = "PLAY AS GUEST", .beckons = true})
      ->OnPress(OPERATION(login, GuestLoginFun));
  const auto proceed =
      PushButton(root, "Continue",
                 {.at = {0, -640}, .size = {720, 150}, .label = "CONTINUE", .beckons = true});
  proceed->OnPress(OPERATION(login, GotoMainMenu));
  login->ContinueButton = proceed;
  // The continue button has to exist by now, because the login offer is handed it.
  const Ref<SampleScene> social = AddLoginOffer(root, proceed);
  // The social login's own button, its wait indicator and its caption, which reads "LOGOUT" once
  // the player is logged in.
  login->ContinueButtonTwo = social->LogGOnButtonTwo;
  login->PLeaseWaitObjc = social->PLeaseWaitObjc;
  // Both components get the same text object, so a caption written by either one is what the
  // button shows.
  login->passingLogOuttext = social->loginButtonText = SignalText(root, "LoginCaption", "LOGIN");
  social->LogGOnButtonTwo->Get<Button>()->OnPress(OPERATION(login, TestPageLoadingFunc));
  // Made after the buttons, so that the loading screen lies over them once it is shown.
  const LoadingParts loading = LoadingScreen(root, "Loading");
  login->LoadingSet = loading.root;
  login->loadingProgbar = loading.bar;
  login->loadingText = loading.caption;
  AskToQuitOnBack(root);
}

void Offline(Parent root) {
  Backdrop(root);
  GameLogo(root, {0, 700});
  Glow(root, {.at = {0, 290}, .size = 700});
  Animate(Picture(root, "lobby/icons/satellite-antenna", {.at = {0, 290}, .size = 340}),
          motion::Sway(8, 3));
  Label(root, "NO CONNECTION", {.at = {0, 0}, .style = Heading(84)});
  Label(root, "Your coins are safe. You can play on as soon as the game reaches its service again.",
        {.at = {0, -170}, .box = {840, 200}, .style = Body(46)});
  Spinner(root, {0, -430}, 120);
  const auto watchdog = Group(root, "Watchdog")->Add<INternetCHeck>();
  // The button shares its place with the spinner and is made later, so while it is shown its 620
  // by 170 face covers the spinner of 120. The watchdog is made first because the button calls it,
  // and is then given the button in return.
  const auto reconnect =
      PushButton(root, "InternetGoneButtonNOW",
                 {.at = {0, -430}, .size = {620, 170}, .label = "RECONNECT", .beckons = true});
  reconnect->OnPress(OPERATION(watchdog, getbacktoGAmefunc));
  watchdog->ReconnectButton = reconnect;
  // Only the service's return leads on from here.
  AskToQuitOnBack(root);
}

}  // namespace

// The keys are the names under which the scenes are looked up, and they need not match the screen:
// "BuyCoins" leads to the offline screen and not to a shop. Renaming a key here without its users
// would cut the scene off.
void AddStartupRoad(SceneCatalog& catalog) {
  catalog.builders["Consent"] = Consent;
  catalog.builders["PreLoadStarting"] = Preloader;
  catalog.builders["GameStarting"] = Login;
  catalog.builders["BuyCoins"] = Offline;
  catalog.builders["MainMenu"] = BuildLobby;
}

}  // namespace scenes
