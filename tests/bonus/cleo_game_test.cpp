/*
 * Plays the two bonuses of one component against scripted random numbers: the chip game, in which
 * chips lock onto a board of five reels and three rows, and the reveal, which adds up eleven
 * plays. Enter launches the component for a machine, a script queues draws in the order in which
 * the game takes them, and the test then lets the game run or presses it on. Results are read from
 * the coins, the board, the labels and the store. A script that is one number short or long shifts
 * the draws after it.
 */
#include "bonus/cleo/cleo_game.h"

#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "core/ledger.h"
#include "support/test_game.h"

namespace {

using namespace QX;
using chips::Kind;

constexpr double kStart = 1'000'000;

// Draws of one reel: its row, its kind (1 Major, 2 Normal, 0 none) and its value (1 to 10).
struct ReelDraw {
  int row, kind, value;
};
// A reel with no chip still uses up three draws, so row and value are filled in although nothing
// lands.
constexpr ReelDraw kNone{1, 0, 1};

// The component alone, with the few objects that it shows.
class CleoGameTest : public TestGame {
 protected:
  // Coins and machine go into the store before the launch, so the component finds them as it
  // starts. A test may call this again for a fresh component; the Refs then point to the new
  // objects.
  void Enter(int machine) {
    store.Set(keys::kCoins, kStart);
    store.Set(keys::kJackpotMachnId, machine);
    Launch([this](const Ref<Object>& root) {
      sceneRoot = root;
      cleo = root->Add<CleoGame>();
      cleo->InBonusGameGate = root->AddChild("Cover");
      cleo->BalanceRefreshGate = root->AddChild("Refresh");
      // PlayChips takes the appearance of this gate as the end of the game, so it has to start
      // hidden.
      Hide(cleo->BalanceRefreshGate);
      for (int cell = 0; cell < chips::kCells; ++cell) {
        cleo->ChipValueTxtSet[cell] = root->AddChild("Label")->Add<Text>();
      }
      total = cleo->BonusTextSet[chip_text::kTotal] = root->AddChild("Total")->Add<Text>();
      betText = cleo->TextSetPass[reveal_text::kTotalBet] = root->AddChild("Bet")->Add<Text>();
    });
    Frames(1);
  }
  // One spin's draws, reel by reel.
  void Script(std::initializer_list<ReelDraw> reels) {
    for (const ReelDraw& reel : reels)
      random.script.insert(random.script.end(), {reel.row, reel.kind, reel.value});
  }
  void EmptySpins(int count) {
    for (int spin = 0; spin < count; ++spin) Script({kNone, kNone, kNone, kNone, kNone});
  }
  void PlayChips(chips::Variant variant) {
    cleo->chips.Choose(variant);
    store.Set(keys::kBonusGameNowLive, 1);
    // A failed ASSERT leaves just this helper, and the calling test goes on to its own checks.
    ASSERT_TRUE(WaitUntil([&] { return IsShown(cleo->BalanceRefreshGate); }, 600));
  }
  double Credited() const { return store.Get(keys::kCoins) - kStart; }

