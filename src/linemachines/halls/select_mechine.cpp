/*
 * Waits out an animation and then loads the scene whose number the store holds; the position in
 * kScenes, counted from 1, ties numbers to scenes in both directions.
 */
#include "linemachines/halls/select_mechine.h"

#include "core/keys.h"
#include "core/number_text.h"
#include "platform/ranges.h"

namespace {

constexpr std::array<std::string_view, 5> kScenes{"VazereRid", "DeroDuze", "RoruRoride",
                                                  "OrvikLuck", "vorozerAdoviv"};
constexpr double kAnimation = 1.1;

}  // namespace

std::string_view SelectMechine::SceneOf(int machine) {
  return machine >= 1 && machine <= std::ssize(kScenes) ? kScenes[machine - 1] : "";
}

std::size_t SelectMechine::NumberOf(std::string_view scene) {
  const auto found = rng::find(kScenes, scene);
  // The third scene gives 2 + 1 = 3; an unknown name gives 0, which SceneOf turns into no scene.
  return found == kScenes.end() ? 0 : static_cast<std::size_t>(found - kScenes.begin()) + 1;
}

void SelectMechine::OnStart() {
  MechineID = SaturatedInt(store().Get(keys::kSelectedLevel));
  Run(LoadChosen());
}

StepSequence SelectMechine::LoadChosen() {
  co_await Seconds{kAnimation};
  const std::string_view scene = SceneOf(MechineID);
  // An unknown number loads nothing, and this screen stays.
  if (!scene.empty()) game().scenes().Load(std::string(scene));
}

void doubleTotal::OnStart() {
  SetText(highScoreText, std::to_string(SaturatedInt(store().Get(keys::kSelectedLevel))));
}
