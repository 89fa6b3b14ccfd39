/*
 * Paints a card's suit and rank and turns the card over. SetSymbolNumber changes what the front
 * says without touching which side shows; SetSide picks the side, and a flip calls it halfway
 * while OnFrame animates the width.
 */
#include "slot/double_up/ui_card.h"

namespace QX {

void UICard::SetSymbolNumber(int indexof52) {
  // Index 27 gives 27 / 13 = 2, a Spade, and 27 % 13 + 1 = 2, the two.
  SetSymbolNumber(static_cast<CardType>(indexof52 / kPerSuit), indexof52 % kPerSuit + 1);
}

void UICard::SetSymbolNumber(CardType type, int number) {
  static constexpr std::array<std::string_view, kPerSuit> kLabels{
      "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  Symbol = type;
  Number = number;
  const Color ink = isRedColor(type) ? kRedInk : kBlackInk;
  for (const Ref<Image>& icon : {IconCenter, IconTopLeft, IconBottomRight}) {
    icon->sprite = Sprites.at(static_cast<std::size_t>(type));
    icon->color = ink;
  }
  for (const Ref<Text>& label : {NumberTopLeft, NumberBottomRight}) {
    label->SetText(kLabels.at(number - 1));
    label->SetColor(ink);
  }
}

void UICard::SetSide(bool bFront) {
  FrontSide = bFront;
  SetShown(Front, bFront);
  SetShown(Back, !bFront);
}

void UICard::Flip() {
  if (InFlipping) return;
  InFlipping = true;
  FlippingAge = 0;
}

void UICard::OnFrame() {
  if (!InFlipping) return;
  constexpr float kHalf = FlippingPeriod / 2;
  const bool rising = FlippingAge < kHalf;
  FlippingAge += frameTime();
  // rising was taken before the age moved on, so one frame alone swaps the sides, even a long one
  // that jumps past the end.
  if (rising && FlippingAge >= kHalf) SetSide(!FrontSide);
  InFlipping = FlippingAge <= FlippingPeriod;
  const float degrees = InFlipping ? 90 * (1 - std::abs(FlippingAge / kHalf - 1)) : 0;
  object().scale.x = Direction(degrees).x;
}

}  // namespace QX
