/*
 * Drives a whole slot machine scene with presses and timed waits, then checks the stored coins,
 * the labels, the pop-ups and the sounds. A test launches the scene first, through Enter in all
 * but the gift test, and queues forced outcomes on the reel rig before the press that uses them
 * up. Waiting on InSpin ends when the reels stop, while the win may still be counting on screen;
 * waiting on Busy outlasts the count and any free spins. The store outlives the game, so a test
 * can still read the balance after the game is gone.
 */
#include "scenes/machine/machine_scene.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/balance.h"
#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "core/kit/qx_setting.h"
#include "core/ledger.h"
#include "core/number_text.h"
#include "engine/draw/stage.h"
#include "engine/widgets/popup.h"
#include "slot/dialogs/uisg_message.h"
#include "slot/dialogs/uisg_splash.h"
#include "slot/reels/reel_rig.h"
#include "support/test_game.h"

namespace {

using namespace QX;

constexpr double kBet = 4'500, kStart = 1'000'000;

// Machine "7" as the player meets it.
class MachineTest : public TestGame {
 protected:
  // The store is filled before Launch, so the scene opens on these values. Other keys are left
  // alone, which lets a test set a level beforehand and find it in force.
  void Enter(double coins = kStart) {
    store.Set(keys::kDbStarter, 0.0);  // as after the start-up road, which writes the first run
    store.Set(keys::kCoins, coins);
    store.Set(keys::kGrabCoinsGate, 1);  // the free-coins gift was taken, so it covers nothing
    store.Set(keys::kMusicVolume, QXSetting::kOn);
    store.Set(keys::kSoundVolume, QXSetting::kOn);
    scenes::AddMachines(catalog);
    Launch(catalog.builders.at("7"));
    Wait(1.5);
    scene = game->Instance<SceneSlotGame>();
    slot = scene->Slot;
    rig = game->scenes().Find<ReelRig>();
    hud = game->scenes().Find<GateAdGame>();
  }
  void PressSpin() { Tap(scenes::place::kSpin); }
  void AwaitReels() {
    ASSERT_TRUE(WaitUntil([&] { return !slot->InSpin; }));
  }
  void AwaitRest() {
    ASSERT_TRUE(WaitUntil([&] { return !slot->Busy(); }, 300));
    Wait(3);
  }
  // Down and Up are posted apart so that game time passes between them; the two frames at the end
  // let the release take effect.
  void HoldSpin(double seconds) {
    game->Post({InputEvent::Kind::Down, scenes::place::kSpin});
    Wait(seconds);
    game->Post({InputEvent::Kind::Up, scenes::place::kSpin});
    Frames(2);
  }
  // The balance lives under two keys and in one label, and the three must agree. The label counts
  // towards its value, so call this only when the scene is at rest.
  void ExpectBalance(double coins) {
    EXPECT_EQ(store.Get(keys::kCoins), coins);
    EXPECT_EQ(store.Get(keys::kMainBalance), coins);
    EXPECT_EQ(hud->TotalWinBalance->text(), AmountText(coins));
  }
  int spins() { return game->Shared<Ledger>().spins(); }

