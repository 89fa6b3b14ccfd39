/*
 * Checks the life of components, sequences and scenes through a Probe that records its hooks and
 * counts in a total. Tests launch a scene, let frames or seconds pass, then compare the trace or
 * the total. Probes of one test share a single trace, which makes the order between objects
 * visible. LaunchProbe clears it after the launch, so what follows holds only later events.
 */
#include "support/test_game.h"

namespace {

using Trace = std::vector<std::string>;

// Writes down its hooks, and runs what the test gives it.
class Probe : public Component {
 public:
  explicit Probe(Trace& trace) : trace_(trace) {}
  void Note(const std::string& what) { trace_.push_back(object().name + " " + what); }
  void Count(int amount) { total += amount; }

  // Each tick counts before it waits, so the first lands as soon as the sequence is started and n
  // ticks take n half seconds to finish.
  StepSequence Ticks(int count) {
    for (int i = 0; i < count; ++i) {
      ++total;
      co_await Seconds{0.5};
    }
  }
  StepSequence Chain() {
    co_await NextFrame{};
    // Restart does not cut off the run that calls it; that run goes on to its next wait and ends
    // there. Runs one and two therefore never reach the note, and only the third, which finds the
    // total at 3, writes it.
    if (++total < 3) Restart(&Probe::Chain);
    co_await NextFrame{};
    Note("went on");
  }
  StepSequence Nested() {
    co_await Ticks(2);
    co_await Until{[&] { return total > 10; }};
    co_await EndOfFrame{};
    Note("done");
    throw std::runtime_error("boom");
  }

  bool hidesOnWake = false;
  int total = 0;

