/*
 * Takes the player out of the lobby to a machine, the VIP club or the choice of machines. A way
 * out is first checked against leaving_ and the known scenes, then writes what the next scene
 * needs, and last shows a loading screen and starts the load. Nothing here resets leaving_, so
 * once a way out is taken the others are refused.
 */
#include "shell/lobby/machine_entry.h"

#include <fmt/format.h>

#include "core/ad_context.h"
#include "core/keys.h"
#include "core/scene_loader.h"
#include "core/startup_writes.h"
#include "engine/game.h"

constexpr double kChoiceDelay = 7.2;  // seconds of the loading screen before the choice opens
constexpr double kFirstNamedMachine = 1;

void MachineEntry::ShowRecentlyPlayed() {
  int marker = 1;
  // With nine marks, numbered from 1, a stored marker of 10 lights none of them.
  for (const auto& mark : MchnResntTXtSet) {
    SetShown(mark, marker++ == store().Get(keys::kResentPlydMID));
  }
}

bool MachineEntry::MayLeaveFor(std::string_view sceneName) {
  if (leaving_) return false;
  if (game().scenes().Has(std::string{sceneName})) return true;
  log().Error(fmt::format("There is no scene \"{}\" in this game.", sceneName));
  return false;
}

bool MachineEntry::Enter(const KitMachine& machine) {
  const std::string scene = std::to_string(machine.id);
  // A refusal here also returns true, because callers take false to mean a balance that is too
  // low.
  if (!MayLeaveFor(scene)) return true;
  // The minimum itself is enough: 900 opens machine 7, 899 does not.
  if (store().Get(keys::kMainBalance) < machine.minimum) {
    Show(CreditLowpAnel);
    return false;
  }
  startup::KitMachineEntry(store(), machine.id, machine.marker);
  Hide(cnvapass);
  ChangeSceneTwo(scene);
  return true;
}

void MachineEntry::EnterMulti(int liveMachineId) {
  // Checked before the write, so a refused press leaves the stored live machine id alone.
  if (!MayLeaveFor(kMultiScene)) return;
  store().Set(keys::kActiveLiveMachneID, liveMachineId);
  ChangeSceneTwo(kMultiScene);
}

void MachineEntry::VIPOpen() {
  if (!MayLeaveFor(kVipClubScene)) return;
  NoteAdContext(store(), AdContext::VipClub);
  store().Set(keys::kActiveLiveMachneID, 0);
  Leave(kVipClubScene, passingLoadingSet, clubProgress);
}

void MachineEntry::ToGameOne() {
  if (!MayLeaveFor(kChoiceScene)) return;
  // Set before the wait, or another button could start a second way out during the 7.2 seconds.
  leaving_ = true;
  Show(loadingpackget);
  Run(LateChoice());
}

StepSequence MachineEntry::LateChoice() {
  // Nothing loads while the screen waits, so its bar shows the wait.
  for (double waited = 0; waited < kChoiceDelay; waited += game().frameTime()) {
    if (loadingProgbar) loadingProgbar->SetValue(static_cast<float>(waited / kChoiceDelay));
    co_await NextFrame{};
  }
  store().Set(keys::kSelectedLevel, kFirstNamedMachine);
  // Fetched beforehand because the lobby's own objects are destroyed next, and game() is reached
  // through this feature.
  Game& running = game();
  // Everything goes, the kept objects too, so the choice starts from a clean slate.
  running.scenes().DestroyEverything();
  running.scenes().Load(std::string{kChoiceScene});
}

void MachineEntry::Leave(std::string_view sceneName, const Ref<Object>& screen,
                         const Ref<Slider>& bar) {
  if (!MayLeaveFor(sceneName)) return;
  leaving_ = true;
  Show(screen);
  store().Set(keys::kEnteringGameNowGate, 0);
  Run(LoadingSceneRealProgress(game(), std::string{sceneName}, bar));
}
