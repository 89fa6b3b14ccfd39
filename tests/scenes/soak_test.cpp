/*
 * Lets the soak bots play a new world, calm or wild, and expects a report without a finding.
 */
#include "lab/bots/soak.h"

#include <gtest/gtest.h>

namespace {

void ExpectClean(const lab::SoakPlan& plan) {
  lab::World world;
  const lab::SoakReport report = lab::Soak(world, plan);
  EXPECT_FALSE(report.finding) << report.finding->what() << '\n' << report.json;
  // A run without a single spin would also find nothing, so it must not pass.
  EXPECT_GT(world.account().spins(), 0) << report.json;
}

TEST(Soak, CalmOnTheFirstMachine) { ExpectClean({.machine = 7, .hours = 0.25}); }
TEST(Soak, WildOnTheFirstMachine) { ExpectClean({.machine = 7, .hours = 0.25, .wild = true}); }
TEST(Soak, CalmFromAFirstLaunch) { ExpectClean({.hours = 0.5}); }
TEST(Soak, WildFromAFirstLaunch) { ExpectClean({.hours = 0.5, .wild = true}); }

}  // namespace
