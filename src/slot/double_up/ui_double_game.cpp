/*
 * Runs a gamble from the staked win to its payout. Begin deals the table and enables the buttons;
 * a pick then goes through ShowResult, which either plays "Move", whose end brings the next card
 * and enables them again, or settles and lets HideDelay close the dialog. Taking the win settles
 * at once, and Hide credits the extra when the closing animation ends. InputEnabled lets a single
 * pick or take through at a time.
 */
#include "slot/double_up/ui_double_game.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "core/balance.h"
#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "core/kit/qx_setting.h"
#include "core/ledger.h"
#include "core/number_text.h"

namespace QX {
namespace {

constexpr int kForColor = 2, kForSuit = 4;

}  // namespace

// A call while a game is open is ignored, so it cannot replace the stake in play.
void UIDoubleGame::Show(Game& game, double coin) {
  if (!IsOpen(game)) game.Instance<UIDoubleGame>()->Begin(coin);
}

void UIDoubleGame::Begin(double coin) {
  Present();
  CoinStart = CoinWins = coin;
  round_ = game().Shared<Ledger>().Begin(Earning::Kind::Run);
  WinAmount = 0;
  WinAmountTwo = kExtraBase;
  Shuffle();
  for (const Ref<UICard>& card : CardsRight) Deal(*card);
  Deal(*CardCenter);
  Deal(*CardDeck);
  UpdateText();
  ResetPickTexts();
  SetText(DoubleWinText, "");
  animator->Play("Show");
  // Nothing is owed before the first right pick, and a debt stored earlier must not outlive the
  // new game's start.
  Owe(0);
  AwaitPick();
}

// A game cut off by a kill or a close pays at the next launch what taking it would have paid.
void UIDoubleGame::Owe(double coins) const { store().Set(keys::kDoubleUpOwed, coins); }

void UIDoubleGame::Shuffle() {
  std::iota(Deck.begin(), Deck.end(), 0);
  random().Shuffle(Deck);
  CardIndexInDeck = 0;
}

void UIDoubleGame::AwaitPick() {
  CardDeck->SetSide(false);
  CardCenter->SetSide(false);
  InputEnable(true);
}

void UIDoubleGame::InputEnable(bool bEnable) {
  InputEnabled = bEnable;
  for (const Ref<Button>& button : Buttons) button->interactable = bEnable;
}

void UIDoubleGame::OnFrame() {
  if (!InputEnabled) return;
  // A triangle wave with a period of 1: at time 0.25 it is 0.5 and grey 0.625; at 0.5 it peaks at
  // 1 and grey is 0.75.
  const auto wave = static_cast<float>(1 - std::abs(2 * std::fmod(game().time(), 1) - 1));
  const float grey = 0.5f + 0.25f * wave;
  DoubleBackground->color = QuadBackground->color = {grey, grey, grey, 1};
}

void UIDoubleGame::OnButtonDouble(int value) {
  ShowResult((value == kRed) == UICard::isRedColor(CardCenter->Symbol), kForColor);
}

void UIDoubleGame::OnButtonQuad(int value) {
  ShowResult(CardCenter->Symbol == static_cast<CardType>(value), kForSuit);
}

void UIDoubleGame::ShowResult(bool bSuccess, int fMultiply) {
  if (!InputEnabled) return;
  ::Show(TakeButtonPass);
  Click();
  InputEnable(false);
  CardCenter->Flip();
  // A wrong pick leaves 0, so Settle reports minus CoinStart, the whole stake.
  CoinWins *= bSuccess ? fMultiply : 0;
  UpdateText();
  if (bSuccess) {
    QXAudioManager::SoundPlay(game(), Clip::Chime);
    WinAmountTwo *= fMultiply;
    ResetPickTexts();
    SetText(fMultiply == kForColor ? DoubleText : QuadText, std::to_string(WinAmountTwo));
    SetText(DoubleWinText, std::to_string(++WinAmount));
    // The stake is left out of the debt. After two right colours on 100, CoinWins is 400 and the
    // extra 1000, so 400 - 100 + 1000 = 1300 is owed.
    Owe(CoinWins - CoinStart + WinAmountTwo);
  }
  if (bSuccess && WinAmount < SelectCountMax) {
    animator->Play("Move");
  } else {
    Settle();
    Run(HideDelay(1.5f));
  }
}

void UIDoubleGame::UpdateText() {
  SetText(Title, fmt::format("Win <color=yellow>{}</color> Credits", AmountText(CoinWins, 1)));
}

void UIDoubleGame::ResetPickTexts() {
  SetText(DoubleText, "DOUBLE\n THE WIN");
  SetText(QuadText, "Quadruple\n THE WIN");
}

// Moves the symbols one card along. Going upward, a card is read by its older neighbour before it
// is overwritten itself; CardCenter and CardDeck follow last for the same reason.
void UIDoubleGame::CardMoveAnimationEnd() {
  animator->Play("Normal");
  for (std::size_t i = 0; i < CardsRight.size(); ++i) {
    const Ref<UICard>& next = i + 1 < CardsRight.size() ? CardsRight.at(i + 1) : CardCenter;
    CardsRight.at(i)->SetSymbolNumber(next->GetIndexof52());
  }
  CardCenter->SetSymbolNumber(CardDeck->GetIndexof52());
  // Begin deals seven cards and at most nine moves deal one more each, so 16 of the 52 are used
  // and the index stays inside the deck.
  Deal(*CardDeck);
  AwaitPick();
}

void UIDoubleGame::OnButtonTake() {
  if (!InputEnabled) return;
  InputEnable(false);
  TookWinGate = true;
  Click();
  Settle();
  animator->Play("Hide");
}

void UIDoubleGame::Settle() {
  Ledger& ledger = game().Shared<Ledger>();
  ledger.Credit(CoinWins - CoinStart, "double-up", round_);
  ledger.Finished(Played::DoubleUp, round_);
  // Read before Raise, since the listener books the gain there. With a stake of 100 grown to 400,
  // a balance that rises by 300 makes kept_ 400, and one that rises by just 50 makes it 150.
  const double before = balance::Stored(game());
  DoubleGameEndCallback.Raise(CoinWins - CoinStart);
  // The kit's ceiling may have kept part of the gain out of the balance.
  kept_ = CoinStart + balance::Stored(game()) - before;
  Owe(CoinWins > 0 ? WinAmountTwo : 0);  // the extra comes with the window
}

StepSequence UIDoubleGame::HideDelay(float fDelay) {
  // WinAmount gets to SelectCountMax by a right pick alone, and that ends the game, so this test
  // tells the full run from a loss.
  if (WinAmount == SelectCountMax) {
    CreditExtra();
    ::Show(FlyingcoinsSet);
    Restart(&UIDoubleGame::FlyingCoinsEndingFunc);
  } else {
    ::Show(LoseResultWindowPack);
    QXAudioManager::SoundPlay(game(), Clip::Lose);
  }
  if (fDelay > 0.01f) co_await Seconds{fDelay};
  animator->Play("Hide");
}

StepSequence UIDoubleGame::FlyingCoinsEndingFunc() {
  co_await Seconds{1.6};
  ::Show(purchaseDOneGAte);
  ::Hide(FlyingcoinsSet);
}

void UIDoubleGame::Hide() {
  // Set by a take and cleared here. After a full run the flag is false, because HideDelay has
  // already credited the extra.
  if (std::exchange(TookWinGate, false)) {
    CreditExtra();
    ::Show(purchaseDOneGAte);
  }
  KitDialog::Hide();
}

// The window tells what reached the balance, which holds no more than the kit's ceiling.
void UIDoubleGame::CreditExtra() {
  // The max keeps room at 0 if the balance already stands above the ceiling; otherwise extra would
  // turn negative.
  const double room = std::max(0.0, QXSetting::kMostGold - balance::Stored(game()));
  const double extra = std::min<double>(WinAmountTwo, room);
  SetText(WinTextPass, AmountText(extra));
  SetText(keptText, AmountText(kept_));
  store().Set(keys::kGambleBalance, WinAmountTwo);
  balance::Pay(game(), extra, "double-up extra", round_);
  // Cleared after the payment, so that the stored debt stands for the extra until then.
  Owe(0);
  ::Show(ResultWindowPack);
  QXAudioManager::SoundPlay(game(), Clip::Payout);
}

void UIDoubleGame::closeWinResultPanel() {
  Click();
  ::Hide(ResultWindowPack, LoseResultWindowPack);
}

}  // namespace QX
