/*
 * Drives the message box, options, shop, pay table, splash and the road from the intro to a
 * machine, mostly by taps and the back key. The waits between steps let a dialog open, close or
 * time out. Several tests end on uiState being 0, which shows that no dialog is still marked as
 * open.
 */
#include <algorithm>

#include "scenes/dialogs/dialog_game.h"
#include "scenes/dialogs/kit_scenes.h"
#include "slot/dialogs/uisg_message.h"
#include "slot/dialogs/uisg_option.h"
#include "slot/dialogs/uisg_pay_table.h"
#include "slot/dialogs/uisg_shop.h"
#include "slot/dialogs/uisg_splash.h"

using namespace QX;
using KitDialogs = DialogGame;

TEST_F(KitDialogs, TheMessageBoxAnswersOnceAndNotToTheBackKey) {
  Enter();
  std::vector<int> answers;
  const auto ask = [&] { UISGMessage::AskToQuit(*game, [&](int a) { answers.push_back(a); }); };
  for (const char* button : {"Ok", "Cancel", "Close"}) {
    Wait(0.05);  // the last one is still closing
    ask();
    Wait(0.5);
    Press(button);
    // Calls the handler directly while the box is closing from the tap; a second answer would show
    // up as an extra entry in the list.
    game->Instance<UISGMessage>()->OnButtonOk();
  }
  ask();
  Wait(0.5);
  Back();
  Wait(0.2);
  // Ok answers 0, Cancel 1 and Close -1. The fourth box, closed with the back key, adds nothing.
  EXPECT_EQ(answers, (std::vector{0, 1, -1}));
  EXPECT_EQ(uiState(*game), 0);
}

TEST_F(KitDialogs, OptionsStoreTheSwitchesAndLeaveNoDialogMarkedOpen) {
  Enter();
  UISGOption::Show(*game);
  Wait(0.5);
  Tap(game->Instance<UISGOption>()->uiMusicToggle->object().CanvasPosition());
  EXPECT_EQ(store.Get(keys::kMusicVolume), 0);
  EXPECT_EQ(store.Get(keys::kSoundVolume), 100);
  Press("Menu");
  EXPECT_EQ(game->scenes().current(), "Lobby");
  EXPECT_EQ(uiState(*game), 0);
}

TEST_F(KitDialogs, TheShopPaysTheChosenPackEvenAfterASplashClosedBehindIt) {
  Enter();
  UISGShop::Show(*game);
  UISGSplash::Show(*game, static_cast<int>(SplashType::FiveInRow));
  // Long enough for the splash to time out while the shop stays open behind it.
  Wait(2);
  Press("Buy");
  // No pack is chosen yet, so Buy neither pays nor closes the shop.
  EXPECT_TRUE(UISGShop::IsOpen(*game));
  Press("Pack0");
  // Drops the sounds so far, so that the count covers the change from Pack0 to Pack5 alone, where
  // one pack goes on and another off.
  audio.played.clear();
  Press("Pack5");  // which switches the first pack off
  EXPECT_EQ(std::ranges::count(audio.played, "kit/dialog-button"), 1) << "a choice clicks once";
  Press("Buy");
  EXPECT_EQ(Gained(), 1530);
  EXPECT_EQ(Reported(), 1530);
  EXPECT_TRUE(IsShown(gate));
  EXPECT_EQ(uiState(*game), 0);
}

