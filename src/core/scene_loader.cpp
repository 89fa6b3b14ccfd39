/*
 * Loads a scene in the background as a coroutine that yields once a frame, and clears the objects
 * kept between scenes.
 */
#include "core/scene_loader.h"

#include "core/number_text.h"
#include "engine/game.h"

StepSequence LoadingSceneRealProgress(Game& game, std::string scene, Ref<Slider> bar) {
  co_await Seconds{1};
  const std::shared_ptr<SceneLoad> load = game.scenes().LoadAsync(scene);
  // Holds the loaded scene back until the loop sees it ready, so the bar is set to full first.
  load->allowActivation = false;
  while (!load->done) {
    load->allowActivation = load->progress >= SceneLoad::kReady;
    if (bar) bar->SetValue(load->allowActivation ? 1 : std::max(load->progress, 0.1f));
    game.platform().log.Info(PlainText(load->progress));
    co_await NextFrame{};
  }
}

void DestroyPlayerObjects(Game& game) {
  for (const Ref<Object>& kept :
       {game.scenes().FindByTag("Player"), game.scenes().FindByName("FacebookAndPlayFabManager")}) {
    // Either object may be absent.
    if (kept) kept->Destroy();
  }
}
