/*
 * Plays the double-up card game from a win of 1,000 and follows the money. A right colour doubles
 * the win and a right suit makes it four times as large. The settled callback gives the change
 * against the win at stake, which SetUp books as the machine would, while the extra is paid apart
 * from it. Guesses read the hidden card, so no test depends on luck.
 */
#include "scenes/dialogs/dialog_game.h"
#include "slot/double_up/ui_double_game.h"

using QX::UIDoubleGame;

class DoubleUp : public DialogGame {
 protected:
  void SetUp() override {
    Enter();
    cards = dialogs.cards;
    cards->DoubleGameEndCallback.Add(Listener(cards, [this](double delta) {
      settled.push_back(delta);
      QX::QXSetting::Book(*game, delta);
    }));
    UIDoubleGame::Show(*game, 1000);
    Wait(0.5);
  }
  void GuessColor(bool rightly) {
    // Pressing "Red" is right for a red card and wrong for a black one: with a black card and
    // rightly false, both sides are false, so "Red" is pressed and the guess fails.
    Press(QX::UICard::isRedColor(cards->CardCenter->Symbol) == rightly ? "Red" : "Black");
  }
  void GuessSuit() { Press("Suit" + std::to_string(static_cast<int>(cards->CardCenter->Symbol))); }

  Ref<UIDoubleGame> cards;
  std::vector<double> settled;
};

TEST_F(DoubleUp, TakingPaysTheMultipliedWinAndTheExtraOnce) {
  EXPECT_TRUE(QX::SpinsHeld(*game));
  EXPECT_FALSE(IsShown(cards->TakeButtonPass));
  // Noted before the guess, because the cards then move on: the guessed one to the right, the
  // deck's to the centre.
  const int guessed = cards->CardCenter->GetIndexof52(), next = cards->CardDeck->GetIndexof52();
  GuessColor(true);
  // A take during the reveal has no effect; otherwise the game would settle here and the suit
  // guess could not raise the win.
  cards->OnButtonTake();  // while the pick resolves
  Wait(0.7);
  EXPECT_TRUE(cards->CardCenter->FrontSide);
  Wait(1);
  EXPECT_EQ(cards->CardsRight.back()->GetIndexof52(), guessed);
  EXPECT_EQ(cards->CardCenter->GetIndexof52(), next);
  EXPECT_FALSE(cards->CardCenter->FrontSide);
  GuessSuit();
  Wait(2);
  EXPECT_EQ(cards->Title->text(), "Win <color=yellow>8,000.0</color> Credits");
  Press("Take");
  cards->OnButtonTake();
  cards->OnButtonDouble(UIDoubleGame::kRed);
  Wait(1);
  // 1,000 doubles to 2,000 and then grows to 8,000. The first 1,000 counts as already in the
  // balance, so 7,000 is settled, and the extra of 2,000 brings the gain to 9,000.
  EXPECT_EQ(settled, std::vector<double>{7000});
  EXPECT_EQ(store.Get(keys::kGambleBalance), 2000);
  EXPECT_EQ(Gained(), 9000);
  EXPECT_EQ(Reported(), 9000);
  EXPECT_TRUE(IsShown(cards->ResultWindowPack));
  EXPECT_FALSE(QX::SpinsHeld(*game));
}

TEST_F(DoubleUp, ALossCostsTheWinAndTheNextGameStartsAfresh) {
  GuessColor(true);
  Wait(2);
  GuessColor(false);
  // Taking after a wrong guess, before its result is shown, does not save the win.
  cards->OnButtonTake();
  Wait(2.5);
  EXPECT_EQ(Gained(), -1000);
  Press("Continue");
  EXPECT_FALSE(IsShown(cards->LoseResultWindowPack));
  UIDoubleGame::Show(*game, 40);
  Wait(0.5);
  Press("Take");
  Wait(1);
  EXPECT_EQ(settled, (std::vector<double>{-1000, 0}));
  // The second game is taken without a guess, so it settles 0 and pays an extra of 250: -1,000 + 0
  // + 250.
  EXPECT_EQ(Gained(), -750);
}

TEST_F(DoubleUp, TheTenthRightGuessEndsTheGame) {
  for (int pick = 0; pick < 10; ++pick) {
    GuessSuit();
    Wait(2);
  }
  EXPECT_EQ(store.Get(keys::kGambleBalance), 262'144'000);
  // Ten right suits multiply by 4 to the tenth, 1,048,576. The 1,000 at stake is taken off once,
  // and the extra is a quarter of the final win.
  EXPECT_EQ(Gained(), 1000 * (1'048'576.0 - 1) + 262'144'000);
  EXPECT_EQ(QX::uiState(*game), 0);
  EXPECT_FALSE(IsShown(cards->FlyingcoinsSet));
}

// Next to the kit's ceiling the window says what reached the balance, not what was won.
TEST_F(DoubleUp, AtTheCeilingTheWindowSaysWhatWasPaid) {
  store.Set(keys::kCoins, QX::QXSetting::kMostGold - 1'000'000);
  for (int pick = 0; pick < 10; ++pick) {
    GuessSuit();
    Wait(2);
  }
  EXPECT_EQ(store.Get(keys::kCoins), QX::QXSetting::kMostGold);
  // There was room for 1,000,000, so the window shows that plus the 1,000 at stake; nothing is
  // left for the extra, which reads 0.
  EXPECT_EQ(cards->keptText->text(), "1,001,000") << "the win brought in and what fitted above it";
  EXPECT_EQ(cards->WinTextPass->text(), "0");
}

// A game cut off by a kill or a close is paid at the next launch what taking it would have paid:
// the gain and the extra, and once the gain is paid, the extra that its window would have paid.
TEST_F(DoubleUp, WhatTakingWouldPayIsOwedUntilItIsPaid) {
  EXPECT_EQ(store.Get(keys::kDoubleUpOwed), 0) << "nothing is won before a right guess";
  GuessColor(true);
  // The win is now 2,000: a gain of 1,000 over the stake, and an extra of 500.
  EXPECT_EQ(store.Get(keys::kDoubleUpOwed), 1000 + 500);
  Wait(2);
  cards->OnButtonTake();
  // The gain is booked at once and leaves the debt in the same step, so only the extra is still
  // owed until the window pays it.
  EXPECT_EQ(Gained(), 1000);
  EXPECT_EQ(store.Get(keys::kDoubleUpOwed), 500);
  Wait(1);
  EXPECT_EQ(Gained(), 1500);
  EXPECT_EQ(store.Get(keys::kDoubleUpOwed), 0);
}