  Ref<CleoGame> cleo;
  Ref<Object> sceneRoot;
  Ref<Text> total, betText;
};

TEST_F(CleoGameTest, TheTickersStartFromTheMachinesSeedsAndGrowTogether) {
  for (const auto& [machine, grand, major, minor] :
       {std::tuple{20, 850'257'921, 51'653'438, 788'756},
        std::tuple{22, 12'652'387, 560'341, 96'872}}) {
    Enter(machine);
    Wait(0.71);
    // All three counters gain the same 20 in this time, whatever their seeds.
    EXPECT_EQ(store.Get(keys::kJackpotCoinsCount), grand + 20) << machine;
    EXPECT_EQ(store.Get(keys::kMajorCoinsCount), major + 20) << machine;
    EXPECT_EQ(store.Get(keys::kMinorCoinsCount), minor + 20) << machine;
  }
}

// Three chips lock in; a Major chip on reel 4 pays them again and doubles them.
TEST_F(CleoGameTest, ALockMajorPaysTheOtherChipsAgainAndDoublesThem) {
  Enter(7);
  // Value draws 1, 3 and 10 are worth 5,400, 16,000 and 95,400 here. Cells count down each reel in
  // turn, (reel - 1) * 3 + row - 1, so these chips lie in 0, 3 and 6, and the Major on reel 4, row
  // 2, lies in 10.
  Script({{1, 2, 1}, {1, 2, 3}, {1, 2, 10}, kNone, kNone});
  Script({kNone, kNone, kNone, {2, 1, 5}, kNone});
  Script({{1, 1, 2}, kNone, kNone, kNone, kNone});  // lost on a locked cell: nothing at all
  EmptySpins(4);                                    // the Major chip added a spin
  PlayChips(chips::Variant::Lockin);
  // The chips' first payment, then the Major's own 34,000, then the chips' sum before doubling,
  // 116,800, once more: 267,600 in all. The doubled values stand on the board but are not what is
  // paid, and the Major does not double itself.
  EXPECT_EQ(Credited(), 5'400 + 16'000 + 95'400 + 34'000 + 116'800);
  const auto& board = cleo->chips.board;
  EXPECT_EQ(board.value[0], 10'800);
  EXPECT_EQ(board.value[3], 32'000);
  EXPECT_EQ(board.value[6], 190'800);
  EXPECT_EQ(board.value[10], 34'000);
  // Thousands are cut, not rounded: 190,800 reads 190K.
  EXPECT_EQ(cleo->ChipValueTxtSet[6]->text(), "190K");
  EXPECT_EQ(store.Get(keys::kJackpotWinState), 0);
  EXPECT_EQ(total->text(), "267,600");  // the running total ends on the exact amount
}

TEST_F(CleoGameTest, AFullLockinBoardWinsTheGrandAndAFullJewelBoardDoesNot) {
  for (const auto variant : {chips::Variant::Lockin, chips::Variant::Jewel}) {
    Enter(7);
    // One row a spin fills the board with fifteen chips of 5,400.
    for (int row = 1; row <= 3; ++row)
      Script({{row, 2, 1}, {row, 2, 1}, {row, 2, 1}, {row, 2, 1}, {row, 2, 1}});
    EmptySpins(2);
    PlayChips(variant);
    const bool grand = variant == chips::Variant::Lockin;
    EXPECT_EQ(store.Get(keys::kJackpotWinState), grand ? 1 : 0);
    // Takes off the chips' 81,000. The grand counter keeps growing during the game, so its payment
    // is held between the seed and the present count instead of being compared with one exact
    // number.
    const double grandPaid = Credited() - 15 * 5'400;
    if (grand) {
      EXPECT_GE(grandPaid, JackpotTicker::kDefault.grand);
      EXPECT_LE(grandPaid, cleo->ticker.JackpotCoinsNow);
    } else {
      EXPECT_EQ(grandPaid, 0);
    }
    EXPECT_EQ(store.Get(keys::kBonusGameTotalWinClassy), Credited());
  }
}

TEST_F(CleoGameTest, AJewelCarriesTheMajorCounterAsItLands) {
  Enter(20);
  Script({{2, 2, 6}, kNone, kNone, kNone, kNone});
  EmptySpins(4);
  cleo->chips.Choose(chips::Variant::Jewel);
  ASSERT_TRUE(WaitUntil([&] { return cleo->chips.BonusGameTotalEarn > 0; }));
  // Read straight after the jewel pays, since the counter goes on growing; the amount credited at
  // the end must still be this one.
  const std::int64_t major = cleo->ticker.MajorCoinsNow;
  EXPECT_GE(major, 51'653'438);
  EXPECT_EQ(cleo->chips.BonusGameTotalEarn, major);
  EXPECT_EQ(cleo->ChipValueTxtSet[1]->text(), "MAJOR");
  ASSERT_TRUE(WaitUntil([&] { return IsShown(cleo->BalanceRefreshGate); }, 600));
  EXPECT_EQ(Credited(), static_cast<double>(major));
}

TEST_F(CleoGameTest, TheCloseEndsTheBonusOnceAndLeavesNothingBehind) {
  Enter(7);
  EmptySpins(8);
  // The cover starts shown so that its hiding by the close can be seen.
  Show(cleo->InBonusGameGate);
  PlayChips(chips::Variant::Collect);
  // The component stays busy after the game has ended, until the close. The second close must not
  // count another finished game.
  EXPECT_TRUE(cleo->Busy());
  cleo->CompleteCLoseBonusFunc();
  cleo->CompleteCLoseBonusFunc();
  EXPECT_FALSE(cleo->Busy());
  EXPECT_FALSE(IsShown(cleo->InBonusGameGate));
  EXPECT_EQ(store.Get(keys::kBonusGameNowLive), 0);
  EXPECT_EQ(Credited(), 0);
  EXPECT_EQ(game->Shared<Ledger>().finished(Played::ChipCollect), 1);
}

TEST_F(CleoGameTest, DoublingSaturatesInsteadOfOverflowing) {
  chips::Board board;
  board.shown.fill(true);
  // Each chip is just over half the limit, so doubling one passes it, and so does the sum of two.
  board.value.fill(chips::kMostCoins / 2 + 1);
  EXPECT_EQ(board.PayAndDouble(0), chips::kMostCoins);
  EXPECT_EQ(board.value[1], chips::kMostCoins);
  EXPECT_EQ(chips::Saturated32(chips::kMostCoins), std::numeric_limits<int>::max());
}

// Eleven plays with wins of 15,000, 0 and 30,000, some pressed before the last one had ended.
TEST_F(CleoGameTest, TheRevealPaysTheSumOfItsPlaysAtThePressAfterTheEleventh) {
  Enter(23);
  store.Set(keys::kCoins, 100'000);
  // The bet is taken from this label's text, so it is set before the bonus starts.
  betText->SetText("5000");
  cleo->COntinueToCleoGameFUnc();
  // A play draws five numbers. With a bet of 5,000 each 3 among them wins three bets, 15,000, so
  // the two 3s of the third play make 30,000; a play of ones wins nothing.
  for (const auto& rows :
       {std::array{3, 1, 1, 1, 1}, std::array{1, 1, 1, 1, 1}, std::array{3, 1, 3, 1, 1}}) {
    random.script.insert(random.script.end(), rows.begin(), rows.end());
  }
  for (int play = 3; play < RevealBonus::kPlays; ++play)
    random.script.insert(random.script.end(), 5, 1);
  for (int press = 0; press < RevealBonus::kPlays; ++press) {
    cleo->CleoGameMainFunc();
    Wait(press % 2 == 0 ? 1 : 7);  // every other play is cut short by the next press
  }
  // After eleven presses nothing is paid yet; the twelfth adds 15,000 + 0 + 30,000 to coins and
  // shown balance at once.
  EXPECT_EQ(store.Get(keys::kCoins), 100'000);
  cleo->CleoGameMainFunc();
  EXPECT_EQ(store.Get(keys::kCoins), 145'000);
  EXPECT_EQ(store.Get(keys::kMainBalance), 145'000);
  Wait(2.1);
  EXPECT_EQ(store.Get(keys::kBonusGameTotalWin), 45'000);
  EXPECT_EQ(store.Get(keys::kCleoBonusGameON), 0);
  cleo->ResultPageCLosePublicFunc();
  EXPECT_FALSE(cleo->Busy());
  EXPECT_EQ(game->Shared<Ledger>().finished(Played::Reveal), 1);
}

// The press after the eleventh play may come while that play is still drawing: it is paid, and
// neither its dressing nor its count's loop stays behind under the result.
TEST_F(CleoGameTest, TheEndingPressClearsTheLastPlaysWinAndItsCount) {
  Enter(23);
  const Ref<QXAudioManager> audio = sceneRoot->AddChild("Audio")->Add<QXAudioManager>();
  const Ref<Object> dressing = cleo->AssetsPassingSet[reveal_object::kWinDressing] =
      sceneRoot->AddChild("Dressing");
  Hide(dressing);
  // The audio manager was added after Enter, so it gets a frame to start.
  Frames(1);
  betText->SetText("1000");
  cleo->COntinueToCleoGameFUnc();
  for (int play = 1; play < RevealBonus::kPlays; ++play)
    random.script.insert(random.script.end(), 5, 1);
  random.script.insert(random.script.end(), {3, 1, 1, 1, 1});
  for (int press = 0; press < RevealBonus::kPlays; ++press) {
    cleo->CleoGameMainFunc();
    // Seven seconds let a play end; the last one gets a single second, so its win is still being
    // shown when the ending press comes.
    Wait(press + 1 < RevealBonus::kPlays ? 7 : 1);
  }
  cleo->CleoGameMainFunc();
  EXPECT_EQ(store.Get(keys::kCoins), kStart + 3'000);
  Wait(1);
  EXPECT_FALSE(IsShown(dressing));
  const Ref<AudioSource> channel = audio->object().Get<AudioSource>();
  // A plain sound may still be on the channel; playing in a loop would mean that the count was
  // left running.
  EXPECT_FALSE(channel->IsPlaying() && channel->loop());
}

}  // namespace