 protected:
  void OnWake() override {
    Note("wake");
    if (hidesOnWake) Hide(Ref{this});
  }
  void OnStart() override { Note("start"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  Trace& trace_;
};

struct Traced {
  Trace trace;  // outlives the game, whose components write to it as they go
};

// Traced comes first among the bases, so it is built before the game and destroyed after it; the
// other order would leave probes writing to a dead trace.
class SceneTest : public Traced, public TestGame {
 protected:
  Ref<Probe> AddProbe(const Ref<Object>& parent, const std::string& name) {
    return parent->AddChild(name)->Add<Probe>(trace);
  }
  Ref<Probe> LaunchProbe() {
    Ref<Probe> probe;
    Launch([&](Ref<Object> root) { probe = AddProbe(root, "a"); });
    trace.clear();
    return probe;
  }
};

TEST_F(SceneTest, AllWakeBeforeAnyStartsAndOneThatHidesItselfStartsWhenShown) {
  Ref<Probe> shy;
  Launch([&](Ref<Object> root) {
    const auto early = root->AddChild("early");
    AddProbe(root, "a");
    shy = AddProbe(root, "b");
    // The flag is set after the probe is added and still takes effect, because waking comes later
    // than this line.
    shy->hidesOnWake = true;
    AddProbe(early, "c");
  });
  // The hidden one has woken but not started. Showing it later adds only its start, without a
  // second wake.
  EXPECT_EQ(trace, (Trace{"a wake", "b wake", "c wake", "a start", "c start"}));
  EXPECT_FALSE(game->scenes().FindByName("b"));

  trace.clear();
  Show(shy);
  Frames(1);
  EXPECT_EQ(trace, Trace{"b start"});
}

TEST_F(SceneTest, ASequenceRunsAtOnceKeepsTimeAndEndsWhenItsObjectIsHidden) {
  const auto probe = LaunchProbe();
  probe->Restart(&Probe::Ticks, 10);
  // Half a second is 30 frames here, so the second tick is still one frame away after 29.
  Frames(29);
  EXPECT_EQ(probe->total, 1);
  Frames(1);
  EXPECT_EQ(probe->total, 2);

  Replay(probe);
  // Two seconds would be time for four more ticks, so an unchanged total shows that the sequence
  // has ended.
  Wait(2);
  EXPECT_EQ(probe->total, 2);
  EXPECT_FALSE(probe->IsRunning(&Probe::Ticks));
}

TEST_F(SceneTest, ASequenceThatRestartsItselfEndsAtItsNextWait) {
  const auto probe = LaunchProbe();
  probe->Restart(&Probe::Chain);
  Frames(2);
  EXPECT_EQ(probe->total, 2);
  Frames(10);
  EXPECT_EQ(trace, Trace{"a went on"});
}

TEST_F(SceneTest, SequencesAwaitOthersAndAThrowIsAFaultUnderTheComponentsName) {
  const auto probe = LaunchProbe();
  probe->Run(probe->Nested());
  Wait(2);
  EXPECT_EQ(probe->total, 2);
  EXPECT_TRUE(trace.empty());
  // Ticks(2) ended after one second with the total at 2, and the sequence has waited for more than
  // 10 since. Raising it to 11 lets the wait, the end of the frame, the note and the throw all
  // pass in one frame.
  probe->total = 11;
  Frames(1);
  EXPECT_EQ(trace, Trace{"a done"});
  EXPECT_EQ(game->firstFault(), "Probe on Test/a: boom");
  expectedFaults = 1;
}

TEST_F(SceneTest, DestroyingWaitsForTheFramesEndThenHandlesAndCallbacksAreDropped) {
  const auto probe = LaunchProbe();
  Event<int> event;
  event.Add(OPERATION(probe, Count));
  event.Raise(2);
  probe->object().SendAfter(0.1, "Count", 3);
  Wait(0.2);
  EXPECT_EQ(probe->total, 5);

  probe->object().Destroy();
  // The handle stays good until the frame ends; after that it tests false and a call through it
  // throws, while the event skips its dead listener without throwing.
  EXPECT_TRUE(probe);
  Frames(1);
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Count(1), std::logic_error);
  event.Raise(2);
}

TEST_F(SceneTest, AHeldLoadFollowsItsPicturesAndReplacesAllButTheKeptObjects) {
  catalog.builders["Next"] = [&](Ref<Object> root) {
    root->Add<Image>()->SetSprite("backdrop");
    AddProbe(root, "next");
  };
  catalog.builders["Overlay"] = [](Ref<Object>) {};
  LaunchProbe();
  const auto kept = game->scenes().Create("kept");
  kept->KeepAcrossScenes();
  game->scenes().LoadAdditive("Overlay");

  pictures.ready = false;
  const auto load = game->scenes().LoadAsync("Next");
  // With activation held back the load stops at kReady and the old scene stays whole, which the
  // empty trace and the loaded overlay confirm.
  load->allowActivation = false;
  Frames(5);
  EXPECT_LT(load->progress, SceneLoad::kReady);
  pictures.ready = true;
  Frames(5);
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(game->scenes().IsLoaded("Overlay"));

  load->allowActivation = true;
  Frames(1);
  EXPECT_TRUE(load->done);
  EXPECT_EQ(trace, (Trace{"a destroy", "next wake", "next start"}));
  EXPECT_FALSE(game->scenes().IsLoaded("Overlay"));
  EXPECT_TRUE(kept);
}

TEST_F(SceneTest, ASceneThatCannotBeBuiltIsReportedAndThePresentOneStartsAfresh) {
  catalog.builders["Broken"] = [](Ref<Object>) { throw std::runtime_error("no such picture"); };
  Launch([&](Ref<Object> root) { AddProbe(root, "a"); });
  game->scenes().LoadAsync("Broken");
  Frames(3);
  // The failed load tears the present scene down and builds it anew, so a scene's builder can run
  // more than once.
  EXPECT_EQ(trace, (Trace{"a wake", "a start", "a destroy", "a wake", "a start"}));
  EXPECT_EQ(game->notices.size(), 1);
  expectedFaults = 1;
}

TEST_F(SceneTest, TimeStandsStillOutsideTheOneUnfrozenObject) {
  const auto probe = LaunchProbe();
  const auto ad = game->scenes().Create("ad");
  probe->Restart(&Probe::Ticks, 10);
  game->FreezeAllBut(ad);
  Wait(3);
  // Only the tick made at the start counts. Had the three frozen seconds passed for the probe, the
  // total would be 7.
  EXPECT_EQ(probe->total, 1);
  Hide(ad);
  Wait(0.5);
  EXPECT_EQ(probe->total, 2);
}

}  // namespace
