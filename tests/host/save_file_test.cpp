/*
 * Checks what a save file holds after normal use, sudden death, damage and a full disk. Opening a
 * SaveFile loads the folder's save into a store; Commit leaves the writing to the background,
 * while Flush reports whether it succeeded. Tests then read the disk back through a second
 * SaveFile and an empty store. The tests of sudden death fork a child that plays and kill it, and
 * learn how far it came through shared memory.
 */
#include "host/storage/save_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>

#include "host/scratch_folder.h"
#include "support/fakes.h"

namespace {

using namespace std::chrono_literals;

constexpr Key<int> kFrame{"frame"};
constexpr Key<double> kCoins{"coins"};
constexpr Key<std::string> kText{"text"};

class Saving : public testing::Test {
 public:
  // Expects no notices, so a test that reads back through here also fails if the save was found
  // damaged.
  PreferenceStore Reloaded() {
    PreferenceStore loaded;
    SaveFile save{folder.path, loaded, log};
    EXPECT_TRUE(save.TakeNotices().empty());
    return loaded;
  }
  // Many pages long, so that a torn write would show.
  static std::string TextOf(int frame) { return std::string(frame ? 40'000 : 0, 'a' + frame % 26); }

  // Runs in a forked child and ends only when that is killed. `flushed` rises only after a Flush
  // has succeeded, so it names a frame that the disk must already hold.
  [[noreturn]] void PlayForEver(std::atomic<int>& flushed) {
    SaveFile save{folder.path, store, log};
    for (;;) {
      // The three values change together before each Commit, so any saved state must have coins of
      // half the frame number and the text of that same frame. A mix of two frames breaks one of
      // these.
      store.Add(kFrame, 1);
      store.Add(kCoins, 0.5);
      store.Set(kText, TextOf(store.Get(kFrame)));
      save.Commit();
      if (store.Get(kFrame) % 8 == 0 && save.Flush()) flushed = store.Get(kFrame);
    }
  }

  ScratchFolder folder;
  RecordedLog log;
  PreferenceStore store;
};

TEST_F(Saving, ValuesComeBackInTheirOwnTypesAndDeletedKeysDoNot) {
  const Key<double> whole{"whole"};
  const Key<int> deleted{"deleted"};
  // Holds a quote, a zero byte and a two-byte letter; the length is given because the zero would
  // otherwise end the string.
  const std::string text{"12'; --\0é", 10};
  {
    SaveFile save{folder.path, store, log};
    store.Set(kFrame, -7);
    store.Set(kCoins, 19'999'999.1);
    // A whole number under a double key must not come back as an int.
    store.Set(whole, 5);
    store.Set(kText, text);
    store.Set(deleted, 1);
    ASSERT_TRUE(save.Flush());
    store.Delete(deleted);
    // Neither this nor the deletion is flushed by hand: closing the save has to write the
    // deletion. The NaN is not kept, and the earlier number comes back.
    store.Set(kCoins, std::nan(""));
  }
  const PreferenceStore loaded = Reloaded();
  EXPECT_EQ(loaded.Get(kFrame), -7);
  EXPECT_EQ(loaded.Get(kCoins), 19'999'999.1);
  EXPECT_EQ(loaded.Get(whole), 5);
  EXPECT_EQ(loaded.Get(kText), text);
  EXPECT_FALSE(loaded.Has(deleted));
}

TEST_F(Saving, ACommitReachesTheDiskByItself) {
  SaveFile save{folder.path, store, log};
  store.Set(kFrame, 1);
  save.Commit();
  // Looks at the raw bytes while the save is still open, so neither a Flush nor the closing can
  // have done the writing. The loop below allows ten seconds.
  const auto written = [&] {
    return folder.Read(SaveFile::kName).find("frame") != std::string::npos;
  };
  for (int tries = 0; tries < 1000 && !written(); ++tries) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(written());
}

TEST_F(Saving, AKilledProcessLeavesTheStateOfOneFrame) {
  // Ordinary memory is copied by fork, so the child's count would be lost; a shared mapping lets
  // the parent see it.
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANON, -1, 0);
  std::atomic<int>& flushed = *new (shared) std::atomic<int>{0};
  for (int round = 0; round < 60; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) PlayForEver(flushed);
    // From 0 to about 65 ms, so the kills fall at many different points, the first perhaps before
    // anything is stored. Later children carry on from the save that the last one left.
    std::this_thread::sleep_for(round * 1100us);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const PreferenceStore loaded = Reloaded();
    const int frame = loaded.Get(kFrame);
    ASSERT_GE(frame, flushed);
    ASSERT_EQ(loaded.Get(kCoins), frame * 0.5);
    ASSERT_TRUE(loaded.Get(kText) == TextOf(frame));
  }
  EXPECT_GT(flushed, 0);
}

// When each frame was committed, by frame, in memory that a killed child leaves behind.
struct CommitTimes {
  static constexpr int kFrames = 1 << 14;
  std::atomic<int> latest{0};
  std::array<std::atomic<std::int64_t>, kFrames> at{};  // steady clock, in nanoseconds