  // Enter fills these four. The gift test launches by itself and sets only hud and slot, so scene
  // and rig are null there.
  Ref<SceneSlotGame> scene;
  Ref<SlotGame> slot;
  Ref<ReelRig> rig;
  Ref<GateAdGame> hud;
};

// The press leaves 1,000,000 + 7 - 4,500 = 995,507. The 100 arrives between charge and win, so a
// win added to a balance remembered from the press would lose it.
TEST_F(MachineTest, ASpinIsChargedAtOnceAndPaymentsMadeMeanwhileSurvive) {
  Enter();
  balance::PayGrant(*game, 7, "before, with no refresh");
  rig->ForceLineWin();
  PressSpin();
  EXPECT_EQ(store.Get(keys::kCoins), kStart + 7 - kBet);
  balance::PayGrant(*game, 100, "while the reels turn");
  AwaitRest();
  const double win = slot->gameResult.SpinWin;
  ASSERT_GT(win, 0);
  ExpectBalance(kStart + 107 - kBet + win);
  EXPECT_EQ(hud->WinAmountBetonBoard->text(), AmountText(win));
  EXPECT_TRUE(IsShown(scene->btnDouble));
}

TEST_F(MachineTest, QuittingInTheMiddleOfTheCountLeavesTheTrueBalance) {
  Enter();
  rig->ForceLineWin();
  PressSpin();
  AwaitReels();
  Frames(5);
  // The win is in the store as soon as the reels stop; only the display is still counting when the
  // game is destroyed.
  const double coins = kStart - kBet + slot->gameResult.SpinWin;
  game.reset();
  EXPECT_EQ(store.Get(keys::kCoins), coins);
  EXPECT_EQ(store.Get(keys::kMainBalance), coins);
}

// Enter would wait 1.5 seconds; this looks after 0.3, while the gift is still up. 1,000 coins and
// a gift of 19,999,000 make 20,000,000.
TEST_F(MachineTest, TheFirstMachineCountsItsTopUpInAsAGiftAndLaterVisitsOpenOnTheBalance) {
  store.Set(keys::kDbStarter, 0.0);
  store.Set(keys::kCoins, 1'000.0);
  store.Set(keys::kGrabCoinsGate, 1);
  scenes::AddMachines(catalog);
  Launch(catalog.builders.at("7"));
  Wait(0.3);
  hud = game->scenes().Find<GateAdGame>();
  slot = game->Instance<SceneSlotGame>()->Slot;
  const auto gift = [&] { return game->scenes().FindByName("FirstMachineGift"); };
  ASSERT_TRUE(gift());
  EXPECT_EQ(gift()->Child("Amount/Text")->Get<Text>()->text(), "+19,999,000");
  EXPECT_EQ(store.Get(keys::kCoins), QXSetting::kFirstRunGold);
  // A label that is no number falls back to the limit itself, so the strict comparison fails for
  // it too.
  EXPECT_LT(ParseNumber(hud->TotalWinBalance->text()).value_or(QXSetting::kFirstRunGold),
            QXSetting::kFirstRunGold)
      << "the top-up is there before the player has seen it arrive";
  PressSpin();
  Frames(2);
  EXPECT_FALSE(gift()) << "it stays over the reels as they turn";
  AwaitRest();
  const double coins = store.Get(keys::kCoins);
  ExpectBalance(coins);

  game->scenes().Load("7");
  Frames(3);
  // Loading the machine again builds a new scene, so the old hud no longer shows the balance.
  hud = game->scenes().Find<GateAdGame>();
  EXPECT_FALSE(gift());
  ExpectBalance(coins);
}

// The one paid spin takes the last 4,500, so the final balance is winnings alone. Outcomes are
// used in order: the paid spin wins the series, two free spins win, and the losses keep the rest
// from adding anything.
TEST_F(MachineTest, FreeSpinsPlayThemselvesOnTheLastCoinsAndEachWinCountsOnce) {
  Enter(kBet);
  scene->record.bonusRewardCount = 2;
  rig->ForceFreeSpins();
  rig->ForceLineWin();
  rig->ForceLineWin();
  for (int spin = 0; spin < 50; ++spin) rig->ForceLoss();
  PressSpin();
  AwaitRest();
  const double total = slot->gameResult.GameWin;
  EXPECT_EQ(spins(), 1 + slot->gameResult.FreeSpinTotalCount);
  EXPECT_EQ(store.Get(keys::kLeaderbordmainValue), total / 2);
  ExpectBalance(2 * total);
  EXPECT_FALSE(IsShown(scene->board.FreeSpinBackground));
  EXPECT_TRUE(scene->btnSpin->interactable);
}

TEST_F(MachineTest, FreeSpinsKeepTheBetAndLinesOfTheSpinThatWonThem) {
  Enter();
  rig->ForceFreeSpins();
  for (int spin = 0; spin < 50; ++spin) rig->ForceLoss();
  PressSpin();
  // Between two free spins, with the series' splash gone.
  ASSERT_TRUE(WaitUntil([&] {
    return slot->gameResult.InFreeSpin() && slot->gameResult.FreeSpinCount >= 2 &&
           !scene->ReelsCovered();
  }));
  const double bet = slot->TotalBet;
  for (const auto press : {&SceneSlotGame::OnButtonBet, &SceneSlotGame::OnButtonBetMInse,
                           &SceneSlotGame::OnButtonLines, &SceneSlotGame::OnButtonLinesDecs}) {
    (*scene.*press)();
    EXPECT_EQ(slot->TotalBet, bet);
  }
  AwaitRest();
  // The same button works again once the series is over, which shows that the bet was held above
  // and the button was not simply dead.
  scene->OnButtonBet();
  EXPECT_NE(slot->TotalBet, bet);
}

// The whole scene, not the reels alone: symbols, lights and labels are made before the first spin.
TEST_F(MachineTest, NothingIsCreatedWhileTheReelsTurn) {
  Enter();
  // The sets hold addresses in sorted order, as the includes check below requires. That check lets
  // objects disappear but fails on one that was not in the first set.
  const auto everything = [&] {
    std::set<const Object*> found;
    const std::function<void(const Object&)> visit = [&](const Object& object) {
      found.insert(&object);
      for (const auto& child : object.children()) visit(*child);
    };
    visit(game->scenes().world());
    return found;
  };
  for (int spin = 0; spin < 3; ++spin) {
    PressSpin();
    Frames(1);
    ASSERT_TRUE(slot->InSpin);
    const std::set<const Object*> before = everything();
    // The limit of 600 frames ends the loop even if the reels never stop.
    for (int frame = 0; slot->InSpin && frame < 600; ++frame) {
      Frames(1);
      ASSERT_TRUE(std::ranges::includes(before, everything())) << "at frame " << frame;
    }
    AwaitRest();
  }
}

// One coin short of the bet. With the gate shown the press does not even open the panel; with it
// hidden the panel opens, yet no spin, level progress or coin is used.
TEST_F(MachineTest, APressThatStartsNoSpinUsesNothingUp) {
  Enter(kBet - 1);
  Show(scene->InBonusGameGate);
  PressSpin();
  EXPECT_FALSE(IsShown(scene->MoreCoinsNeedPanel));
  Hide(scene->InBonusGameGate);
  PressSpin();
  EXPECT_TRUE(IsShown(scene->MoreCoinsNeedPanel));
  EXPECT_FALSE(IsShown(scene->StopSpinButton));
  EXPECT_EQ(spins(), 0);
  EXPECT_EQ(store.Get(keys::kLevelUpBarValue), 0);
  ExpectBalance(kBet - 1);
  scene->CloseNeedMoreCOinsPanel();
  EXPECT_TRUE(scene->btnSpin->interactable);
}

TEST_F(MachineTest, TheLowBalancePanelWaitsForTheMessageThatCameWithIt) {
  Enter(kBet - 1);
  PressSpin();
  Wait(0.5);
  const Ref<Popup> panel = scene->MoreCoinsNeedPanel->Get<Popup>();
  ASSERT_TRUE(IsShown(scene->MoreCoinsNeedPanel));
  // The panel is already shown as an object but held back from the screen until the message above
  // it is dismissed.
  EXPECT_FALSE(panel->onScreen()) << "two pop-ups at once";
  ASSERT_TRUE(game->stage().TopPopup());
  EXPECT_TRUE(game->stage().TopPopup()->object().Get<UISGMessage>());
  game->Instance<UISGMessage>()->OnButtonOk();
  Wait(0.5);
  EXPECT_EQ(game->stage().TopPopup(), panel);
}

TEST_F(MachineTest, OnlyAPressHeldForASecondStartsAutoSpin) {
  Enter();
  int own = 0;
  scene->ownSpinAccepted.Add(Listener(scene, [&own] { ++own; }));
  for (int spin = 0; spin < 20; ++spin) rig->ForceLoss();
  HoldSpin(0.9);
  // This carries the time since the press to 1.5 seconds, past the one-second mark, so a hold
  // timer that outlived the release would start auto spin here.
  Wait(0.6);
  Tap({0, 600});  // while the reels stop
  AwaitRest();
  EXPECT_EQ(spins(), 1);
  HoldSpin(1.1);
  EXPECT_TRUE(WaitUntil([&] { return spins() == 4; }));
  // Of the four spins only the first came from a press of the player's own; all four add 100 to
  // the level bar.
  EXPECT_EQ(own, 1);
  EXPECT_EQ(store.Get(keys::kLevelUpBarValue), 400);
}

TEST_F(MachineTest, TheCelebrationEndsOnTheExactAmountAtTheStageThatItEarned) {
  Enter();
  slot->TotalBet = 25;
  const auto& parts = scene->WInCommenPackAnimSet;
  // At a bet of 25 these wins are 3.96, 4.8 and 5 times the bet: no banner, the mega stage and the
  // epic stage.
  for (const double win : {99.0, 120.0, 125.0}) {
    scene->celebration.Reset();
    scene->celebration.OnWin(win, 0);
    Wait(1.5);
    EXPECT_EQ(IsShown(parts[win_anim::kBanner]), win >= 100);
    EXPECT_EQ(IsShown(parts[win_anim::kMega]), win == 120);
    EXPECT_EQ(IsShown(parts[win_anim::kEpic]), win == 125);
    EXPECT_EQ(scene->celebration.GlobalWintext->text(), win >= 100 ? AmountText(win) : "");
    Wait(3);
    EXPECT_FALSE(IsShown(parts[win_anim::kBanner]));
  }
}

TEST_F(MachineTest, AFiveOfAKindSplashHasItsTurnBeforeTheBannerCountsTheWin) {
  Enter();
  const auto& parts = scene->WInCommenPackAnimSet;
  rig->ForceFiveInRow();
  PressSpin();
  ASSERT_TRUE(WaitUntil([&] { return UISGSplash::Covers(*game); }));
  for (; UISGSplash::Covers(*game); Frames(1)) {
    ASSERT_FALSE(IsShown(parts[win_anim::kBanner]));
    ASSERT_EQ(scene->celebration.GlobalWintext->text(), "");
  }
  // The banner must follow the splash within a tenth of a second, so the wait for its turn leaves
  // no visible gap.
  EXPECT_TRUE(WaitUntil([&] { return IsShown(parts[win_anim::kBanner]); }, 0.1));
  EXPECT_TRUE(WaitUntil([&] { return IsShown(parts[win_anim::kEpic]); }, 1));
  EXPECT_FALSE(UISGSplash::Covers(*game));
}

TEST_F(MachineTest, ASplashThatFallsDueUnderTheBannerWaitsForItToGo) {
  Enter();
  slot->TotalBet = 25;
  scene->celebration.OnWin(150, 0);
  ASSERT_TRUE(WaitUntil([&] { return scene->celebration.Showing(); }));
  scene->OnSplashShow(static_cast<int>(SplashType::FiveInRow));
  // The loop ends on the first frame without the banner, and the splash must cover the scene in
  // that same frame.
  for (; scene->celebration.Showing(); Frames(1)) ASSERT_FALSE(UISGSplash::IsOpen(*game));
  EXPECT_TRUE(UISGSplash::Covers(*game));
}

TEST_F(MachineTest, ASpinCutsALongCelebrationShortAndTheMusicReturns) {
  Enter();
  const auto plays = [&](std::string_view clip) {
    return std::ranges::any_of(audio.playing, [&](auto& voice) { return voice.second == clip; });
  };
  // At 20,000 times the bet, this win is still being counted after two seconds, so the press meets
  // a celebration in full swing.
  scene->celebration.OnWin(90'000'000, 0);
  Wait(2);
  EXPECT_FALSE(plays("music/machine-7"));
  PressSpin();
  EXPECT_TRUE(slot->InSpin);
  EXPECT_FALSE(IsShown(scene->WInCommenPackAnimSet[win_anim::kBanner]));
  EXPECT_FALSE(plays("kit/count-loop"));
  EXPECT_TRUE(plays("music/machine-7"));
}

TEST_F(MachineTest, TheBonusMusicLeavesTheVictoryRollToTheEffectsThatPlayIt) {
  Enter();
  scene->classic.PlayMusic();
  EXPECT_TRUE(std::ranges::any_of(audio.playing,
                                  [](auto& voice) { return voice.second == "music/bonus-chips"; }));
  audio.played.clear();
  QXAudioManager::SoundPlay(*game, Clip::BonusLoop);
  // Comparing the whole log, cleared just before, also proves that no second clip was started
  // along with the effect.
  EXPECT_EQ(audio.played, std::vector<std::string>{"kit/bonus-loop"});
}

TEST_F(MachineTest, TheJackpotTierFollowsTheTotalBet) {
  Enter();
  EXPECT_EQ(store.Get(keys::kGrandWInP), 890'500);
  // This step raises the bet: even after the lines go down it stands at 2,240,000. The grand prize
  // is read with no frame between, so the tier must change within the call.
  scene->OnButtonBetMInse();
  EXPECT_EQ(store.Get(keys::kGrandWInP), 342'600'000);
  scene->OnButtonLinesDecs();  // a bet of no tier
  Frames(1);
  EXPECT_EQ(store.Get(keys::kMinorWinP), 5'350'000);
  EXPECT_EQ(hud->TotalBetonBoard->text(), "2,240,000");
}

// At the 100 a step seen in the auto-spin test, 4,800 goes to 4,900 and then 5,000, where level 3
// becomes 4. The bar starts over at 100, not at zero.
TEST_F(MachineTest, TheStepThatFillsTheBarRaisesTheLevel) {
  store.Set(keys::kLevel, 3);
  store.Set(keys::kLevelUpBarValue, 4'800);
  Enter();
  const auto bar = game->scenes().Find<winFilter>();
  bar->LevelUpProgressFUnc();
  EXPECT_FALSE(IsShown(bar->levelUpPanel));
  bar->LevelUpProgressFUnc();
  EXPECT_TRUE(IsShown(bar->levelUpPanel));
  Wait(5);
  EXPECT_EQ(hud->LevelNumberNow->text(), "4");
  EXPECT_EQ(store.Get(keys::kLevelUpBarValue), 100);
  EXPECT_FALSE(IsShown(bar->levelUpPanel));
}

}  // namespace
