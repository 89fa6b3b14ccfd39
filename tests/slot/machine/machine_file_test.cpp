/*
 * Tests the reading of machine files and the odds worked out from them. The first half parses one
 * small valid text, then breaks it in one way at a time and compares the refusal with the expected
 * key. The second half checks the exact odds against hand arithmetic, against a million drawn
 * grids and, for each machine scene, against target ranges and a simulation.
 */
#include <gtest/gtest.h>

#include "slot/machine/odds.h"
#include "slot/reels/test_reels.h"
#include "support/fakes.h"

namespace {

// A small complete file that the tests below edit by searching for fragments of it. Changing its
// wording or spacing can leave a fragment unfound, and the text would then be accepted.
constexpr std::string_view kSound = R"(name = "Small"
id = 3
symbols = [
  { name = "a", weight = [3, 3, 3, 3, 3], reward = [0, 0, 8, 16, 32] },
  { name = "b", weight = [3, 3, 3, 3, 3], reward = [0, 0, 0, 0, 0] },
]
lines = [{ rows = [0, 1, 2, 1, 0], color = "#ff0000" }]
[theme]
sheet = "small"
music = "tune"
panel = "#000000"
accent = "#000000"
reel = "#000000"
glow = "#000000"
[features]
machine_bonus = "vault"
classic_bonus = "animal"
)";

// Returns the refusal as text, or "accepted" when nothing is thrown, so a missing refusal shows up
// as an ordinary mismatch. Exceptions of other types pass through and fail the test.
std::string RefusalOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const MachineFileError& error) {
    return error.what();
  }
  return "accepted";
}

TEST(MachineFile, ReadsItsOwnKeysOverTheSharedOnes) {
  const MachineFile machine = ParseMachine("3", kSound);
  ASSERT_EQ(machine.lines.size(), 1u);
  EXPECT_EQ(machine.lines[0].color, (Color{1, 0, 0, 1}));
  // kSound has no bets, so this value can only come from the shared keys.
  EXPECT_EQ(machine.bets.back(), 280'000);
  EXPECT_EQ(machine.features.machineBonus, MachineBonusKind::Vault);
  EXPECT_EQ(machine.features.classicBonus, ClassicBonusKind::Animal);
}

// Builds the oversized inputs below, such as 20,000 lines of 14 characters, which make 280,000.
std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int time = 0; time < times; ++time) repeated += text;
  return repeated;
}

