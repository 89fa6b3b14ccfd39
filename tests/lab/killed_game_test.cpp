// Kills the game while it plays, as a power cut or the system would: a child process plays the
// whole game on a save folder, through the real save file, and is killed at a random moment, in
// its start-up, in play, in a change of scene or in the middle of a write. What it leaves must load
// as a whole, launch again, and hold a balance that the game really had, and had within the last
// second before the kill.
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
#include <cstring>
#include <iostream>
#include <random>
#include <thread>

#include "core/keys.h"
#include "host/scratch_folder.h"
#include "host/storage/save_file.h"
#include "lab/bots/soak.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The balances that a killed child committed, each with the moment from which it was committed,
// in memory that outlives the child.
struct History {
  static constexpr int kLength = 1 << 17;
  struct Entry {
    std::int64_t since;  // steady clock, in nanoseconds
    double coins;
  };

  std::atomic<int> count{0};
  std::array<Entry, kLength> entries{};
  std::array<char, 1024> ending{};  // why the child stopped by itself

  static std::int64_t Now() { return Clock::now().time_since_epoch().count(); }

  // For lab::WorldOptions::onCommit.
  std::function<void(const PreferenceStore&)> Recorder() {
    return [this](const PreferenceStore& store) { Commit(store.Get(keys::kCoins)); };
  }

  void Commit(double coins) {
    const int n = count.load(std::memory_order_relaxed);
    if (n > 0 && entries[(n - 1) % kLength].coins == coins) return;
    entries[n % kLength] = {Now(), coins};
    count.store(n + 1, std::memory_order_release);
  }

  // Whether the balance was committed and still the latest at some moment after `since`.
  bool HeldAfter(double coins, std::int64_t since) const {
    const int n = count.load();
    for (int i = n - 1; i >= 0 && i > n - kLength; --i) {
      const bool current = i == n - 1 || entries[(i + 1) % kLength].since > since;
      if (!current) return false;
      if (entries[i % kLength].coins == coins) return true;
    }
    return false;
  }
};

class SilentLog : public EngineLog {
 public:
  void Write(Level, std::string_view) override {}
};

int Kills() {
  const char* given = std::getenv("ZEVOR_KILLS");
  return given ? std::atoi(given) : 20;
}

// A round starts from a first launch now and then, and otherwise on what the last kill left.
constexpr int kRoundsOnOneFolder = 4;
constexpr auto kLongestPlay = 2500ms;
// The game commits its store once a frame, a few hundred times a second at most. Played flat out,
// the lab would commit a hundred thousand times a second and could keep the save's writer from the
// lock under a heavy load; this pace still plays over sixty times faster than the game.
constexpr auto kShortestFrame = 250us;
// Every third kill comes in the start-up, which lasts a few milliseconds here.
constexpr int kStartUpEvery = 3;
constexpr auto kLongestStartUp = 150ms;
constexpr auto kLongestLoss = 1s;

[[noreturn]] void Play(const std::filesystem::path& folder, std::uint64_t seed, History& history) {
  std::string ending = "the soak ended";
  try {
    const auto commit = [record = history.Recorder()](const PreferenceStore& store) {
      record(store);
      std::this_thread::sleep_for(kShortestFrame);
    };
    lab::World world({.seed = seed, .data = folder, .onCommit = commit});
    const auto report = lab::Soak(world, {.hours = 10'000, .wild = seed % 2 == 0});
    if (report.finding) ending = "a finding: " + std::string{report.finding->what()};
  } catch (const std::exception& error) {
    ending = "a fault: " + std::string{error.what()};
  }
  ending.copy(history.ending.data(), history.ending.size() - 1);
  std::_Exit(0);
}

// Until the child commits a balance of its own, for a few seconds at most.
void WaitForPlay(const History& history, int committedBefore) {
  constexpr auto kLongestWait = 5s;
  const auto until = Clock::now() + kLongestWait;
  while (history.count.load() <= committedBefore && Clock::now() < until) {
    std::this_thread::sleep_for(1ms);
  }
}

TEST(KilledGame, LeavesAWholeSaveWithTheBalanceOfItsLastSecond) {
  void* shared =
      mmap(nullptr, sizeof(History), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANON, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto& history = *new (shared) History;
  std::mt19937 random(1);
  std::uniform_int_distribution<int> played(0, kLongestPlay / 1ms);
  std::uniform_int_distribution<int> startingUp(0, kLongestStartUp / 1ms);
  std::optional<ScratchFolder> folder;
  const ScratchFolder start;  // the folder as the round's launch found it
  int loadedBalances = 0;
  namespace fs = std::filesystem;
  // Leaves the round's start in the working folder, from which the lab replays what the child did.
  const auto keep = [&](int round) {
    const std::string kept = fmt::format("killed-game-{}", round);
    fs::remove_all(kept);
    fs::copy(start.path, kept, fs::copy_options::recursive);
    return fmt::format("; see it again: zevor-lab --data {} --seed {} soak --hours 2 --style {}",
                       kept, round + 1, (round + 1) % 2 == 0 ? "wild" : "calm");
  };

  for (int round = 0; round < Kills(); ++round) {
    // What the folder holds comes from any launch on it, the checking one included.
    if (round % kRoundsOnOneFolder == 0) {
      folder.emplace();
      history.count = 0;
    }
    history.ending.fill(0);
    const auto playing =
        std::chrono::milliseconds{round % kStartUpEvery ? played(random) : startingUp(random)};
    SCOPED_TRACE(fmt::format("kill {} after {} ms", round, playing.count()));
    fs::remove_all(start.path);
    fs::copy(folder->path, start.path, fs::copy_options::recursive);
    const int committedBefore = history.count.load();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) Play(folder->path, round + 1, history);
    // A kill meant for the play waits for the play to begin, which a heavy load delays.
    if (round % kStartUpEvery) WaitForPlay(history, committedBefore);
    std::this_thread::sleep_for(playing);
    kill(child, SIGKILL);
    const std::int64_t killed = History::Now();
    int status = 0;
    const pid_t waited = waitpid(child, &status, 0);
    ASSERT_EQ(waited, child) << std::strerror(errno);
    ASSERT_TRUE(WIFSIGNALED(status))
        << "the game ended by itself: " << history.ending.data() << keep(round);

    SilentLog log;
    PreferenceStore loaded;
    {
      SaveFile save{folder->path, loaded, log};
      ASSERT_TRUE(save.TakeNotices().empty()) << "the save was damaged" << keep(round);
    }
    const double coins = loaded.Get(keys::kCoins);
    if (history.count == 0) {
      EXPECT_FALSE(loaded.Has(keys::kCoins)) << "a balance that was never committed";
    } else {
      const std::int64_t loss = std::chrono::nanoseconds{kLongestLoss}.count();
      EXPECT_TRUE(history.HeldAfter(coins, killed - loss))
          << "the save holds " << coins << ", the game's last balance was "
          << history.entries[(history.count - 1) % History::kLength].coins << keep(round);
      loadedBalances += loaded.Has(keys::kCoins);
    }
    // The next launch takes it up and plays on.
    lab::World again({.seed = 99, .data = folder->path, .onCommit = history.Recorder()});
    for (int frame = 0; frame < lab::World::kFramesPerSecond; ++frame) again.Step();
  }
  std::cout << fmt::format("{} kills, {} of them after a balance was saved\n", Kills(),
                           loadedBalances);
  EXPECT_GT(loadedBalances, Kills() / 2) << "most kills came before anything was saved";
}

}  // namespace
