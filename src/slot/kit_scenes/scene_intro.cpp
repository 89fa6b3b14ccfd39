/*
 * Keeps the logo invisible for one second, fades it in during the next and loads "Lobby" at three;
 * the age check at the top prevents a second load.
 */
#include "slot/kit_scenes/scene_intro.h"

#include "engine/game.h"

namespace QX {

void SceneIntro::OnFrame() {
  constexpr float kFadeBegins = 1, kLength = 3;
  if (fAge >= kLength) return;
  fAge += frameTime();
  if (fAge >= kLength) {
    game().scenes().Load("Lobby");
  } else {
    Logo->alpha = std::clamp(fAge - kFadeBegins, 0.f, 1.f);
  }
}

}  // namespace QX
