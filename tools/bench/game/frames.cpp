// The frames of the four moments that cost the most to draw, each beside the floor.

#include <fmt/format.h>

#include "core/keys.h"
#include "game/drawn_world.h"
#include "game/game_figures.h"
#include "linemachines/cascade/drop_zevor.h"
#include "slot/controller/scene_slot_game.h"
#include "slot/reels/reel_rig.h"

namespace bench {
namespace {

constexpr double kSettle = 3;    // seconds in a scene before its frames count
constexpr int kBlurFrames = 18;  // from the press until the reels blur

void AddCost(Report& report, const std::string& moment, const FrameCost& cost) {
  const double overFloor = cost.frame.median / cost.floor.median;
  const double overMedian = cost.frame.p99 / cost.frame.median;
  report.Add({.figure = "frame, " + moment + ", median",
              .value = Milliseconds(cost.frame.median),
              .against = "floor " + Milliseconds(cost.floor.median),
              .ratio = Times(overFloor),
              .limit = fmt::format("at most {}x floor", Limits::kFrameOverFloor),
              .pass = overFloor <= Limits::kFrameOverFloor});
  report.Add({.figure = "frame, " + moment + ", p99",
              .value = Milliseconds(cost.frame.p99),
              .against = "median " + Milliseconds(cost.frame.median),
              .ratio = Times(overMedian),
              .limit = fmt::format("at most {}x median", Limits::kP99OverMedian),
              .pass = overMedian <= Limits::kP99OverMedian});
  report.Note(fmt::format(
      "{}: {:.0f} batches and {:.0f} triangles a frame; processor time {:.2f} ms against the "
      "floor's {:.2f} ms, {:.2f}x",
      moment, cost.batches, cost.triangles, cost.cpuFrame, cost.cpuFloor,
      cost.cpuFrame / cost.cpuFloor));
}

// Measures one moment; what cannot be brought about fails its row with the reason.
void Moment(Report& report, const std::string& moment, const std::function<FrameCost()>& sample) {
  try {
    AddCost(report, moment, sample());
  } catch (const std::exception& error) {
    report.Broken("frame, " + moment, error.what());
  }
}

FrameCost Lobby(DrawnWorld& drawn, int count) {
  drawn.Load(std::string{lab::World::kLobby});
  drawn.Wait(kSettle);
  return SampleFrames(
      drawn, count, [] { return true; }, [] {});
}

// Machine 7 from 0.3 s after the press, when its reels blur, until the last has stopped; or, when
// `celebrate`, its big-win banner at its epic stage while the count runs, coins raining.
FrameCost Machine(DrawnWorld& drawn, int count, bool celebrate) {
  drawn.world().Write(KeyName{keys::kGrabCoinsGate.name}, 1);  // its gift covers the spin button
  drawn.Load("7");
  drawn.Wait(kSettle);
  const Ref<QX::SceneSlotGame> controller = drawn.game().Instance<QX::SceneSlotGame>();
  const Ref<QX::ReelRig> rig = drawn.game().scenes().Find<QX::ReelRig>();
  if (!controller || !rig) throw std::runtime_error("machine 7 has no controller or rig");
  const QX::Celebration& celebration = controller->celebration;
  const auto counting = [&] { return IsShown(celebration.normalWinHeadbar); };
  const auto epic = [&] {
    return counting() && IsShown(controller->WInCommenPackAnimSet[QX::win_anim::kEpic]);
  };
  std::uint64_t pressed = 0;
  const auto blurred = [&] {
    return controller->Slot->InSpin && drawn.world().frames() - pressed >= kBlurFrames;
  };
  const auto steer = [&] {
    if (!controller->Slot->Spinable() || controller->Slot->InSpin || counting()) return;
    if (celebrate) rig->ForceFiveInRow();
    controller->OnButtonSpin();
    pressed = drawn.world().frames();
  };
  if (celebrate) return SampleFrames(drawn, count, epic, steer);
  return SampleFrames(drawn, count, blurred, steer);
}

// DeroDuze while a drop is under way: symbols falling, bursting and filling the gaps.
FrameCost Cascade(DrawnWorld& drawn, int count) {
  drawn.Load("DeroDuze");
  drawn.Wait(kSettle);
  const Ref<DropZevor> machine = drawn.game().scenes().Find<DropZevor>();
  if (!machine) throw std::runtime_error("DeroDuze has no cascading machine");
  const auto steer = [&] {
    if (machine->Busy() || machine->spinning || machine->dropping) return;
    machine->Spin(static_cast<float>(machine->TotalBet()));
  };
  return SampleFrames(
      drawn, count, [&] { return machine->dropping; }, steer);
}

}  // namespace

void MeasureFrames(const Options& options, Report& report) {
  DrawnWorld drawn;
  Moment(report, "lobby", [&] { return Lobby(drawn, options.frames); });
  Moment(report, "spin (machine 7)", [&] { return Machine(drawn, options.frames, false); });
  Moment(report, "epic win", [&] { return Machine(drawn, options.frames, true); });
  Moment(report, "cascade (DeroDuze)", [&] { return Cascade(drawn, options.frames); });
}

}  // namespace bench
