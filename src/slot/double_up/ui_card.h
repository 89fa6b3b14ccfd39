/*
 * Keeps a card's suit and rank beside the widgets that show them, and maps the pair to and from a
 * deck index of 0 to 51. Change Symbol and Number through SetSymbolNumber, or the widgets fall out
 * of step.
 */
#pragma once

#include <array>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace QX {

// The order counts: the value picks the entry of Sprites and, times 13, the start of the suit in
// the deck index.
enum class CardType { Clover, Heart, Spade, Diamond };

// One playing card on the table.
class UICard : public Component {
 public:
  static constexpr int kSuits = 4, kPerSuit = 13;
  static constexpr float FlippingPeriod = 0.6f;  // seconds
  static constexpr Color kRedInk = Rgb(0xd81e34), kBlackInk = Rgb(0x16121f);

  Ref<Image> Front, Back;
  Ref<Image> IconCenter, IconTopLeft, IconBottomRight;
  Ref<Text> NumberTopLeft, NumberBottomRight;
  std::array<const Sprite*, kSuits> Sprites{};  // by suit, white so that they take the ink

  CardType Symbol = CardType::Clover;
  int Number = 0;  // 1 to 13
  bool FrontSide = true;

  static constexpr bool isRedColor(CardType type) {
    return type == CardType::Heart || type == CardType::Diamond;
  }
  // The ace of Hearts gives 1 * 13 + 1 - 1 = 13.
  int GetIndexof52() const { return static_cast<int>(Symbol) * kPerSuit + Number - 1; }
  void SetSymbolNumber(int indexof52);
  void SetSymbolNumber(CardType type, int number);
  void SetSide(bool bFront);
  void Flip();

 protected:
  void OnWake() override { SetSide(FrontSide); }
  void OnFrame() override;

 private:
  bool InFlipping = false;
  float FlippingAge = 0;
};

}  // namespace QX