  static std::int64_t Now() { return std::chrono::steady_clock::now().time_since_epoch().count(); }
  // The newest frame committed no later than `time`.
  int NewestBy(std::int64_t time) const {
    // Walks back from the latest frame, and no further than the ring of slots reaches. If 100 and
    // 99 were committed after `time` and 98 before it, the answer is 98.
    int frame = latest;
    while (frame > 0 && frame > latest - kFrames && at[frame % kFrames] > time) --frame;
    return frame;
  }
};

// Only the writer of the save file, never a flush, stores these frames of about 60 a second.
TEST_F(Saving, AKilledGameLosesLessThanASecond) {
  void* shared =
      mmap(nullptr, sizeof(CommitTimes), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANON, -1, 0);
  auto& times = *new (shared) CommitTimes;
  for (const auto played : {700ms, 1300ms, 2100ms}) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SaveFile save{folder.path, store, log};
      for (;;) {
        store.Add(kFrame, 1);
        store.Set(kText, TextOf(store.Get(kFrame)));
        save.Commit();
        // The time goes in before `latest` names the frame; the other way round, a kill between
        // the two would leave a frame with a stale time.
        times.at[store.Get(kFrame) % CommitTimes::kFrames] = CommitTimes::Now();
        times.latest = store.Get(kFrame);
        std::this_thread::sleep_for(16ms);
      }
    }
    std::this_thread::sleep_for(played);
    kill(child, SIGKILL);
    const std::int64_t killed = CommitTimes::Now();
    waitpid(child, nullptr, 0);

    const PreferenceStore loaded = Reloaded();
    const int second = std::chrono::nanoseconds{1s}.count();
    // After 700 ms the limit lies before the first frame, so 0 is enough; after 2100 ms, the
    // frames of roughly the first 1.1 seconds must be there.
    EXPECT_GE(loaded.Get(kFrame), times.NewestBy(killed - second)) << played.count() << " ms";
    EXPECT_TRUE(loaded.Get(kText) == TextOf(loaded.Get(kFrame)));
    std::filesystem::remove(folder.path / SaveFile::kName);
    // The next child starts again from frame 0, so the old count must not be held against it.
    times.latest = 0;
  }
}

TEST_F(Saving, EachDamagedSaveIsKeptUntouchedAndThePlayerIsTold) {
  store.Set(kText, TextOf(1));
  SaveFile{folder.path, store, log}.Flush();
  const std::string sound = folder.Read(SaveFile::kName);
  // Two files that are no database, one cut in half, and one with its second 4096 bytes
  // overwritten, whose beginning still looks sound.
  const std::vector<std::string> damaged{"x", "this is no database at all",
                                         sound.substr(0, sound.size() / 2),
                                         std::string{sound}.replace(4096, 4096, 4096, '\xff')};
  for (const std::string& bytes : damaged) {
    folder.Write(SaveFile::kName, bytes);
    PreferenceStore fresh;
    SaveFile save{folder.path, fresh, log};
    EXPECT_EQ(save.TakeNotices().size(), 1u);
    EXPECT_FALSE(fresh.Has(kText));
    fresh.Set(kFrame, 1);
    EXPECT_TRUE(save.Flush());
  }
  // Checked only after all four, so a later damaged save that replaced an earlier one would show.
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    EXPECT_TRUE(folder.Read("save.db.damaged-" + std::to_string(i + 1)) == damaged[i]) << i;
  }
}

// A save that some tool or another program has reshaped would refuse every later write.
TEST_F(Saving, ASaveOfAnotherShapeIsKeptAsideSoThatTheGameSavesAgain) {
  // The row can be read from each of these, so a successful load alone does not prove that the
  // shape is right.
  const std::pair<const char*, const char*> shapes[] = {
      {"CREATE TABLE preferences (name TEXT, value)", ""},
      {"CREATE TABLE preferences (name TEXT PRIMARY KEY, value, since NOT NULL DEFAULT 0)", ""},
      {"CREATE TABLE preferences (name TEXT PRIMARY KEY, value)",
       "CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END"},
      {"CREATE TABLE preferences (name TEXT PRIMARY KEY, value)",
       "CREATE VIEW everything AS SELECT * FROM preferences"},
  };
  for (const auto& [table, beside] : shapes) {
    {
      SQLite::Database database{(folder.path / SaveFile::kName).string(),
                                SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE};
      database.exec(table);
      database.exec("INSERT INTO preferences (name, value) VALUES ('frame', 3)");
      if (*beside) database.exec(beside);
    }
    {
      PreferenceStore fresh;
      SaveFile save{folder.path, fresh, log};
      EXPECT_EQ(save.TakeNotices().size(), 1u) << table << beside;
      fresh.Set(kFrame, 1);
      EXPECT_TRUE(save.Flush()) << table << beside;
    }
    // 1 and not the 3 inserted above: the game went on with a new save, which now opens without a
    // notice.
    EXPECT_EQ(Reloaded().Get(kFrame), 1);
    std::filesystem::remove(folder.path / SaveFile::kName);
  }
}

TEST_F(Saving, ARefusingDiskIsReportedOnceAndTriedAgain) {
  {
    SaveFile save{folder.path, store, log};
    // Writing past the size limit raises this signal, which would end the process; ignored, it
    // lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, so it can be raised again. It holds for the whole process, so the
    // results are kept and checked once it is lifted.
    const rlimit full{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    store.Set(kFrame, 1);
    store.Set(kCoins, 1);
    const bool first = save.Flush();
    store.Set(kCoins, 2);
    const bool second = save.Flush();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(first || second);
    // The retry must carry the frame from the first failed attempt as well as the newer coins.
    EXPECT_TRUE(save.Flush());
    EXPECT_EQ(save.TakeNotices().size(), 1u);
  }
  const PreferenceStore loaded = Reloaded();
  EXPECT_EQ(loaded.Get(kFrame), 1);
  EXPECT_EQ(loaded.Get(kCoins), 2);
}

}  // namespace
