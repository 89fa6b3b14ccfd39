#include "lab/bots/soak.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "lab/bots/calm_bot.h"
#include "lab/bots/wild_bot.h"

namespace lab {
namespace {

// Seconds.
constexpr double kHour = 3600;
constexpr double kTournament = 42 * 60;  // outlasts the longest one
constexpr double kLongestAwayFromLobby = 4 * kHour;

// Decides where the bots play, and for how long.
class Tour {
 public:
  Tour(World& world, const SoakPlan& plan)
      : world_(world),
        plan_(plan),
        player_(world),
        random_(~world.seed()),
        calm_(player_, random_.NewSeed()),
        wild_(player_, random_.NewSeed()),
        home_(plan.machine ? std::to_string(*plan.machine) : plan.scene) {}

  void Run() {
    if (!home_.empty()) {
      GoHome();
      world_.ClearRecords();
    }
    player_.SetAudit(Auditor::Scope::Everything);
    calm_.curious = home_.empty() || !InMachine();
    calm_.deadline = world_.seconds() + plan_.hours * kHour;
    while (!TimeIsUp()) {
      plan_.wild ? WildRound() : CalmRound();
      if (world_.device().quit) player_.Relaunch(random_.Between(0, 30));
      if (!home_.empty() && world_.scene() != home_) GoHome();
    }
    calm_.Rest();
    player_.Quit();
  }

  std::string Script() const { return player_.Journal() + lastLine_; }

 private:
  bool TimeIsUp() const { return world_.seconds() >= calm_.deadline; }
  bool InMachine() { return player_.auditor()->InMachine(); }
  bool OneIn(int chances) { return random_.Range(0, chances) == 0; }
  // Going home is a jump that no player can make, so whatever the bots started in a machine is
  // finished first: a bonus cut off this way would leave its flags set.
  // Nor can a player jump from under an ad, in any plan: the calm bot sees it out first.
  void GoHome() {
    if (player_.auditor() && world_.ads().Showing()) calm_.Rest();
    if (plan_.machine) return player_.Enter(*plan_.machine);
    if (player_.auditor() && InMachine()) calm_.Rest();
    if (world_.scene() != home_) player_.Load(home_);
  }

  // Whatever the wild bot has done, a calm player must be able to go on from there.
  void WildRound() {
    wild_.Rampage(random_.Between(5, 90));
    if (!world_.networkOn()) player_.SetNetwork(true);
    if (player_.auditor()->SecondsWithoutProgress() < 60 && !OneIn(3)) return;
    const std::string scene = world_.scene();
    if (OneIn(2)) calm_.Rest();
    if (world_.scene() != scene) return;
    InMachine() ? calm_.Play(random_.Between(1, 10)) : calm_.Leave();
  }

  void CalmRound() {
    const std::string scene = world_.scene();
    const auto stillThere = [&] { return world_.scene() == scene && !world_.device().quit; };
    if (home_.empty()) CheckWayBack();
    if (!InMachine()) {
      calm_.Linger(random_.Between(5, 45));
      if (stillThere()) calm_.Rest();
      if (!stillThere()) return;
      return home_.empty() && scene == World::kLobby && OneIn(10) ? TakeABreak() : calm_.Leave();
    }
    const double end = world_.seconds() + (home_.empty() && OneIn(10) ? kTournament : 0);
    do {
      calm_.Play(random_.Between(10, 50));
      if (stillThere()) calm_.Rest();
    } while (stillThere() && world_.seconds() < end && !TimeIsUp());
    if (home_.empty() && stillThere()) calm_.Leave();
  }

  // Rewards come due meanwhile, and the player may come back without a network.
  void TakeABreak() {
    const bool offline = OneIn(2);
    if (offline) player_.SetNetwork(false);
    player_.Relaunch(random_.Between(1, 30));
    if (!offline) return;
    player_.Wait(20);
    player_.SetNetwork(true);
  }

  void CheckWayBack() {
    if (world_.scene() == World::kLobby) inLobbyAt_ = world_.seconds();
    if (world_.seconds() - inLobbyAt_ < kLongestAwayFromLobby) return;
    lastLine_ = fmt::format("expect scene {}\n", World::kLobby);
    throw Failure("no way back to the lobby", Failure::Kind::Stuck);
  }

  World& world_;
  const SoakPlan& plan_;
  Player player_;
  SeededRandom random_;
  CalmBot calm_;
  WildBot wild_;
  std::string home_;  // the scene to return to; none in the whole game
  double inLobbyAt_ = 0;
  std::string lastLine_;  // for a finding that is not the auditor's
};

std::string Json(const World& world, const std::optional<Failure>& finding, double seconds) {
  const auto count = [&](Failure::Kind kind) { return finding && finding->kind == kind ? 1 : 0; };
  const double coins = finding ? std::abs(finding->coins) : 0;
  nlohmann::ordered_json json{
      {"spins", world.account().spins()},
      {"return", world.account().Return()},
      {"unexplained_coins", std::llround(std::ceil(count(Failure::Kind::Coins) * coins))},
      {"stuck", count(Failure::Kind::Stuck)},
      {"errors", count(Failure::Kind::Error)},
      {"paid_twice", count(Failure::Kind::PaidTwice)},
      {"unearned", count(Failure::Kind::Unearned)},
      {"refused_spins", count(Failure::Kind::RefusedSpin)},
      {"games_lost", count(Failure::Kind::GamesLost)},
      {"wrong_windows", count(Failure::Kind::WrongWindow)},
      {"frames_per_second", std::llround(static_cast<double>(world.frames()) / seconds)},
      {"scenes", world.visited()}};
  for (std::size_t i = 0; i < static_cast<std::size_t>(Played::Count); ++i) {
    const auto feature = static_cast<Played>(i);
    json["features"][std::string{FeatureName(feature)}] = world.account().finished(feature);
  }
  return json.dump();
}

}  // namespace

SoakReport Soak(World& world, const SoakPlan& plan) {
  const auto start = std::chrono::steady_clock::now();
  SoakReport report;
  Tour tour(world, plan);
  try {
    tour.Run();
  } catch (const Failure& finding) {
    report.finding = finding;
  } catch (const std::exception& error) {
    report.finding = Failure(error.what());
  }
  if (report.finding) {
    report.script = fmt::format("# With --seed {}: {}\n{}", world.seed(), report.finding->what(),
                                tour.Script());
  }
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  report.json = Json(world, report.finding, taken.count());
  return report;
}

}  // namespace lab