TEST_F(KitDialogs, ThePayTableListsPayingSymbolsAndLinesOnce) {
  Enter();
  // The second showing would double the rows if the table added to its lists instead of keeping
  // them.
  for (int showing = 0; showing < 2; ++showing) {
    UISGPayTable::Show(*game, slot);
    Wait(0.5);
    Back();
  }
  const Object& symbols = *game->Instance<UISGPayTable>()->rtSymbolScrollContent;
  // Seven paying symbols at 125 each make the content 875 high.
  EXPECT_EQ(symbols.size, (Vec2{450, 7 * 125}));
  EXPECT_EQ(symbols.Child("Symbol5/Text2")->Get<Text>()->text(), "2 = 2");
  // A symbol that pays nothing for two of a kind gets an empty text there, where Symbol5 has "2 =
  // 2".
  EXPECT_EQ(symbols.Child("Symbol6/Text2")->Get<Text>()->text(), "");
  EXPECT_EQ(symbols.Child("Symbol6/Text5")->Get<Text>()->text(), "5 = 100");
  const Object& lines = *game->Instance<UISGPayTable>()->rtLineScrollContent;
  EXPECT_EQ(lines.children().size(), 5u);
  EXPECT_EQ(lines.Child("Symbol0/Left/Row1/Image4")->Get<Image>()->color, slot->Lines[0].color);
  // Lines sit in pairs, a left and a right half to a row; the last row has no line for its right
  // half.
  EXPECT_FALSE(lines.Child("Symbol8/Right")->shown());
}

TEST_F(KitDialogs, ASplashTimesOutAndIsBareInTheAnimalBonus) {
  Enter();
  const Ref<UISGSplash> splash = dialogs.splash;
  std::vector<int> hidden;
  splash->SplashHideCallback.Add(Listener(splash, [&](int type) { hidden.push_back(type); }));
  slot->gameResult.FreeSpinTotalWins = 4500;
  UISGSplash::Show(*game, static_cast<int>(SplashType::FreeSpinEnd));
  Wait(1.5);
  EXPECT_EQ(splash->Wintxt->text(), "<color=white>4500</color>");
  // At 1.5 seconds the splash is still up; the short wait that follows takes it past its time.
  EXPECT_TRUE(hidden.empty());
  Wait(0.2);
  store.Set(keys::kAnimalBonusGate, 1);
  UISGSplash::Show(*game, static_cast<int>(SplashType::FreeSpin));
  EXPECT_TRUE(std::ranges::none_of(splash->passingFiveOfkindanims, IsShown));
  // The bare splash writes no text, so the 4500 of the splash before it is still there.
  EXPECT_EQ(splash->Wintxt->text(), "<color=white>4500</color>");
  Wait(2);
  // A big win still clears what an earlier splash wrote.
  UISGSplash::Show(*game, static_cast<int>(SplashType::BigWin));
  EXPECT_EQ(splash->Wintxt->text(), "");
  EXPECT_EQ(splash->Info->text(), "<color=white></color>");
  EXPECT_TRUE(std::ranges::none_of(splash->passingFiveOfkindanims, IsShown));
  Wait(2);
  // One callback for each splash, in the order shown: FreeSpinEnd, FreeSpin, BigWin.
  EXPECT_EQ(hidden, (std::vector{4, 3, 1}));
}

TEST_F(KitDialogs, TheIntroLeadsThroughTheLobbyToTheClassicMachine) {
  // Replaces the empty lobby of the fixture, and has to do so before Launch, as Enter is not used
  // here.
  catalog.builders["Lobby"] = scenes::BuildKitLobby;
  catalog.builders["SlotGame"] = [](const Ref<Object>&) {};
  // Both start values differ from those expected at the end, so the last checks prove that
  // choosing the machine writes both keys.
  store.Set(keys::kJackpotMachnId, 18);
  store.Set(keys::kGameThemeID, 4);
  Launch(scenes::BuildIntro);
  Wait(3.2);
  // Brings up the question whether to quit, which Cancel then closes with the game still running.
  Back();
  Wait(0.5);
  Press("Cancel");
  Wait(0.5);
  EXPECT_FALSE(device.quit);
  Press("SlotGame");
  EXPECT_EQ(game->scenes().current(), "SlotGame");
  EXPECT_EQ(store.Get(keys::kJackpotMachnId), 4);
  EXPECT_EQ(store.Get(keys::kGameThemeID), 1);
}
