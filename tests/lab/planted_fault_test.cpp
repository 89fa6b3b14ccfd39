// The auditor must catch a real fault in the real game, not only in a toy machine. Each test plants
// one into every scene of the game, through the catalog, lets a bot play the whole game from a
// first launch, and expects the finding of its kind; the same soak with nothing planted finds
// nothing.

#include <gtest/gtest.h>

#include <sstream>

#include "core/keys.h"
#include "core/ledger.h"
#include "engine/engine.h"
#include "lab/bots/roles.h"
#include "lab/bots/soak.h"
#include "lab/script/script.h"
#include "lab/sight.h"

namespace {

using Kind = lab::Failure::Kind;

enum class Plant {
  None,
  UnreportedPay,  // coins reach the store and the ledger never hears of them
  VanishedCoins,  // a credit is reported and never paid
  CoverLeftUp,    // from then on, a cover over every machine
};

// What the planted fault knows across scenes and launches.
struct Plot {
  Plant plant = Plant::None;
  int strikeAt = 25;  // spins into the game
  int spins = 0;
  bool struck = false;
};

constexpr double kPlantedCoins = 5000;

bool IsMachine(Game& game) {
  const auto controls = lab::AllComponents<Control>(game);
  return std::ranges::any_of(controls, [](const Ref<Control>& control) {
    return lab::RoleOf(*control) == lab::Role::Spin;
  });
}

// The spins of one launch that the plot has counted; a launch can have several saboteurs at once.
struct Counted {
  int spins = 0;
};

class Saboteur : public Component {
 public:
  explicit Saboteur(Plot& plot) : plot_(plot) {}

  Ref<Object> curtain;

 private:
  void OnFrame() override {
    const int spins = game().Shared<Ledger>().spins();
    plot_.spins += spins - std::exchange(game().Shared<Counted>().spins, spins);
    if (!plot_.struck && plot_.spins >= plot_.strikeAt) Strike();
    if (plot_.struck && plot_.plant == Plant::CoverLeftUp && !curtain->shown() &&
        IsMachine(game())) {
      Show(curtain);
    }
  }

  void Strike() {
    plot_.struck = true;
    PreferenceStore& store = game().store();
    switch (plot_.plant) {
      case Plant::UnreportedPay:
        store.Add(keys::kCoins, kPlantedCoins);
        store.Add(keys::kMainBalance, kPlantedCoins);
        break;
      case Plant::VanishedCoins: {
        Ledger& ledger = game().Shared<Ledger>();
        ledger.Credit(kPlantedCoins, "a win that never arrives",
                      ledger.Begin(Earning::Kind::Grant));
        break;
      } break;
      case Plant::None:
      case Plant::CoverLeftUp:
        break;
    }
  }

  Plot& plot_;
};

// The game's own scenes, each with a saboteur in front of everything else in it.
lab::WorldOptions Planted(Plot& plot, std::uint64_t seed) {
  lab::WorldOptions options{.seed = seed};
  for (auto& [name, builder] : options.catalog.builders) {
    builder = [&plot, build = std::move(builder)](const Ref<Object>& root) {
      build(root);
      const auto saboteur = root->AddChild("Saboteur")->Add<Saboteur>(plot);
      saboteur->curtain = saboteur->object().AddChild("PlantedCover");
      saboteur->curtain->Add<Cover>();
      saboteur->curtain->size = kCanvas;
      Hide(saboteur->curtain);
    };
  }
  return options;
}

struct Outcome {
  lab::SoakReport report;
  bool struck = false;
};

Outcome SoakWith(Plant plant, bool wild, std::uint64_t seed) {
  Plot plot{.plant = plant};
  lab::World world(Planted(plot, seed));
  Outcome outcome{lab::Soak(world, {.hours = 1.5, .wild = wild})};
  outcome.struck = plot.struck;
  return outcome;
}

// Why a replay of the finding's script ended.
std::string Replay(const std::string& script, Plant plant, std::uint64_t seed) {
  Plot plot{.plant = plant};
  lab::World world(Planted(plot, seed));
  std::ostringstream out;
  try {
    lab::Script(world, out).Run(script);
  } catch (const lab::Failure& failure) {
    return failure.what();
  }
  return "no failure";
}

constexpr std::uint64_t kSeed = 3;

TEST(PlantedFault, EachIsFoundByBothBotsAndReplaysFromItsScript) {
  const std::pair<Plant, Kind> cases[] = {{Plant::UnreportedPay, Kind::Coins},
                                          {Plant::VanishedCoins, Kind::Coins},
                                          {Plant::CoverLeftUp, Kind::Stuck}};
  for (const auto& [plant, kind] : cases) {
    for (const bool wild : {false, true}) {
      SCOPED_TRACE(testing::Message() << "plant " << static_cast<int>(plant) << ", wild " << wild);
      const Outcome outcome = SoakWith(plant, wild, kSeed);
      ASSERT_TRUE(outcome.struck);
      ASSERT_TRUE(outcome.report.finding);
      EXPECT_EQ(outcome.report.finding->kind, kind) << outcome.report.finding->what();
      if (kind == Kind::Coins) {
        EXPECT_NE(outcome.report.finding->coins, 0);
      }
      EXPECT_TRUE(
          Replay(outcome.report.script, plant, kSeed).ends_with(outcome.report.finding->what()));
    }
  }
}

TEST(PlantedFault, TheSameSoaksWithNothingPlantedFindNothing) {
  for (const bool wild : {false, true}) {
    const Outcome outcome = SoakWith(Plant::None, wild, kSeed);
    EXPECT_TRUE(outcome.struck);
    EXPECT_FALSE(outcome.report.finding) << outcome.report.finding->what();
  }
}

}  // namespace
