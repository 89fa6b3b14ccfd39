// The auditor must catch a real fault in the real game, not only in a toy machine. Each test plants
// one into every scene of the game, through the catalog, lets a bot play the whole game from a
// first launch, and expects the finding of its kind; the same soak with nothing planted finds
// nothing.

#include <gtest/gtest.h>

#include <sstream>

#include "core/balance.h"
#include "core/bonus_flags.h"
#include "core/keys.h"
#include "core/kit/qx_setting.h"
#include "core/ledger.h"
#include "engine/engine.h"
#include "lab/bots/roles.h"
#include "lab/bots/soak.h"
#include "lab/script/script.h"
#include "lab/sight.h"
#include "linemachines/line_machine.h"
#include "slot/controller/scene_slot_game.h"

namespace {

using Kind = lab::Failure::Kind;

enum class Plant {
  None,
  UnreportedPay,  // coins reach the store and the ledger never hears of them
  VanishedCoins,  // a credit is reported and never paid
  CoverLeftUp,    // from then on, a cover over every machine
  PaidTwice,      // the next spin's win is paid again, for the same spin
  RunCutShort,    // the next free game in a run of several is made its last
  PaidRefused,    // a kit machine refuses the next spin, and pays something for it all the same
};

// What the planted fault knows across scenes and launches.
struct Plot {
  Plant plant = Plant::None;
  int strikeAt = 25;  // spins into the game
  int spins = 0;
  bool struck = false;
  bool done = false;                     // a fault that acts once has acted
  bool paid = false;                     // for a spin that is still being refused
  std::optional<Ledger::Entry> spinWin;  // the latest credit to a spin since the strike
  Earning lastSpin;                      // of this launch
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
  bool listening = false;  // to the ledger
};

class Saboteur : public Component {
 public:
  explicit Saboteur(Plot& plot) : plot_(plot) {}

  Ref<Object> curtain;

 private:
  void OnFrame() override {
    Listen();
    const int spins = game().Shared<Ledger>().spins();
    plot_.spins += spins - std::exchange(game().Shared<Counted>().spins, spins);
    if (!plot_.struck && plot_.spins >= plot_.strikeAt) Strike();
    if (plot_.struck && plot_.plant == Plant::CoverLeftUp && !curtain->shown() &&
        IsMachine(game())) {
      Show(curtain);
    }
    if (plot_.struck && !plot_.done) Act();
  }

  // The ledger's credits to spins, as they come; the world's account keeps hearing all of it.
  void Listen() {
    Counted& counted = game().Shared<Counted>();
    if (std::exchange(counted.listening, true)) return;
    plot_.lastSpin = {};
    Ledger& ledger = game().Shared<Ledger>();
    ledger.onEntry = [&plot = plot_, account = ledger.onEntry](const Ledger::Entry& entry) {
      if (entry.what == Ledger::Entry::What::Begin && entry.earning.kind == Earning::Kind::Spin) {
        plot.lastSpin = entry.earning;
      }
      const bool win = entry.what == Ledger::Entry::What::Credit && entry.amount > 0 &&
                       entry.earning.kind == Earning::Kind::Spin;
      if (win && plot.struck) plot.spinWin = entry;
      if (account) account(entry);
    };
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
      }
      default:
        break;
    }
  }

  void Act() {
    switch (plot_.plant) {
      case Plant::PaidTwice:
        return PayAgain();
      case Plant::RunCutShort:
        return CutRun();
      case Plant::PaidRefused:
        return PayRefused();
      default:
        return;
    }
  }

  void PayAgain() {
    if (!plot_.spinWin) return;
    const Ledger::Entry win = *plot_.spinWin;
    plot_.done = true;
    balance::Pay(game(), win.amount, win.reason, win.earning);
  }

  // As if the count of games left had slipped: the game in progress, or the next, is the last.
  void CutRun() {
    const Ref<QX::SceneSlotGame> controller = game().Instance<QX::SceneSlotGame>();
    const Ref<QX::SlotGame> slot = game().Instance<QX::SlotGame>();
    const Ref<LineMachine> machine = game().Instance<LineMachine>();
    if (controller && controller->animal.running() &&
        controller->animal.ANimalBonusFreeSpinCount > 1) {
      controller->animal.ANimalBonusFreeSpinCount = 1;
    } else if (slot && slot->InSpin && slot->gameResult.InFreeSpin() &&
               slot->gameResult.FreeSpinTotalCount > slot->gameResult.FreeSpinCount) {
      slot->gameResult.FreeSpinTotalCount = slot->gameResult.FreeSpinCount;
    } else if (machine && machine->freeSpins.scattersLeft > 1) {
      machine->freeSpins.scattersLeft = 1;
    } else {
      return;
    }
    plot_.done = true;
  }

  // The machine asks more than any balance for its next spin, and so refuses it as the finger is
  // lifted; as the finger lands on it, the press pays the latest spin's win once more, as a power
  // would.
  void PayRefused() {
    const Ref<QX::SlotGame> slot = game().Instance<QX::SlotGame>();
    if (!slot) return;
    if (!armed_) {
      if (slot->Busy() || BonusGameRuns(store()) || !plot_.lastSpin) return;
      armed_ = true;
      spinButtons_ = lab::AllComponents<Control>(game());
      std::erase_if(spinButtons_, [](const Ref<Control>& control) {
        return lab::RoleOf(*control) != lab::Role::Spin;
      });
    }
    const bool pressed = std::ranges::any_of(
        spinButtons_, [](const Ref<Control>& control) { return control && control->held(); });
    if (plot_.paid && !pressed) {
      plot_.done = true;
      return slot->BetSet(slot->Bet);
    }
    slot->TotalBet = 2 * QX::QXSetting::kMostGold;
    // A press at once after a spin might still be that spin's; the auditor looks at those at rest.
    if (slot->Busy() || game().FindBusy()) restingSince_ = game().unscaledTime();
    if (plot_.paid || !pressed || game().unscaledTime() - restingSince_ < kRest) return;
    plot_.paid = true;
    balance::Pay(game(), kPlantedCoins, "planted power", plot_.lastSpin);
  }

  Plot& plot_;
  static constexpr double kRest = 2;  // seconds
  bool armed_ = false;
  double restingSince_ = 0;
  std::vector<Ref<Control>> spinButtons_;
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
  const std::pair<Plant, Kind> cases[] = {
      {Plant::UnreportedPay, Kind::Coins},   {Plant::VanishedCoins, Kind::Coins},
      {Plant::CoverLeftUp, Kind::Stuck},     {Plant::PaidTwice, Kind::PaidTwice},
      {Plant::RunCutShort, Kind::GamesLost}, {Plant::PaidRefused, Kind::RefusedSpin}};
  for (const auto& [plant, kind] : cases) {
    for (const bool wild : {false, true}) {
      SCOPED_TRACE(testing::Message() << "plant " << static_cast<int>(plant) << ", wild " << wild);
      const Outcome outcome = SoakWith(plant, wild, kSeed);
      ASSERT_TRUE(outcome.struck);
      ASSERT_TRUE(outcome.report.finding);
      EXPECT_EQ(outcome.report.finding->kind, kind) << outcome.report.finding->what();
      if (kind == Kind::Coins || kind == Kind::PaidTwice || kind == Kind::RefusedSpin) {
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
