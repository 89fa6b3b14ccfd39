/*
 * Watches a running game and throws a Failure when its balance, spins or progress stop adding up.
 * After a frame it settles the accounts of a scene that has ended, follows presses of the spin
 * controls and runs the ad watch; on every fifteenth frame it also takes a sample. A sample first
 * moves on the timestamps of the latest spin, busy moment and change of balance, and the checks
 * then measure against them, so that order matters. Outside the scope Everything, only the ad
 * watch and the limits on stalls, busy time and spins without a bet apply.
 */
#include "lab/bots/auditor.h"

#include <fmt/format.h>

#include "core/keys.h"
#include "core/kit/qx_setting.h"
#include "core/number_text.h"
#include "engine/draw/stage.h"
#include "engine/scene/input.h"
#include "engine/widgets/popup.h"
#include "lab/bots/roles.h"
#include "lab/failure.h"
#include "lab/sight.h"
#include "linemachines/line_machine.h"
#include "slot/reels/slot_game.h"

namespace lab {
namespace {

constexpr int kFramesPerSample = 15;
// Seconds.
constexpr double kLongestBooking = 1;  // from a report to the ledger until the store has it
constexpr double kLongestCover = 30;
constexpr double kLongestStall = 10 * 60;
constexpr double kLongestBusy = 40 * 60;

// A press of a spin control at rest that has started no spin this long after is refused.
constexpr double kRefusalWindow = 0.5;

// Counts spins in a row without a bet; the 1001st is the one that fails.
constexpr int kMostFreeSpins = 1000;
constexpr double kRounding = 0.01;    // coins
constexpr double kShownRounding = 1;  // labels show whole coins

[[noreturn]] void Stuck(const std::string& what) { throw Failure(what, Failure::Kind::Stuck); }

// What a spin moves besides the balance: the player's progress and the free games.
constexpr std::array kProgressKeys{keys::kExperience, keys::kLevelUpBarValue};
constexpr std::array kCountKeys{keys::kLevel, keys::kVipPoints, keys::kChipsWhl,
                                keys::kBonusGmCount};

}  // namespace

// Positive when the store holds more than the ledger accounts for: 1050 stored against 1000
// expected gives 50. Differences under a hundredth of a coin count as zero, since sums of doubles
// drift.
double UnexplainedCoins(const World& world) {
  const double difference = world.store().Get(keys::kCoins) - world.account().expected();
  return std::abs(difference) < kRounding ? 0 : difference;
}

std::string DescribeBalance(const World& world) {
  const Account& account = world.account();
  return fmt::format("\"Coins\" is {} but the ledger explains {} (its last entry: {}, {})",
                     PlainText(world.store().Get(keys::kCoins)), PlainText(account.expected()),
                     account.lastEntry().reason, PlainText(account.lastEntry().amount));
}

// The spin and bet counts start from the account's present values, so that what was played before
// the audit is not taken for a new spin.
Auditor::Auditor(World& world, Scope scope)
    : world_(world),
      scope_(scope),
      adWatch_(world),
      spins_(world.account().spins()),
      bonusSpins_(world.account().bonusSpins()),
      bets_(world.account().Bets()) {
  world_.account().TakeFinding();  // from before the audit
  BeginScene();
}

// Used for a fresh start, where earlier runs are of no concern. On a change of scene AfterFrame
// calls Arrive alone, after it has checked the runs left behind.
void Auditor::BeginScene() {
  world_.account().ForgetRuns();
  Arrive();
}

// Restarts every time limit, so that time spent in the previous scene, or in loading, is not held
// against this one. The spin controls are gathered once here, and spinHeld_ must keep the same
// length and order as that list.
void Auditor::Arrive() {
  scene_ = world_.scene();
  spinPress_.reset();
  spinControls_ = AllComponents<Control>(world_.game());
  std::erase_if(spinControls_, [](const Ref<Control>& c) { return RoleOf(*c) != Role::Spin; });
  spinHeld_.assign(spinControls_.size(), false);
  counted_ = Count();
  sampledAt_ = progressAt_ = busyAt_ = restingAt_ = world_.seconds();
  disturbedAt_ = countingAt_ = playableAt_ = world_.seconds();
}

void Auditor::AfterFrame() {
  // The old scene is judged before Arrive replaces scene_, because the checks still need its name.
  if (world_.scene() != scene_) {
    if (scope_ == Scope::Everything) {
      CheckLedger();
      CheckMainBalance("after the scene \"" + scene_ + "\" ended");
      world_.account().CheckRunsLeft(scene_);
      ThrowFinding();
    }
    Arrive();
  }
  if (scope_ == Scope::Everything) {
    ThrowFinding();
    FollowSpinPresses();
  }
  // Runs before the countdown below, which returns early on most frames.
  adWatch_.AfterFrame();
  if (--framesToSample_ > 0) return;
  framesToSample_ = kFramesPerSample;
  Sample();
}

void Auditor::CheckClosed() {
  if (scope_ != Scope::Everything) return;
  ThrowFinding();
  CheckLedger();
  CheckMainBalance("after quitting");
}

void Auditor::ThrowFinding() {
  if (std::optional<Failure> finding = world_.account().TakeFinding()) throw *finding;
}

// The values are later compared by position, so their order must stay fixed. The free spin entries
// are present only while such a machine exists, hence the list can differ in length between two
// counts.
Auditor::Counters Auditor::Count() const {
  const PreferenceStore& store = world_.store();
  Counters counters{store.Get(keys::kCoins), world_.account().entries(), world_.account().spins()};
  for (const keys::Float& key : kProgressKeys)
    counters.values.emplace_back(key.name, store.Get(key));
  for (const keys::Int& key : kCountKeys) counters.values.emplace_back(key.name, store.Get(key));
  if (const Ref<QX::SlotGame> slot = world_.game().Instance<QX::SlotGame>()) {
    counters.values.emplace_back("free spin", slot->gameResult.FreeSpinCount);
    counters.values.emplace_back("free spins", slot->gameResult.FreeSpinTotalCount);
  }
  if (const Ref<LineMachine> machine = world_.game().Instance<LineMachine>()) {
    counters.values.emplace_back("free spins left", machine->freeSpins.scattersLeft);
  }
  return counters;
}

// A machine may take a press as the finger lands or as it is lifted. One at rest either starts a
// spin within a moment of the lift, or is refused and leaves the balance, the ledger and every
// counter as they were before the finger landed.
void Auditor::FollowSpinPresses() {
  // The counts of the previous frame. A press noticed now is measured from them, so a change made
  // in the very frame in which the finger landed still shows.
  const Counters before = std::exchange(counted_, Count());
  if (counted_.spins != before.spins) spunAt_ = world_.seconds();
  const auto atRest = [&] {
    return world_.seconds() - spunAt_ >= kLongestBooking && SecondsAtRest() >= kLongestBooking &&
           !world_.game().FindBusy();
  };
  for (std::size_t i = 0; i < spinControls_.size(); ++i) {
    const bool held = spinControls_[i] && spinControls_[i]->held();
    if (held == static_cast<bool>(std::exchange(spinHeld_[i], static_cast<char>(held)))) continue;
    // One press is followed at a time, and only if the machine was at rest; a press during a spin
    // may rightly move things.
    if (held && !spinPress_ && atRest()) {
      // A zero time means that the finger is still down; the lift fills it in.
      spinPress_ = {before, 0, spinControls_[i]->object().Path()};
    } else if (!held && spinPress_ && spinPress_->at == 0) {
      spinPress_->at = world_.seconds();
    }
  }
  if (!spinPress_) return;
  // A spin has started, so the press was accepted and there is nothing left to compare.
  if (counted_.spins != spinPress_->before.spins) return spinPress_.reset();
  // The next touch answers for itself, such as a prize collected from a panel that came up
  // under the finger: the press answers for what moved before it.
  const bool touchedAgain = spinPress_->at != 0 && world_.game().input().pointerWentDown;
  // Keeps waiting while the finger is down or the window is open: lifted at 12.0 s, the press is
  // judged from 12.5 s on, or sooner if another touch lands.
  if (!touchedAgain &&
      (spinPress_->at == 0 || world_.seconds() - spinPress_->at < kRefusalWindow)) {
    return;
  }
  // Cleared as it is taken, so that a press is judged once.
  const SpinPress press = *std::exchange(spinPress_, std::nullopt);
  // After a new touch the previous frame's counts are used, as the current ones may already hold
  // that touch's effect.
  const Counters& after = touchedAgain ? before : counted_;
  if (after == press.before) return;
  std::string moved;
  if (after.coins != press.before.coins || after.entries != press.before.entries) {
    moved = fmt::format("the balance from {} to {}, the ledger's last entry {} for \"{}\"",
                        PlainText(press.before.coins), PlainText(after.coins),
                        PlainText(world_.account().lastEntry().amount),
                        world_.account().lastEntry().reason);
  }
  for (std::size_t i = 0; i < after.values.size() && i < press.before.values.size(); ++i) {
    const auto& [name, value] = after.values[i];
    if (value == press.before.values[i].second) continue;
    moved += fmt::format("{}\"{}\" from {} to {}", moved.empty() ? "" : ", ", name,
                         press.before.values[i].second, value);
  }
  throw Failure(fmt::format("a press of {} started no spin, and moved {}", press.control, moved),
                Failure::Kind::RefusedSpin, after.coins - press.before.coins);
}

void Auditor::Sample() {
  FollowSpins();
  const double now = sampledAt_ = world_.seconds();
  const Ref<Component> busy = world_.game().FindBusy();
  busy_ = bool{busy};
  (busy_ ? busyAt_ : restingAt_) = now;
  if (busy_ || world_.game().stage().TopPopup()) disturbedAt_ = now;
  // A credit starts its count on screen a frame after it is stored, so either key moving means
  // that the shown balance is still on its way.
  const double mainBalance = world_.store().Get(keys::kMainBalance);
  const double coins = world_.store().Get(keys::kCoins);
  // Exchanged in a statement of its own: inside the condition below, a change of coins would
  // short-circuit it and leave the old main balance remembered.
  const bool moved = std::exchange(mainBalance_, mainBalance) != mainBalance;
  if (std::exchange(coins_, coins) != coins || moved) countingAt_ = now;

  CheckProgress(busy);
  if (scope_ != Scope::Everything) return;
  if (SecondsAtRest() >= kLongestBooking) CheckLedger();
  if (SecondsQuiet() < kSettleTime) {
    // Moved on while the game is unsettled, so that the limit on a covered spin control counts
    // quiet time only.
    playableAt_ = now;
    return;
  }
  if (now - countingAt_ >= kSettleTime) CheckShownBalance();
  if (InMachine()) {
    CheckFlags();
    CheckCover();
  }
}

void Auditor::FollowSpins() {
  const Account& account = world_.account();
  // A bonus game that spins a board of its own moves on as surely as the reels do.
  if (std::exchange(bonusSpins_, account.bonusSpins()) != account.bonusSpins()) {
    progressAt_ = world_.seconds();
  }
  if (std::exchange(spins_, account.spins()) == account.spins()) return;
  // A spin is charged if the bets on the account changed since the last spin seen. A bet followed
  // by three free spins takes the row from 0 to 3, and the next bet sets it back to 0.
  const bool charged = std::exchange(bets_, account.Bets()) != account.Bets();
  freeSpinsInARow_ = charged ? 0 : freeSpinsInARow_ + 1;
  if (!charged && scope_ == Scope::Everything && SecondsQuiet() >= kSettleTime) {
    Stuck("a spin from rest was charged nothing");
  }
  if (freeSpinsInARow_ > kMostFreeSpins) Stuck("the spins without a bet never end");
  // A spin counts as progress and as activity, so the quiet time starts over even if no busy
  // component was sampled.
  progressAt_ = busyAt_ = disturbedAt_ = world_.seconds();
}

void Auditor::CheckProgress(const Ref<Component>& busy) const {
  // busy cannot be null here: a sample without a busy component sets restingAt_ to the sample's
  // own time, which makes the difference zero.
  if (sampledAt_ - restingAt_ > kLongestBusy) Stuck(busy->ClassName() + " is busy for ever");
  if (SecondsWithoutProgress() <= kLongestStall) return;
  const Ref<Popup> popup = world_.game().stage().TopPopup();
  Stuck(fmt::format("neither a spin nor a new scene for {} s; busy: {}; pop-up: {}; in reach: {}",
                    kLongestStall, busy ? busy->ClassName() : "nothing",
                    popup ? popup->object().Path() : "none",
                    fmt::join(ReachableOperations(world_.game()), " ")));
}

void Auditor::CheckLedger() const {
  const double coins = UnexplainedCoins(world_);
  if (coins != 0) throw Failure(DescribeBalance(world_), Failure::Kind::Coins, coins);
}

void Auditor::CheckMainBalance(const std::string& when) const {
  const double coins = world_.store().Get(keys::kCoins);
  const double shown = world_.store().Get(keys::kMainBalance);
  if (std::abs(shown - coins) < kShownRounding) return;
  throw Failure(fmt::format("\"MainBalance\" is {} but \"Coins\" is {} {}", PlainText(shown),
                            PlainText(coins), when),
                Failure::Kind::Coins, shown - coins);
}

void Auditor::CheckShownBalance() const {
  CheckMainBalance("at rest");
  if (!InMachine() && scene_ != World::kLobby) return;
  const double coins = world_.store().Get(keys::kCoins);
  // Starts at the distance of a label that reads as 0, which is also how text without a number is
  // treated. With a balance of 1250, labels read as 40 and 1249.5 lie 1210 and 0.5 away, so the
  // second satisfies the check.
  double nearest = coins;
  for (const std::string& text : VisibleTexts(world_.game())) {
    nearest = std::min(nearest, std::abs(ParseNumber(text).value_or(0) - coins));
  }
  if (nearest < kShownRounding) return;
  throw Failure(fmt::format("no label shows the balance, {}, at rest", AmountText(coins)),
                Failure::Kind::Coins, nearest);
}

void Auditor::CheckFlags() const {
  if (!world_.game().Instance<QX::QXSetting>()) return;  // a line machine ignores them
  for (const keys::Int& flag : kBonusFlags) {
    if (world_.store().IsSet(flag)) Stuck(fmt::format("\"{}\" is left set at rest", flag.name));
  }
}

// The clock restarts whenever a spin could start, so only an obstacle that lasts over 30 seconds
// without a break fails.
void Auditor::CheckCover() {
  const std::string obstacle = SpinObstacle();
  if (obstacle.empty()) playableAt_ = sampledAt_;
  if (sampledAt_ - playableAt_ > kLongestCover) Stuck("no spin can start at rest: " + obstacle);
}

std::string Auditor::SpinObstacle() const {
  // This object counts as an obstacle by its presence alone, even if a spin control could be
  // reached.
  const Ref<Object> cover = world_.game().scenes().FindByName("InBonusGameGate");
  if (cover) return cover->Path() + " is left up";
  std::string obstacle;
  for (const Ref<Control>& control : spinControls_) {
    // One reachable control is enough, and one that no longer exists also ends the search without
    // a complaint. Otherwise the first control's obstacle is reported; a scene without spin
    // controls has none.
    if (!control || IsReachable(*control)) return "";
    if (obstacle.empty()) obstacle = Obstacle(*control);
  }
  return obstacle;
}

}  // namespace lab
