#include "lab/bots/wild_bot.h"

#include "lab/bots/roles.h"

namespace lab {
namespace {

// What ends a visit is rare, so that visits last long enough to meet the bonus games, and less
// rare in the middle of one.
double Weight(Role role, const Auditor& auditor) {
  switch (role) {
    case Role::Spin:
      return 10;
    case Role::Dismiss:
      return 3;
    case Role::Door:
      if (!auditor.InMachine()) return 0.3;
      return auditor.busy() && auditor.SecondsWithoutProgress() > 10 ? 0.05 : 0.005;
    case Role::Quit:
      return 0.05;
    case Role::Stake:
    case Role::LowerStake:
    case Role::Menu:
    case Role::Coins:
      return 0.2;
    default:
      return 1;
  }
}

}  // namespace

void WildBot::Rampage(double seconds) {
  World& world = player_.world();
  const double end = world.seconds() + seconds;
  while (world.seconds() < end && !world.device().quit) {
    Act();
    if (random_.Range(0, 3) > 0) player_.Wait(random_.Between(0, 45) * World::kFrame);
  }
}

void WildBot::Act() {
  int point = random_.Range(0, 4000);
  const auto drawn = [&point](int chances) { return (point -= chances) < 0; };
  if (drawn(1)) return player_.Relaunch(random_.Between(0, 30));
  if (drawn(2)) return player_.SetNetwork(!player_.world().networkOn());
  if (drawn(4)) return player_.Suspend(random_.Between(0, 3));
  if (drawn(8)) return player_.Back();
  if (drawn(10)) return player_.Type("<b>Zoë's 7%");
  if (drawn(150)) return player_.Tap(Anywhere());
  if (drawn(300)) return player_.Stutter(static_cast<float>(random_.Between(0, 500)) / 1000);
  if (drawn(50)) {
    const Vec2 from = Anywhere();
    return player_.Drag(from, Anywhere());
  }
  PressAnything(drawn(60) ? random_.Between(1, 8) / 4.0 : 0);
}

void WildBot::PressAnything(double seconds) {
  std::vector<Offer> offers = Offers(player_.game());
  for (Offer& offer : offers) offer.weight = Weight(offer.role, *player_.auditor());
  if (const Offer* offer = Choose(offers, /*idle=*/3, random_)) {
    player_.Press(offer->control, seconds);
  }
}

Vec2 WildBot::Anywhere() {
  const Rect& view = player_.game().view();
  return glm::round(view.Centre() + (Vec2{random_.Value(), random_.Value()} - 0.5f) * view.Size());
}

}  // namespace lab
