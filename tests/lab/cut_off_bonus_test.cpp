// A bonus game that pays at its end, cut off by a close or a kill, is paid at the next launch what
// it had won, once. A child process launches on the save that such a bonus left and is killed at
// a random moment of its start-up: whatever the save then holds, the bonus is either still owed
// or paid, never both and never neither.
//
// ZEVOR_KILLS sets the number of kills (default 20).

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <sstream>
#include <thread>

#include "core/number_text.h"
#include "core/owed_bonus.h"
#include "host/scratch_folder.h"
#include "host/storage/save_file.h"
#include "lab/script/script.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr std::string_view kIntoTheGame = "set GrabCoinsGate 1\n";
// The lobby has given its first-visit grants, which would otherwise come before the bonus's news.
constexpr std::string_view kLobbyVisited = "set WelcomeBongate 1\nset WelcomeBonusGate 1\n";

// Each leaves its bonus under way with coins won and not yet paid.
struct Cut {
  std::string bonus;
  std::string script;
  double owed;
};

const std::vector<Cut>& Cuts() {
  static const std::vector<Cut> cuts{
      {"the chip bonus after its first spin",
       "enter 7\ncall ReelRig.ForceBonus\npress SceneSlotGame.OnButtonSpin\n"
       "expect text PICK YOUR BONUS\nrig 1 3 1 2 1 1 1\nrig 0 9 1 2 0 0 0\nrig 1 10 10 1 1 1 1\n"
       "press CleoGame.ClassyBonusGameButtonFuncOne\nwait 12\nexpect text BONUS WIN\n",
       100'800},
      {"the reveal bonus after a winning play",
       "enter 23\nset LevelUpBarValue 4900\ncall ReelRig.ForceLoss\n"
       "press SceneSlotGame.OnButtonSpin\nexpect text FREE PLAYS\nrig 1 6 3\nrig 1 5 1\n"
       "rig 1 7 1\npress CleoGame.COntinueToCleoGameFUnc\ncall ReelRig.ForceLoss\n"
       "press SceneSlotGame.OnButtonSpin\nwait 7\n",
       13'500},
      {"the magic picks after their first bonus spin",
       "load SlotGame\nrig 1 7 7 7 7\nrig 0 13 1 1 1\nrig 0 9 0 5 7 8\n"
       "call ReelRig.ForceLoss\npress SceneSlotGame.OnButtonSpin\nwait 6\n"
       "call ReelRig.ForceLoss\npress SceneSlotGame.OnButtonSpin\nwait 6\n"
       "call ReelRig.ForceLoss\npress SceneSlotGame.OnButtonSpin\nwait 12\nexpect text 9,600\n",
       9'600},
      {"the fast chips after two chips",
       "enter 7\nwait 6\ncall ReelRig.ForceLoss\npress SceneSlotGame.OnButtonSpin\n"
       "expect rest\ncall ReelRig.ForceLoss\nrig 0 10 1\npress SceneSlotGame.OnButtonSpin\n"
       "wait 1\nexpect rest\ncall ReelRig.ForceLoss\nrig 1 19 9 10\nrig 1 3 2 2\n"
       "press SceneSlotGame.OnButtonSpin\nwait 1\nexpect rest\ncall ReelRig.ForceLoss\n"
       "press SceneSlotGame.OnButtonSpin\nwait 1\nexpect rest\n",
       100'000},
  };
  return cuts;
}

double Owed(const PreferenceStore& store) {
  double owed = 0;
  for (const keys::Float& record : owed_bonus::kRecords) owed += store.Get(record);
  return owed;
}

void Follow(lab::World& world, std::string_view lines) {
  std::ostringstream out;
  lab::Script(world, out).Run(lines);
}

// Past the preloader, into the lobby.
void LaunchIntoLobby(lab::World& world) {
  world.Launch(0);
  Follow(world, "press StartingGame.GuestLoginFun\nexpect scene MainMenu\n");
}

TEST(CutOffBonus, EachIsPaidAtTheNextLaunchWhatItHadWonOnce) {
  for (const Cut& cut : Cuts()) {
    SCOPED_TRACE(cut.bonus);
    lab::World world;
    Follow(world, std::string{kIntoTheGame} + cut.script + std::string{kLobbyVisited});
    EXPECT_EQ(Owed(world.store()), cut.owed);
    const double before = world.store().Get(keys::kCoins);
    world.Close();
    LaunchIntoLobby(world);
    EXPECT_EQ(world.store().Get(keys::kCoins), before + cut.owed);
    EXPECT_EQ(Owed(world.store()), 0);
    Follow(world, fmt::format("expect text Your bonus from last time: +{}\n"
                              "press mainmenuScore.CloseBonusFromLastTime\n"
                              "expect balance-explained\n",
                              AmountText(cut.owed)));
    world.Close();
    LaunchIntoLobby(world);
    EXPECT_EQ(world.store().Get(keys::kCoins), before + cut.owed) << "paid once";
    Follow(world, "expect no-text Your bonus from last time\n");
  }
}

TEST(CutOffBonus, ABonusThatHasWonNothingLeavesNothing) {
  lab::World world;
  Follow(world, std::string{kIntoTheGame} +
                    "enter 7\ncall ReelRig.ForceBonus\npress SceneSlotGame.OnButtonSpin\n"
                    "expect text PICK YOUR BONUS\nrig 0 9 0 0 0 0 0\n"
                    "press CleoGame.ClassyBonusGameButtonFuncOne\nwait 10\n" +
                    std::string{kLobbyVisited});
  const double before = world.store().Get(keys::kCoins);
  world.Close();
  LaunchIntoLobby(world);
  EXPECT_EQ(world.store().Get(keys::kCoins), before);
  Follow(world, "expect no-text Your bonus from last time\n");
}

// What a killed child's launch left in the save.
struct Saved {
  double coins, owed;
};

Saved Load(const fs::path& folder) {
  class SilentLog : public EngineLog {
   public:
    void Write(Level, std::string_view) override {}
  } log;
  PreferenceStore loaded;
  SaveFile save{folder, loaded, log};
  EXPECT_TRUE(save.TakeNotices().empty()) << "the save was damaged";
  return {loaded.Get(keys::kCoins), Owed(loaded)};
}

int Kills() {
  const char* given = std::getenv("ZEVOR_KILLS");
  return given ? std::atoi(given) : 20;
}

// When a killed child's launch first committed a frame, and the first frame that owed nothing,
// in memory that outlives the child; steady clock, in nanoseconds, 0 until then.
struct Moments {
  std::atomic<std::int64_t> started{0}, settled{0};

  static std::int64_t Now() { return std::chrono::steady_clock::now().time_since_epoch().count(); }
  void Commit(const PreferenceStore& store) {
    if (started == 0) started = Now();
    if (settled == 0 && Owed(store) == 0) settled = Now();
  }
  // Until the moment has come, for a few seconds at most, however loaded the machine.
  static void WaitFor(const std::atomic<std::int64_t>& moment) {
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (moment == 0 && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(100us);
  }
};

// Each frame waits this long, so that a launch takes some tens of milliseconds to settle.
constexpr auto kFrame = 200us;
// Half the kills fall in the first part of the launch, the others after it has settled, as far
// on as the save takes to write what a frame committed, and further.
constexpr auto kEarly = 50ms, kLate = 400ms;

// Launches on the folder and plays on until it is killed.
[[noreturn]] void Launch(const fs::path& folder, int round, Moments& moments) {
  try {
    const auto pace = [&moments](const PreferenceStore& store) {
      moments.Commit(store);
      std::this_thread::sleep_for(kFrame);
    };
    lab::World world(
        {.seed = static_cast<std::uint64_t>(round) + 2, .data = folder, .onCommit = pace});
    for (;;) world.Step();
  } catch (...) {
  }
  std::_Exit(0);
}

TEST(KilledGame, PaysACutOffBonusOnceWheneverItsLaunchIsKilled) {
  const ScratchFolder cut;  // the save that the chip bonus left when the game was closed
  double coins = 0;
  {
    lab::World world({.data = cut.path});
    Follow(world, std::string{kIntoTheGame} + Cuts().front().script + std::string{kLobbyVisited});
    coins = world.store().Get(keys::kCoins);
    world.Close();
  }
  const double owed = Cuts().front().owed;
  ASSERT_EQ(Load(cut.path).owed, owed);

  void* shared =
      mmap(nullptr, sizeof(Moments), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANON, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  std::mt19937 random(1);
  int paid = 0, unpaid = 0;
  for (int round = 0; round < Kills(); ++round) {
    auto& moments = *new (shared) Moments;
    const ScratchFolder folder;
    fs::copy(cut.path, folder.path, fs::copy_options::recursive);
    const bool late = round % 2 != 0;
    const auto after = std::chrono::microseconds{
        std::uniform_int_distribution<int>(0, (late ? kLate : kEarly) / 1us)(random)};
    SCOPED_TRACE(fmt::format("kill {}, {} us after the launch {}", round, after.count(),
                             late ? "settled" : "began"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) Launch(folder.path, round, moments);
    Moments::WaitFor(late ? moments.settled : moments.started);
    std::this_thread::sleep_for(after);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the launch ended by itself";

    const Saved saved = Load(folder.path);
    if (saved.owed == owed) {
      EXPECT_EQ(saved.coins, coins) << "still owed, and paid";
      ++unpaid;
    } else {
      EXPECT_EQ(saved.owed, 0);
      EXPECT_EQ(saved.coins, coins + owed) << "no longer owed, and not paid";
      ++paid;
    }
    // Whatever the kill left, the next launch ends owing nothing and having paid once.
    lab::World again({.data = folder.path});
    for (int frame = 0; frame < 5 * lab::World::kFramesPerSecond; ++frame) again.Step();
    EXPECT_EQ(again.store().Get(keys::kCoins), coins + owed);
    EXPECT_EQ(Owed(again.store()), 0);
  }
  std::cout << fmt::format("{} kills: {} before the settlement was saved, {} after\n", Kills(),
                           unpaid, paid);
  EXPECT_GT(unpaid, 0) << "no kill came before the settlement";
  EXPECT_GT(paid, 0) << "no kill came after the settlement";
  munmap(shared, sizeof(Moments));
}

}  // namespace
