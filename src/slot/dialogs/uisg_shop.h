#pragma once

#include <array>
#include <vector>

#include "engine/widgets/control.h"
#include "slot/dialogs/kit_dialog.h"

namespace QX {

struct ShopItemDef {
  std::string_view name;
  int coin;
  int bonus;               // per cent
  std::string_view price;  // only a label: no pack costs money
  int total = coin * (bonus + 100) / 100;
};

// The coin shop.
class UISGShop : public OnePerScene<UISGShop> {
 public:
  static constexpr std::array<ShopItemDef, 6> ItemList{{
      {"shopitem0", 300'000, 30, "99.99$"},
      {"shopitem0", 120'000, 20, "49.99$"},
      {"shopitem0", 30'000, 15, "19.99$"},
      {"shopitem0", 12'000, 10, "9.99$"},
      {"shopitem0", 5'000, 5, "4.99$"},
      {"shopitem0", 1'500, 2, "1.99$"},
  }};
  static constexpr int kNone = -1;

  // By pack, each with the texts "LabelGold", "LabelBonus", "LabelTotal" and "LabelPrice".
  std::vector<Ref<Toggle>> Toggles;
  std::vector<Ref<Object>> afterBuying;  // shown afresh: the balance refresh gate, flying coins
  int Selected = kNone;

  static void Show(Game& game);

  void ItemSelected(int value);
  void OnButtonBuy();

 protected:
  void OnWake() override;
};

}  // namespace QX
