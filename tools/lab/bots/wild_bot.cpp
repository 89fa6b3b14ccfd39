/*
 * Plays at random until a span of world time has passed or the game quits. Each turn of the loop
 * in Rampage draws one action in Act, most often a weighted press of a control on offer, and then
 * usually waits some frames, in which Wait may press again as soon as a window shows up. One
 * seeded generator makes the choices, so adding, dropping or reordering a draw changes the rest of
 * the run for a given seed.
 */
#include "lab/bots/wild_bot.h"

#include "core/bonus_flags.h"
#include "engine/draw/stage.h"
#include "lab/bots/roles.h"
#include "linemachines/line_machine.h"
#include "slot/controller/scene_slot_game.h"

namespace lab {
namespace {

// What ends a visit is rare, so that visits last long enough to meet the bonus games, and less
// rare in the middle of one.
double Weight(Role role, const Auditor& auditor, bool bonus) {
  switch (role) {
    case Role::Spin:
      return 10;
    case Role::Dismiss:
      return 3;
    case Role::Door:
      if (!auditor.InMachine()) return 0.3;
      // A machine that stays busy without progress makes leaving ten times likelier, so a visit
      // that hangs is not kept up for long.
      return auditor.busy() && auditor.SecondsWithoutProgress() > 10 ? 0.05 : 0.005;
    case Role::Quit:
      return 0.05;
    case Role::Stake:
    case Role::LowerStake:
      return bonus ? 3 : 0.2;  // the bet of free games must hold whatever the player does
    case Role::Menu:
    case Role::Coins:
      return 0.2;
    default:
      return 1;
  }
}

// A player taps these twice as often as not: SPIN and STOP, COLLECT, a pick.
bool Hurried(Role role) {
  return role == Role::Spin || role == Role::Hurry || role == Role::Dismiss || role == Role::Other;
}

}  // namespace

void WildBot::Rampage(double seconds) {
  World& world = player_.world();
  const double end = world.seconds() + seconds;
  while (world.seconds() < end && !world.device().quit) {
    Act();
    if (random_.Range(0, 3) > 0) Wait(random_.Between(0, 45) * World::kFrame);
  }
}

void WildBot::Act() {
  int point = random_.Range(0, 4000);
  // Takes its chances off `point` and hits when that falls below zero. A point of 5 outside a
  // bonus goes to 4, 2 and then -2, which suspends; in a bonus the extra 8 take it from 4 to -4,
  // which relaunches.
  const auto drawn = [&point](int chances) { return (point -= chances) < 0; };
  if (drawn(1) || (BonusUnderWay() && drawn(8))) return player_.Relaunch(random_.Between(0, 30));
  if (drawn(2)) return player_.SetNetwork(!player_.world().networkOn());
  if (drawn(4)) return player_.Suspend(random_.Between(0, 3));
  if (drawn(8)) return player_.Back();
  if (drawn(10)) return player_.Type("<b>Zoë's 7%");
  if (drawn(150)) return player_.Tap(Anywhere());
  if (drawn(300)) return player_.Stutter(static_cast<float>(random_.Between(0, 500)) / 1000);
  if (drawn(50)) {
    // Drawn in a statement of its own, because the order in which arguments are evaluated is
    // unspecified and the two ends could swap between compilers.
    const Vec2 from = Anywhere();
    return player_.Drag(from, Anywhere());
  }
  PressAnything(drawn(60) ? random_.Between(1, 8) / 4.0 : 0);
}

void WildBot::PressAnything(double seconds) {
  std::vector<Offer> offers = Offers(player_.game());
  const bool bonus = BonusUnderWay();
  for (Offer& offer : offers) offer.weight = Weight(offer.role, *player_.auditor(), bonus);
  const Offer* offer = Choose(offers, /*idle=*/3, random_);
  if (!offer) return;
  const Ref<Control> control = offer->control;
  player_.Press(control, seconds);
  // The first press steps frames, so the game may have quit by now.
  if (!Hurried(offer->role) || random_.Range(0, 2) > 0 || player_.world().device().quit) return;
  player_.Wait(random_.Between(0, 4) * World::kFrame);
  if (control) player_.Press(control);
}

void WildBot::Wait(double seconds) {
  // Goes frame by frame to look for a window after each one. Frames spent in PressAnything come on
  // top of the span.
  for (long frames = std::lround(seconds * World::kFramesPerSecond); frames > 0; --frames) {
    player_.Wait(World::kFrame);
    if (player_.world().device().quit) return;
    if (WindowAppeared() && random_.Range(0, 2) == 0) PressAnything(0);
  }
}

bool WildBot::WindowAppeared() {
  const Stage& stage = player_.game().stage();
  const std::size_t controls = stage.Controls().size();
  const Popup* popup = stage.TopPopup().get();
  // Both exchanges must run on each call, so they stay out of the `||` below. A fall from 5
  // controls to 4 reports nothing but sets the new base, so 5 counts as more again.
  const bool more = controls > std::exchange(controls_, controls);
  const bool fresh = popup != std::exchange(popup_, popup);
  return (popup && fresh) || more;
}

bool WildBot::BonusUnderWay() const {
  World& world = player_.world();
  if (BonusGameRuns(world.store()) || world.store().IsSet(keys::kAnimalBonusGate)) return true;
  Game& game = world.game();
  const Ref<QX::SlotGame> slot = game.Instance<QX::SlotGame>();
  const Ref<QX::SceneSlotGame> controller = game.Instance<QX::SceneSlotGame>();
  const Ref<LineMachine> machine = game.Instance<LineMachine>();
  return (slot && slot->gameResult.InFreeSpin()) ||
         (controller && controller->machineBonus.RunOn()) ||
         (machine && machine->freeSpins.scattersLeft > 0);
}

Vec2 WildBot::Anywhere() {
  const Rect& view = player_.game().view();
  // Values of 0.5 give the centre, and 0.75 a quarter of the view's size beyond it.
  return glm::round(view.Centre() + (Vec2{random_.Value(), random_.Value()} - 0.5f) * view.Size());
}

}  // namespace lab
