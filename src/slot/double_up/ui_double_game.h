#pragma once

#include <array>
#include <vector>

#include "core/ledger.h"
#include "engine/animation/animator.h"
#include "engine/widgets/control.h"
#include "slot/dialogs/kit_dialog.h"
#include "slot/double_up/ui_card.h"

namespace QX {

// The double-up: the player stakes a win on the colour (x2) or the suit (x4) of a hidden card, up
// to ten times. An extra of 250 coins grows alike and is paid to whoever does not lose.
class UIDoubleGame : public OnePerScene<UIDoubleGame> {
 public:
  static constexpr int SelectCountMax = 10;
  static constexpr int kExtraBase = 250;
  static constexpr int kRed = 0, kBlack = 1;

  Ref<Text> Title;
  Ref<UICard> CardDeck, CardCenter;       // the next card, and the one to guess
  std::array<Ref<UICard>, 5> CardsRight;  // the earlier ones, oldest first
  std::vector<Ref<Button>> Buttons;
  Ref<Image> DoubleBackground, QuadBackground;
  Ref<Text> DoubleText, QuadText;
  // "Show", "Normal", "Move" (calls CardMoveAnimationEnd at its end) and "Hide" (calls Hide).
  Ref<Animator> animator;
  Ref<Object> TakeButtonPass;
  Ref<Text> DoubleWinText;  // winning picks
  Ref<Object> ResultWindowPack, LoseResultWindowPack;
  Ref<Text> WinTextPass;  // the extra, in the win window
  Ref<Text> keptText;     // the gambled amount, in the win window
  Ref<Object> purchaseDOneGAte, FlyingcoinsSet;
  // Once a game, with what the gamble gained or lost. That is already reported to the ledger; the
  // listener books it.
  Event<double> DoubleGameEndCallback;

  static void Show(Game& game, double coin);

  void OnButtonDouble(int value);  // kRed, or anything else for black
  void OnButtonQuad(int value);    // a CardType
  void OnButtonTake();
  void CardMoveAnimationEnd();
  void Hide();
  void closeWinResultPanel();

  bool Busy() const override { return true; }

 protected:
  void OnStart() override { ::Hide(TakeButtonPass); }
  void OnFrame() override;

 private:
  void Begin(double coin);
  void Shuffle();
  void Deal(UICard& card) { card.SetSymbolNumber(Deck.at(CardIndexInDeck++)); }
  void AwaitPick();
  void InputEnable(bool bEnable);
  void ShowResult(bool bSuccess, int fMultiply);
  void UpdateText();
  void ResetPickTexts();
  void Settle();
  void Owe(double coins) const;
  void CreditExtra();
  StepSequence HideDelay(float fDelay);
  StepSequence FlyingCoinsEndingFunc();

  std::array<int, UICard::kSuits * UICard::kPerSuit> Deck{};
  int CardIndexInDeck = 0;
  double CoinStart = 0;
  Earning round_;  // from Begin: what the gamble and its extra are credited to
  double CoinWins = 0;
  int WinAmount = 0;              // winning picks
  int WinAmountTwo = kExtraBase;  // the extra
  bool InputEnabled = false;      // false while a pick resolves and once the game has ended
  bool TookWinGate = false;
  double kept_ = 0;  // of the gambled win, what the balance took
};

}  // namespace QX
