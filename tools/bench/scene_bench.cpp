#include "core/keys.h"
#include "floor_pair.h"
#include "lab/player.h"
#include "slot/controller/scene_slot_game.h"

namespace {

// Whole frames of machine 7 as the game plays them, rules and drawing, while its reels turn: from
// 0.3 s after the press, when they blur, until the last has stopped. Pressing and waiting for the
// next spin are not timed. The one-time free-coins gift has been taken, as it would be by a player
// who spins: its panel covers the spin button.
void SpinningReels(benchmark::State& state) {
  lab::World world;
  lab::Player player{world};
  world.Write(KeyName{keys::kGrabCoinsGate.name}, 1);
  player.Enter(7);
  player.Wait(2);
  const Ref<QX::SceneSlotGame> controller = world.game().Instance<QX::SceneSlotGame>();
  const auto spinning = [&] {
    if (controller->Slot->InSpin) return;
    player.WaitUntil([&] { return controller->Slot->Spinable(); }, 60);
    controller->OnButtonSpin();
    player.Wait(0.3);
  };
  FloorPair frames{world.camera().pictures, world.camera().fonts};
  frames.Time(
      state,
      [&](DrawList& list, const Rect& view) {
        player.Wait(lab::World::kFrame);
        world.game().Draw(list, view);
      },
      spinning);
}

BENCHMARK(SpinningReels)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
