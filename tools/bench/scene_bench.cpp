#include <benchmark/benchmark.h>

#include "lab/player.h"
#include "slot/controller/scene_slot_game.h"

namespace {

// Whole frames of the real game, rules and drawing, while reels turn.
void SpinningReels(benchmark::State& state) {
  lab::World world;
  lab::Player player{world};
  player.Enter(7);
  player.Wait(2);
  const Ref<QX::SceneSlotGame> controller = world.game().Instance<QX::SceneSlotGame>();
  for ([[maybe_unused]] auto iteration : state) {
    if (!controller->Slot->InSpin) {
      state.PauseTiming();
      player.WaitUntil([&] { return controller->Slot->Spinable(); }, 60);
      controller->OnButtonSpin();
      player.Wait(0.3);
      world.camera().Film(world.game());  // loads pages, glyphs and shaders
      state.ResumeTiming();
    }
    player.Wait(lab::World::kFrame);
    world.camera().Film(world.game());
  }
}

BENCHMARK(SpinningReels)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
