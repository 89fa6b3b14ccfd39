/*
 * Checks the kit's balance, sound switches and amount texts, mostly on a launched test game. The
 * coins live in the store, which outlasts a relaunch, so calling LaunchKit twice in a test stands
 * for a first and a later run. The kit's setting and the code outside it change the same coins,
 * and the ledger's net is used to see what was added or cut.
 */
#include "core/balance.h"
#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "core/kit/qx_setting.h"
#include "core/ledger.h"
#include "core/number_text.h"
#include "core/startup_writes.h"
#include "support/test_game.h"

namespace QX {
namespace {

class KitTest : public TestGame {
 protected:
  void LaunchKit() {
    Launch([](Ref<Object> root) {
      root->Add<QXSetting>();
      const auto music = root->Add<AudioSource>();
      music->clip = "music";
      root->Add<QXAudioManager>()->AudioSourceBGM = music;
    });
  }
  double Coins() const { return store.Get(keys::kCoins); }
};

TEST_F(KitTest, FirstRunsRaiseTheBalanceOnceAndNeverLowerIt) {
  Launch([](Ref<Object>) {});
  startup::Launch(*game);
  EXPECT_EQ(Coins(), 1'000);
  EXPECT_EQ(store.Get(keys::kChipsWhl), 3);
  balance::PayGrant(*game, 600'000, "first social login");
  startup::LobbyFirstRun(*game);
  store.Set(keys::kTutorialGate, 0);
  startup::Launch(*game);
  // The grant of 600,000 stays on top of the first 1,000, and the tutorial flag set to 0 above is
  // not written again by the second launch.
  EXPECT_EQ(Coins(), 601'000);
  EXPECT_EQ(store.Get(keys::kTutorialGate), 0);

  LaunchKit();
  // The kit raises the balance to 20,000,000 and does not add to it, so the 601,000 is absorbed.
  // The later run does not fill up the 4,500 that was spent.
  EXPECT_EQ(Coins(), 20'000'000);
  QXSetting::Book(*game, -4'500);
  LaunchKit();
  EXPECT_EQ(Coins(), 19'995'500);
}

TEST_F(KitTest, SavingKeepsWhatWasPaidElsewhereAndReportsWhatTheCeilingCutsOff) {
  LaunchKit();
  balance::PayGrant(*game, 500, "gift");
  // 20,000,000 + 500 - 100: booking starts from the stored coins, as an older amount of its own
  // would lose the gift.
  EXPECT_EQ(QXSetting::Book(*game, -100), 20'000'400);

  balance::PayGrant(*game, QXSetting::kMostGold, "gift");
  const double before = game->Shared<Ledger>().net();
  // The second gift lifts the coins to 10,020,000,400. Saving cuts them to the ceiling and takes
  // the 20,000,400 back out of the ledger, so the two still agree.
  QXSetting::Save(*game);
  EXPECT_EQ(Coins(), QXSetting::kMostGold);
  EXPECT_EQ(before - game->Shared<Ledger>().net(), 20'000'400);
  Wait(5);
  EXPECT_EQ(QXSetting::Of(*game).Gold.ToString(), "10,000,000,000");
}

TEST_F(KitTest, TheSwitchesSilenceEffectsAndMusicButNotTheLoops) {
  store.Set(keys::kMusicVolume, 0);
  LaunchKit();
  QXAudioManager::SoundPlay(*game, Clip::Win);
  QXAudioManager::SoundPlayLoper(*game);
  QXAudioManager::SoundStopPLy(*game, Clip::ReelsResting);
  EXPECT_EQ(audio.played, std::vector<std::string>{"kit/count-loop"});

  QXSetting::Of(*game).SoundVolume = QXSetting::kOn;
  QXAudioManager::SoundPlaySPinSet(*game, Clip::ReelsTurning);
  ASSERT_EQ(audio.playing.size(), 1);
  // A single entry also shows that the music is still silent and the count loop is no longer
  // playing.
  EXPECT_EQ(audio.playing.begin()->second, "kit/reels-turning");
}

TEST_F(KitTest, ADelayedEffectWaitsOnlyForADelayItCanMeasure) {
  LaunchKit();
  QXAudioManager& manager = *game->Instance<QXAudioManager>();
  // Forgets what the launch itself played.
  audio.played.clear();
  manager.SoundPlayCoroutine(Clip::Win, 0.0001f);
  // No frame has run since the call, so a delay this small must play the effect within it.
  EXPECT_EQ(audio.played, std::vector<std::string>{"kit/win"});
  manager.SoundPlayCoroutine(Clip::Lose, 0.5f);
  Wait(0.4);
  EXPECT_EQ(audio.played.size(), 1);
  Wait(0.2);
  EXPECT_EQ(audio.played.back(), "kit/lose");
}

// Amounts are rounded, 999.5 to 1,000, and a value that rounds to zero loses its sign. Times are
// split into units: 90,000 s is 86,400 + 3,600, one day and one hour.
TEST(NumberTextTest, WritesAndReadsAmounts) {
  const std::pair<std::string, std::string> cases[]{
      {AmountText(999.5), "1,000"},
      {AmountText(-1234567), "-1,234,567"},
      {AmountText(-0.2), "0"},
      {AmountText(4500, 1), "4,500.0"},
      {PlainText(0.1 * 9), "0.9"},
      {PlainText(342'600'000), "342600000"},
      {ExactAmountText(5'600'000), "5,600,000"},
      {ExactAmountText(0.25 * 3), "0.75"},
      {ExactAmountText(1234.5), "1,234.5"},
      {QXNumber{IncType::TIME, "n0", 0, 1e6, 61}.ToString(), "1M 1S"},
      {QXNumber{IncType::TIME, "n0", 0, 1e6, 90'000}.ToString(), "1D 1H"}};
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);

  EXPECT_EQ(ParseInt(" +12\n"), 12);
  EXPECT_EQ(ParseNumber("1,234.5"), 1234.5);
  // Text that is not wholly an int in range gives no value instead of a cut one: 0.9 does not
  // become 0, and 99999999999 is too large. SaturatedInt clamps to the largest int instead.
  for (const char* bad : {"", " ", "12a", "0.9", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  EXPECT_FALSE(ParseNumber("nan"));
  EXPECT_EQ(SaturatedInt(1e12), 2'147'483'647);
}

}  // namespace
}  // namespace QX
