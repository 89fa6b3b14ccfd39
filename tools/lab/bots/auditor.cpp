#include "lab/bots/auditor.h"

#include <fmt/format.h>

#include "core/keys.h"
#include "core/kit/qx_setting.h"
#include "core/number_text.h"
#include "engine/draw/stage.h"
#include "engine/widgets/popup.h"
#include "lab/bots/roles.h"
#include "lab/failure.h"
#include "lab/sight.h"

namespace lab {
namespace {

constexpr int kFramesPerSample = 15;
// Seconds.
constexpr double kLongestBooking = 1;  // from a report to the ledger until the store has it
constexpr double kLongestCover = 30;
constexpr double kLongestStall = 10 * 60;
constexpr double kLongestBusy = 40 * 60;

constexpr int kMostFreeSpins = 1000;
constexpr double kRounding = 0.01;    // coins
constexpr double kShownRounding = 1;  // labels show whole coins

[[noreturn]] void Stuck(const std::string& what) { throw Failure(what, Failure::Kind::Stuck); }

}  // namespace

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

Auditor::Auditor(World& world, Scope scope)
    : world_(world),
      scope_(scope),
      adWatch_(world),
      spins_(world.account().spins()),
      bonusSpins_(world.account().bonusSpins()),
      bets_(world.account().Bets()) {
  BeginScene();
}

void Auditor::BeginScene() {
  scene_ = world_.scene();
  spinControls_ = AllComponents<Control>(world_.game());
  std::erase_if(spinControls_, [](const Ref<Control>& c) { return RoleOf(*c) != Role::Spin; });
  sampledAt_ = progressAt_ = busyAt_ = restingAt_ = world_.seconds();
  disturbedAt_ = countingAt_ = playableAt_ = world_.seconds();
}

void Auditor::AfterFrame() {
  if (world_.scene() != scene_) {
    if (scope_ == Scope::Everything) {
      CheckLedger();
      CheckMainBalance("after the scene \"" + scene_ + "\" ended");
    }
    BeginScene();
  }
  adWatch_.AfterFrame();
  if (--framesToSample_ > 0) return;
  framesToSample_ = kFramesPerSample;
  Sample();
}

void Auditor::CheckClosed() const {
  if (scope_ != Scope::Everything) return;
  CheckLedger();
  CheckMainBalance("after quitting");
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
  const bool moved = std::exchange(mainBalance_, mainBalance) != mainBalance;
  if (std::exchange(coins_, coins) != coins || moved) countingAt_ = now;

  CheckProgress(busy);
  if (scope_ != Scope::Everything) return;
  if (SecondsAtRest() >= kLongestBooking) CheckLedger();
  if (SecondsQuiet() < kSettleTime) {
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
  const bool charged = std::exchange(bets_, account.Bets()) != account.Bets();
  freeSpinsInARow_ = charged ? 0 : freeSpinsInARow_ + 1;
  if (!charged && scope_ == Scope::Everything && SecondsQuiet() >= kSettleTime) {
    Stuck("a spin from rest was charged nothing");
  }
  if (freeSpinsInARow_ > kMostFreeSpins) Stuck("the spins without a bet never end");
  progressAt_ = busyAt_ = disturbedAt_ = world_.seconds();
}

void Auditor::CheckProgress(const Ref<Component>& busy) const {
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

void Auditor::CheckCover() {
  const std::string obstacle = SpinObstacle();
  if (obstacle.empty()) playableAt_ = sampledAt_;
  if (sampledAt_ - playableAt_ > kLongestCover) Stuck("no spin can start at rest: " + obstacle);
}

std::string Auditor::SpinObstacle() const {
  const Ref<Object> cover = world_.game().scenes().FindByName("InBonusGameGate");
  if (cover) return cover->Path() + " is left up";
  std::string obstacle;
  for (const Ref<Control>& control : spinControls_) {
    if (!control || IsReachable(*control)) return "";
    if (obstacle.empty()) obstacle = Obstacle(*control);
  }
  return obstacle;
}

}  // namespace lab
