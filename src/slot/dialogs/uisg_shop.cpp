/*
 * Labels the coin packs, follows which one is chosen, and credits its total to the ledger. One
 * choice is held at a time, and a purchase uses it up.
 */
#include "slot/dialogs/uisg_shop.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/kit/qx_setting.h"
#include "core/ledger.h"
#include "core/number_text.h"
#include "platform/ranges.h"

namespace QX {

void UISGShop::OnWake() {
  OnePerScene::OnWake();
  for (std::size_t i = 0; i < Toggles.size(); ++i) {
    const auto label = [&](std::string_view name, std::string_view text) {
      Toggles[i]->object().Child(name)->Get<Text>()->SetText(text);
    };
    const ShopItemDef& pack = ItemList.at(i);
    label("LabelGold", AmountText(pack.coin));
    label("LabelBonus", fmt::format("{} % Bonus", pack.bonus));
    label("LabelTotal", AmountText(pack.total));
    label("LabelPrice", pack.price);
  }
}

void UISGShop::Show(Game& game) {
  UISGShop& shop = *game.Instance<UISGShop>();
  shop.Selected = kNone;
  // Done before opening: with no other dialog up, ItemSelected ignores these changes and makes no
  // click.
  for (const Ref<Toggle>& toggle : shop.Toggles) toggle->SetOn(false);
  Open(game);
}

void UISGShop::ItemSelected(int value) {
  if (uiState(game()) == 0) return;
  // A pack switched off by the choice of another was not touched itself: that choice clicks.
  const auto on = [](const Ref<Toggle>& toggle) { return toggle->isOn(); };
  if (on(Toggles.at(value)) || rng::none_of(Toggles, on)) Click();
  if (Toggles.at(value)->isOn()) {
    Selected = value;
  } else if (Selected == value) {
    // The new pack may report first, so the old one clears the choice only while it is still its
    // own.
    Selected = kNone;
  }
}

void UISGShop::OnButtonBuy() {
  Click();
  if (Selected == kNone) return;
  // Taken and cleared in one step, so a second press buys nothing. The 120,000 pack with 20 per
  // cent gives 144,000.
  const int coins = ItemList.at(std::exchange(Selected, kNone)).total;
  Ledger& ledger = game().Shared<Ledger>();
  ledger.Credit(coins, "shop", ledger.Begin(Earning::Kind::Grant));
  QXSetting::Book(game(), coins);
  Replay(afterBuying);
  Hide();
}

}  // namespace QX
