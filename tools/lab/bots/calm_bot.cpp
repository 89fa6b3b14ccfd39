#include "lab/bots/calm_bot.h"

#include "core/bonus_flags.h"
#include "engine/draw/stage.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/text_entry.h"
#include "lab/failure.h"
#include "slot/controller/scene_slot_game.h"

namespace lab {
namespace {

// Weights are relative to that of doing nothing for one glance.
constexpr double kIdle = 100;
constexpr double kEager = 400;
constexpr double kKeen = 30;
constexpr double kRare = 0.1;

// Seconds.
constexpr double kGlance = 0.25;
constexpr double kForgetting = 5 * 60;  // a control is interesting again
constexpr double kImpatience = 15;      // a game in progress seems to wait for the player
constexpr double kDespair = 120;
constexpr double kLongestCount = 60;

constexpr int kRefusalsUntilBroke = 2;
constexpr double kLeastUsefulBalance = 4'500;

}  // namespace

void CalmBot::Play(int spins) {
  const int goal = world().account().spins() + spins;
  Pursue(Mood::Play, [&] { return world().account().spins() >= goal || TimeIsUp(); });
}

void CalmBot::Rest() {
  const double since = world().seconds();
  Pursue(Mood::Finish, [&] {
    const PreferenceStore& store = world().store();
    const bool counted = std::abs(store.Get(keys::kMainBalance) - store.Get(keys::kCoins)) < 1;
    const double quiet = std::min(auditor().SecondsQuiet(), world().seconds() - since);
    return (counted && quiet > Auditor::kSettleTime + 1) ||
           auditor().SecondsAtRest() > kLongestCount;
  });
}

void CalmBot::Linger(double seconds) {
  const double end = world().seconds() + seconds;
  Pursue(Mood::Play, [&] { return world().seconds() >= end || TimeIsUp(); });
}

void CalmBot::Leave() {
  Pursue(Mood::Leave, [&] { return TimeIsUp(); });
}

void CalmBot::PlayAndRest(int spins) {
  const std::string scene = world().scene();
  if (spins > 0 && !auditor().InMachine()) throw Failure("\"" + scene + "\" has no spin button");
  Play(spins);
  if (world().scene() != scene) throw Failure("the game went to \"" + world().scene() + "\"");
  Rest();
}

void CalmBot::Pursue(Mood mood, const std::function<bool()>& done) {
  const std::string scene = world().scene();
  refusals_ = 0;
  while (!done() && world().scene() == scene && !world().device().quit) {
    Act(mood == Mood::Play && refusals_ >= kRefusalsUntilBroke ? Mood::Broke : mood);
  }
}

void CalmBot::Act(Mood mood) {
  std::vector<Offer> offers = Offers(player_.game());
  inPopup_ = bool{player_.game().stage().TopPopup()};
  fewestDoorPresses_ = std::numeric_limits<int>::max();
  for (const Offer& offer : offers) {
    if (offer.role != Role::Door) continue;
    fewestDoorPresses_ = std::min(fewestDoorPresses_, memory_[offer.name].presses);
  }
  for (Offer& offer : offers) offer.weight = Weight(offer, mood);
  if (const Offer* offer = Choose(offers, kIdle, random_)) Press(*offer);
  player_.Wait(kGlance);
}

void CalmBot::Press(const Offer& offer) {
  Memory& memory = memory_[offer.name];
  memory = {memory.presses + 1, world().seconds()};
  const int spins = world().account().spins();
  const bool wasBusy = auditor().busy();
  player_.Press(offer.control);
  if (offer.role == Role::Typing) {
    const auto* entry = dynamic_cast<const TextEntry*>(offer.control.get());
    player_.Type(entry && entry->digitsOnly ? "250000" : "Robin");
  }
  if (world().account().spins() > spins) {
    refusals_ = 0;
  } else if (offer.role == Role::Spin && !wasBusy) {
    ++refusals_;
  }
}

double CalmBot::Weight(const Offer& offer, Mood mood) {
  const bool broke = mood == Mood::Broke;
  switch (offer.role) {
    case Role::Spin:
      return SpinWeight(mood);
    case Role::Door:
      return DoorWeight(offer, mood);
    case Role::Quit:
      return curious && mood == Mood::Leave && !auditor().busy() ? 2 : 0;
    case Role::AutoSpin: {
      const auto* toggle = dynamic_cast<const Toggle*>(offer.control.get());
      return toggle && toggle->isOn() && mood != Mood::Play ? kEager : 0;
    }
    case Role::Hurry:
      return curious && mood == Mood::Play ? 1 : 0;
    case Role::LowerStake:
      return broke ? kKeen : 0;
    case Role::Stake:
      return 0;
    case Role::Coins:
    case Role::Menu:
      if (broke && offer.role == Role::Coins) return kKeen;
      // Coins offered in a pop-up, such as a video that doubles a result, are worth a look.
      if (offer.role == Role::Coins && inPopup_) return Interest(offer, mood);
      return curious && !auditor().busy() ? Interest(offer, mood) : 0;
    case Role::Dismiss:
      return mood == Mood::Play || broke ? kKeen : kIdle;
    default:
      return Interest(offer, mood);
  }
}

// While something is under way, the spin button is only for the bonus games that are played by it.
double CalmBot::SpinWeight(Mood mood) const {
  if (AnimalGamesWait()) return kKeen;
  if (player_.game().FindBusy()) {
    const double waited = auditor().SecondsWithoutProgress();
    const bool wanted =
        BonusGameRuns(world().store()) ? waited > kImpatience / 3 : waited > kImpatience * 2;
    return wanted ? kKeen : 0;
  }
  if (mood == Mood::Broke || MachineBonusRuns()) return kKeen;
  return mood == Mood::Play ? kEager : 0;
}

// Its games wait for the player's own presses, so they are finished like any other bonus.
bool CalmBot::MachineBonusRuns() const {
  const Ref<QX::SceneSlotGame> controller = player_.game().Instance<QX::SceneSlotGame>();
  return controller && controller->machineBonus.RunOn() && !controller->machineBonus.HoldsSpins();
}

// With auto-spin switched off, the animal games are played by the player's own presses, which a
// player makes at once: they lead nowhere else.
bool CalmBot::AnimalGamesWait() const {
  const Ref<QX::SceneSlotGame> controller = player_.game().Instance<QX::SceneSlotGame>();
  return controller && controller->animal.running() && !controller->toggleAutoSpin->isOn() &&
         !controller->ReelsCovered() && controller->Slot->Spinable();
}

double CalmBot::DoorWeight(const Offer& offer, Mood mood) {
  const double needed = std::max(world().account().lastBet(), kLeastUsefulBalance);
  const bool penniless = mood == Mood::Broke && world().store().Get(keys::kCoins) < needed &&
                         auditor().SecondsWithoutProgress() > kDespair;
  if (auditor().busy()) return 0;
  // A door found in a menu is worth a visit even before it is time to leave: the bot might
  // otherwise never open that menu while it means to leave.
  const bool unseen = inPopup_ && memory_[offer.name].presses == 0;
  if (mood != Mood::Leave && !penniless) return unseen && curious ? kKeen : 0;
  const int lead = memory_[offer.name].presses - fewestDoorPresses_;
  return std::max(kIdle / std::pow(1 + lead, 6), kRare);
}

double CalmBot::Interest(const Offer& offer, Mood mood) {
  const double waited = auditor().SecondsWithoutProgress();
  const bool awaited = inPopup_ || (auditor().busy() && waited > kImpatience);
  if (mood == Mood::Finish) return awaited ? kKeen : 0;
  if (mood == Mood::Leave) return awaited ? kKeen : 1;  // the door may be inside a menu
  const bool fresh = world().seconds() - memory_[offer.name].pressedAt > kForgetting;
  if (awaited) return fresh ? kKeen * 2 : kKeen / 2;
  return fresh || waited > kDespair ? kKeen : kRare;
}

}  // namespace lab
