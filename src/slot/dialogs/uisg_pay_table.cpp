/*
 * Fills two lists from the slot's symbols and lines. Show stores the slot and OnStart reads it to
 * build both lists, so the slot must be set before then. Append stacks the items downwards and
 * stretches the list to fit them.
 */
#include "slot/dialogs/uisg_pay_table.h"

#include <fmt/format.h>

#include "core/number_text.h"
#include "engine/widgets/text.h"
#include "slot/reels/slot_game.h"

namespace QX {
namespace {

// Adds an item below those that the list already holds.
Ref<Object> Append(Object& list, const ObjectTemplate& recipe, float pitch, int index) {
  // Measured before the new child is added: with two items at pitch 125, the third goes to -250
  // and the list grows to 375.
  const float reach = static_cast<float>(list.children().size()) * pitch;
  Ref<Object> item = list.Instantiate(recipe);
  item->name = fmt::format("Symbol{}", index);
  item->position = {0, -reach};
  list.size = {UISGPayTable::kListWidth, reach + pitch};
  return item;
}

}  // namespace

void UISGPayTable::Show(Game& game, Ref<SlotGame> slot) { Open(game).slot_ = std::move(slot); }

void UISGPayTable::OnButtonBackToGame() {
  Click();
  Hide();
}

void UISGPayTable::OnStart() {
  ListSymbols();
  ListLines();
}

void UISGPayTable::ListSymbols() {
  for (int index = 0; index < std::ssize(slot_->Symbols); ++index) {
    const Symbol& symbol = slot_->GetSymbol(index);
    if (symbol.type != SymbolType::Normal) continue;
    const auto item = Append(*rtSymbolScrollContent, prefabSymbolItem, kSymbolPitch, index);
    item->Child("Symbol")->Get<Image>()->SetSprite(symbol.picture);
    for (int matches = 2; matches <= kReels; ++matches) {
      // Rewards count from one match, so three of a kind reads entry 2. A zero leaves the text
      // blank.
      const int reward = symbol.reward.at(matches - 1);
      SetText(item->Child(fmt::format("Text{}", matches))->Get<Text>(),
              reward == 0 ? "" : fmt::format("{} = {}", matches, AmountText(reward)));
    }
  }
}

void UISGPayTable::ListLines() {
  const auto count = std::ssize(slot_->Lines);
  // Two lines to a row: of 25 lines, index 24 stands alone on the left and the right half is
  // hidden.
  for (int index = 0; index < count; index += 2) {
    const auto item = Append(*rtLineScrollContent, prefabLineItem, kLinePitch, index);
    DrawLine(*item->Child("Left"), index);
    if (index + 1 < count) {
      DrawLine(*item->Child("Right"), index + 1);
    } else {
      ::Hide(item->Child("Right"));
    }
  }
}

void UISGPayTable::DrawLine(const Object& half, int index) {
  const Line& line = slot_->GetLine(index);
  const Ref<Text> number = half.Child("ID")->Get<Text>();
  number->SetText(std::to_string(index + 1));
  number->SetColor(line.color);
  for (int reel = 0; reel < kReels; ++reel) {
    // The line's row on each reel picks the cell: row 1 on reel 3 is "Row1/Image3".
    const std::string cell = fmt::format("Row{}/Image{}", line.Zevor.at(reel), reel);
    half.Child(cell)->Get<Image>()->color = line.color;
  }
}

}  // namespace QX
