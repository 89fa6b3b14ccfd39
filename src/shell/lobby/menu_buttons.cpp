/*
 * Runs the lobby hub: it starts the features it owns, passes each frame on to the grants and the
 * hourly bonus, and carries out the button actions that need more than one call. Long-running
 * sequences drive the jackpot tickers, the delayed rewards panel and the version check. Sound has
 * two separate controls, a stored on/off setting that works through the listener's volume and a
 * toggle that plays or stops the sources themselves.
 */
#include "shell/lobby/menu_buttons.h"

#include <fmt/format.h>

#include "core/ad_context.h"
#include "core/number_text.h"
#include "core/startup_writes.h"
#include "engine/widgets/audio_source.h"
#include "platform/device_services.h"
#include "platform/ranges.h"
#include "platform/social_client.h"
#include "shell/system/web.h"

namespace {

// Starting amounts, one for each entry of JackpotAmountTxtSet and in the same order.
constexpr std::array kTickerSeeds{12'652'387,  35'426'946,  86'211'534,  120'340'520, 182'452'863,
                                  250'257'921, 364'380'000, 533'248'145, 686'298'145, 886'298'145};

void PlayOrStopSources(const Object& object, bool play) {
  if (const auto source = object.Get<AudioSource>()) play ? source->Play() : source->Stop();
  for (const auto& child : object.children()) {
    // A child that is not live is skipped together with everything below it.
    if (child->live()) PlayOrStopSources(*child, play);
  }
}

}  // namespace

void MenuButtons::OnStart() {
  startup::Lobby(store());
  entry.ShowRecentlyPlayed();
  Run(JackpotRunFunction());
  SetSound(store().Get(keys::kSoundsGateMain) != 0);
  SetText(checkLabel, toggle && toggle->isOn() ? "ON" : "OFF");
  grants.Start();
  hourly.Start();
  Run(versionCheckerFunc());
}

void MenuButtons::OnFrame() {
  grants.Update();
  hourly.Update();
}

void MenuButtons::Enter(std::size_t machine) {
  // False means the balance was too low, and the VIP summary is then filled in as well.
  if (!entry.Enter(kKitMachines.at(machine))) vip.FillSummary();
}

void MenuButtons::GoToKitMachine(int id) {
  const auto machine = rng::find(moreMachines, id, &KitMachine::id);
  // An id that is not in the list does nothing.
  if (machine != moreMachines.end() && !entry.Enter(*machine)) vip.FillSummary();
}

StepSequence MenuButtons::JackpotRunFunction() {
  // Adds 12 every 0.2 s, about 60 a second: after 50 steps the first ticker stands at 12,652,987.
  // The growth is local, so it begins at the seeds again with each lobby.
  for (double grown = 0;; grown += 12) {
    for (std::size_t i = 0; i < kTickerSeeds.size(); ++i) {
      for (const auto& label : JackpotAmountTxtSet[i]) {
        label->SetText(AmountText(kTickerSeeds[i] + grown));
      }
    }
    co_await Seconds{0.2};
  }
}

void MenuButtons::RewardsPanelOn() {
  Show(BackgroundEarly);
  Restart(&MenuButtons::LateOpenRewardPanel);
}

StepSequence MenuButtons::LateOpenRewardPanel() {
  co_await Seconds{3};
  Show(RewardPanelSet);
}

void MenuButtons::RewardsPanelOff() {
  // Without this, a panel closed within its 3 seconds of delay would still open afterwards.
  Stop(&MenuButtons::LateOpenRewardPanel);
  Hide(RewardPanelSet, BackgroundEarly);
}

void MenuButtons::DailyBonusCloseFuncNew() {
  NoteAdContext(store(), AdContext::DailyPanelClosed);
  Hide(RewadDailyPanel);
}

void MenuButtons::VipImageChangeButnOne() {
  vip.OpenPage(false);
  log().Info(fmt::format("Current VIP ponits amount : {}", store().Get(keys::kVipPoints)));
}

void MenuButtons::SetSound(bool on) {
  store().Set(keys::kSoundsGateMain, on);
  SetShown(SoundsOnButn, on);
  SetShown(SoundsOffButn, !on);
  platform().audio.SetListenerVolume(on ? 1 : 0);
}

// Needs a toggle to be set, unlike OnStart, which shows "OFF" when there is none.
void MenuButtons::MyListener() {
  const char* state = toggle->isOn() ? "ON" : "OFF";
  log().Info(state);
  SetText(checkLabel, state);
  PlayOrStopSources(game().scenes().world(), toggle->isOn());
}

void MenuButtons::OpenSettingsPanel() {
  NoteAdContext(store(), AdContext::SettingsOpened);
  Show(SettingsDialogPanelSet);
}

void MenuButtons::GetFriendsPlayingThisGame() {
  if (store().Get(keys::kLogINMethGustTr) != 0 || !platform().social) return;
  // The callback captures the log alone and not this component, so an answer that comes late does
  // not reach into the lobby.
  platform().social->SendAppRequest("Come play this great game!",
                                    [log = &log()](const SocialResult& result) {
                                      log->Info(result.rawText + "RESELTOOOOOOOOOOOOPPSS");
                                    });
}

void MenuButtons::OpenCoinsPanel() {
  NoteAdContext(store(), AdContext::CoinsPanelOpened);
  Show(CoinsPane);
}

void MenuButtons::privacyPlolicyWebedFunc() { web::OpenPrivacyPage(game()); }

void MenuButtons::ToGameFive() { log().Info("CURRENT BALACE"); }

void MenuButtons::GoToPlayStoreFunc() { web::OpenStorePage(game()); }

StepSequence MenuButtons::versionCheckerFunc() {
  std::string answer;
  co_await web::Fetch(game(), web::kGate, answer);
  co_await Seconds{0.4};
  const std::optional<int> online = ParseInt(answer);
  const int installed = store().Get(keys::kAppVersionID);
  // Any difference shows the panel, a higher installed number included. An unreadable answer
  // leaves `online` empty, which neither shows the panel here nor equals `installed` below, so the
  // panel stays as it was.
  if (online && *online != installed) Show(VersionUpdatePanel);
  co_await Seconds{0.7};
  if (online == installed) Hide(VersionUpdatePanel);
}
