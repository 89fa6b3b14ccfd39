#include "shell/lobby/machine_entry.h"

#include "core/keys.h"
#include "core/scene_loader.h"
#include "core/startup_writes.h"
#include "engine/game.h"

void MachineEntry::ShowRecentlyPlayed() {
  int marker = 1;
  for (const auto& mark : MchnResntTXtSet) {
    SetShown(mark, marker++ == store().Get(keys::kResentPlydMID));
  }
}

bool MachineEntry::Enter(const KitMachine& machine) {
  if (leaving_) return true;
  if (store().Get(keys::kMainBalance) < machine.minimum) {
    Show(CreditLowpAnel);
    return false;
  }
  startup::KitMachineEntry(store(), machine.id, machine.marker);
  ChangeScene(std::to_string(machine.id));
  return true;
}

void MachineEntry::ChangeScene(const std::string& sceneName) {
  if (std::exchange(leaving_, true)) return;
  Show(loadingpackget);
  store().Set(keys::kEnteringGameNowGate, 0);
  Run(LoadingSceneRealProgress(game(), sceneName, loadingProgbar));
}