TEST(MachineFile, IsRefusedWithItsNameAndTheKeyAtFault) {
  // A fragment is replaced wherever it occurs. The weight text stands in both symbols, so the
  // first fault takes the weight off the second reel for each of them. That message counts reels
  // from 1, while the indexes in brackets count from 0.
  const struct {
    // key is the beginning of the message after the file's name, not the whole of it.
    std::string from, to, key;
  } faults[] = {
      {"[3, 3, 3, 3, 3]", "[3, 0, 3, 3, 3]", "symbols: no Normal symbol has a weight on reel 2"},
      {"[3, 3, 3, 3, 3]", "[3, 3, 3, 3]", "symbols[0].weight:"},
      {"[3, 3, 3, 3, 3]", "-1", "symbols[0].weight:"},
      {"[0, 1, 2, 1, 0]", "[0, 1, 3, 1, 0]", "lines[0].rows[2]:"},
      {"reward = [0, 0, 0, 0, 0]", "type = 'WildFC'", "symbols[1].type:"},
      {"reward = [0, 0, 0, 0, 0]", "type = 'Joker'", "symbols[1].type:"},
      {"reward = [0, 0, 0, 0, 0]", "type = 'Wild'", "symbols[1].weight:"},
      {"name = \"b\"", "name = 'a'", "symbols[1].name:"},
      {"#ff0000", "#ff00zz", "lines[0].color:"},
      {"id = 3", "id = 3\nbets = [nan]", "bets[0]:"},
      {"id = 3", "id = 3\nline_min = 2", "line_min:"},
      {"id = 3", "", "id: is missing"},
      {"id = 3", "id = = 3", "line 2:"},
      {"music", "musik", "theme.musik:"},
      {"[features]", "[features]\nreveal = 1", "features.reveal:"},
      {"[features]", "[features]\ncheck_blink = 'z'", "features.check_blink:"},
      // Each level would be a recursion of the parser's, and of what reads its tables.
      {"id = 3", "id = 3\n[" + Repeated("a.", 26'000) + "a]", "nested more than 32 deep"},
      {"id = 3", "id = 3\nx = {" + Repeated("a.", 20) + "b = [" + Repeated("[", 12), "nested"},
      {"id = 3", "id = 3\n" + Repeated("# a long line\n", 20'000), "a machine file is at most"},
  };
  for (const auto& fault : faults) {
    std::string text{kSound};
    // Moving on by the length of the new text is essential: several replacements, such as "id =
    // 3\nbets = [nan]", contain the text searched for, and the loop would otherwise find it again
    // without end.
    for (std::size_t at = 0; (at = text.find(fault.from, at)) != text.npos; at += fault.to.size()) {
      text.replace(at, fault.from.size(), fault.to);
    }
    const std::string refusal = RefusalOf([&] { ParseMachine("3", text); });
    EXPECT_TRUE(refusal.starts_with("machines/3.toml: " + fault.key)) << refusal;
  }
}

TEST(MachineFile, IsRefusedForAMissingPicture) {
  struct : AnyPictures {
    // Pictures are looked up as sheet, slash, symbol name. Leaving out just small/b makes the
    // second symbol, index 1, the one at fault.
    const Sprite* Find(std::string_view path) override {
      return path == "small/b" ? nullptr : AnyPictures::Find(path);
    }
  } pictures;
  EXPECT_EQ(RefusalOf([&] { CheckPictures(ParseMachine("3", kSound), pictures); }),
            "machines/3.toml: symbols[1].name: no picture small/b");
}

TEST(Odds, MatchAHandWorkedMachine) {
  // Runs of exactly three and four come once in 16 and 32 spins, of five once in 32.
  EXPECT_DOUBLE_EQ(OddsOf(ParseMachine("3", kSound)).lineReturn, 8.0 / 16 + 16.0 / 32 + 32.0 / 32);
}

TEST(Odds, OfTriggersMatchTheDrawUnderColumnWilds) {
  const MachineFile machine = TestMachine();
  SeededRandom random{3};
  QX::DeckDraw draw{machine.symbols, machine.rng, random};
  const QX::PayRules rules{machine.symbols, machine.lines};
  constexpr int kSpins = 1'000'000;
  double bonuses = 0, freeSpins = 0;
  for (int spin = 0; spin < kSpins; ++spin) {
    QX::Deck deck = draw.GetDeck();
    // Counted before CheckSpinWin, which turns the reel under a column wild into wilds and could
    // cover bonus symbols.
    bonuses += QX::CountOfType(machine.symbols, deck, QX::SymbolType::Bonus) >= 3;
    // A new result for each spin, so that free spins won earlier do not carry over into this one.
    QX::GameResult result;
    rules.CheckSpinWin(deck, result);
    freeSpins += result.NewFreeSpinCount;
  }
  const ExactOdds odds = OddsOf(machine);
  EXPECT_NEAR(bonuses / kSpins / odds.bonusChance, 1, 0.04);
  // If a spin wins f free spins on average and each of these returns as much as any other, then
  // total = line + f x total, so f = 1 - line / total. With a line return of 0.75 and a total of
  // 0.94, f would be about 0.2.
  EXPECT_NEAR(freeSpins / kSpins / (1 - odds.lineReturn / odds.totalReturn), 1, 0.06);
}

TEST(Odds, OfEveryMachineLieInTheHouseRanges) {
  // Without this, an empty list would let the test pass with nothing checked.
  ASSERT_FALSE(MachineScenes().empty());
  for (const std::string& scene : MachineScenes()) {
    SCOPED_TRACE(scene);
    const MachineFile machine = LoadMachine(scene);
    const ExactOdds exact = OddsOf(machine);
    // Seeded anew for each machine, so adding or reordering machines does not alter the results of
    // the others.
    SeededRandom random{1};
    const SimulatedOdds simulated = Simulate(machine, random, 500'000);
    EXPECT_NEAR(exact.totalReturn, 0.94, 0.02);
    EXPECT_NEAR(simulated.hitRate, 0.35, 0.10);
    // In other words, one bonus in 80 to 150 spins.
    EXPECT_NEAR(1 / exact.bonusChance, 115, 35);
    EXPECT_NEAR(simulated.lineReturn, exact.lineReturn, 4 * simulated.standardError);
  }
}

}  // namespace
