/*
 * Tests the lab itself on a toy machine: the script runner first, then the soak bots. The script
 * tests compare the whole printed output, failure message included, with an exact text. The soak
 * tests let a calm and a wild bot play a sound machine and then machines with one flaw each, and
 * run the script from each finding through Follow to see the same failure again.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "lab/bots/soak.h"
#include "lab/script/script.h"
#include "toy_machine.h"

namespace {

using Kind = lab::Failure::Kind;

// What the script prints, and then why it failed.
std::string Follow(const std::string& lines, Flaw flaw = Flaw::None) {
  lab::World world(ToyGame(flaw));
  std::ostringstream out;
  try {
    lab::Script(world, out).Run(lines);
  } catch (const lab::Failure& failure) {
    // Appended to what was printed before the failure, so a caller that wants only the reason has
    // to look at the end.
    out << failure.what();
  }
  return out.str();
}

TEST(Script, PrintsWhatThePlayerSees) {
  // The spin costs 1, which leaves 19999999.5 in the store while the label reads 20,000,000. The
  // first list of controls is empty because the spin is still running; at rest the button is back.
  EXPECT_EQ(Follow("load Toy  # a comment\n\nset Coins 20000000.5\npress ToyZevor.Spin\n"
                   "get Coins\nscene\ntexts\ncontrols\nexpect rest\ncontrols"),
            "19999999.5\nToy\n[\"20,000,000\"]\n[]\n[\"ToyZevor.Spin\"]\n");
}

TEST(Script, FailsWithTheLineAndTheReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"show Curtain\npress ToyZevor.Spin",
       "line 2: press ToyZevor.Spin: Toy/Spin is covered by Toy/Curtain"},
      {"expect key Level 3", "line 1: expect key Level 3: it holds \"0\""},
      {"set Level 1.5", "line 1: set Level 1.5: \"1.5\" is not a whole number"},
      {"get Nothing", "line 1: get Nothing: there is no key \"Nothing\""},
      {"dance", "line 1: dance: there is no such command"},
  };
  for (const auto& [lines, message] : cases) EXPECT_EQ(Follow(lines), message);
}

TEST(Script, PlaysExactlyTheSpinsAskedForWithRiggedDraws) {
  EXPECT_EQ(Follow("load Toy\nrig 0 2 2 2 2\nplay 3\nrelaunch 1\nexpect balance-explained\n"
                   "get Coins"),
            "1003\n");
}

// A refused spin moves nothing; a grant collected the moment after it is the grant's own.
TEST(Script, ARefusedSpinAnswersForWhatMovedBeforeTheNextTouch) {
  // Only the gift's 5 coins arrive, from -5000 to -4995. With the audit on, blaming them on the
  // refused spin would add a failure to the output.
  EXPECT_EQ(Follow("load Toy\nset Coins -5000\nshow Gift\naudit on\nwait 2\npress ToyZevor.Spin\n"
                   "press ToyZevor.Gift\nwait 2\nget Coins"),
            "-4995\n");
}

TEST(Soak, FindsNothingInASoundMachine) {
  for (const bool wild : {false, true}) {
    lab::World world(ToyGame());
    const auto report = lab::Soak(world, {.scene = "Toy", .hours = 0.3, .wild = wild});
    EXPECT_FALSE(report.finding) << report.finding->what();
    // Without this, a bot that hardly played would pass as having found nothing.
    EXPECT_GT(world.account().spins(), 100);
  }
}

TEST(Soak, ReportsEachPlantedFlawWithAScriptThatReproducesIt) {
  const std::pair<Flaw, Kind> cases[] = {{Flaw::LostCredit, Kind::Coins},
                                         {Flaw::StaleLabel, Kind::Coins},
                                         {Flaw::CoverLeftUp, Kind::Stuck},
                                         {Flaw::NeverEnds, Kind::Stuck},
                                         {Flaw::Throws, Kind::Error}};
  for (const auto& [flaw, kind] : cases) {
    for (const bool wild : {false, true}) {
      SCOPED_TRACE(testing::Message() << "flaw " << static_cast<int>(flaw) << ", wild " << wild);
      lab::World world(ToyGame(flaw));
      const auto report = lab::Soak(world, {.scene = "Toy", .hours = 2, .wild = wild});
      // Must stop the test here, since the lines below read the finding.
      ASSERT_TRUE(report.finding);
      EXPECT_EQ(report.finding->kind, kind) << report.finding->what();
      // The replay gets a new world with the same flaw, so the script alone has to lead back to
      // it.
      const std::string replayed = Follow(report.script, flaw);
      EXPECT_TRUE(replayed.ends_with(report.finding->what())) << replayed;
    }
  }
}

}  // namespace
