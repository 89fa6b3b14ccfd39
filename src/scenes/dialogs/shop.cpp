/*
 * Builds the coin shop: a column of packs of which the player picks one, a button to take it, and
 * a flight of coins for afterwards. There is one toggle per entry of the shop's ItemList, and its
 * index is what links a row, its picture and the ItemSelected call. The labels start empty and
 * carry names by which they can be found and filled. The caller gets the shop component and the
 * buy button.
 */
#include "scenes/dialogs/dialog_frame.h"
#include "scenes/dialogs/dialogs.h"
#include "slot/dialogs/uisg_shop.h"

namespace scenes {
namespace {

constexpr Vec2 kPack{910, 166};
// Pack() reads this with at(), so an ItemList longer than these six pictures throws while the shop
// is being built.
constexpr std::array kPackPictures{"dialogs/bank", "ui/crown",      "ui/gem-stone",
                                   "ui/money-bag", "dialogs/purse", "ui/coin"};

Ref<Toggle> Pack(ui::Parent body, int index) {
  // Rows are 180 apart and 166 high, leaving gaps of 14. Index 0 is centred at 490 and index 5 at
  // -410, just clear of the note at -540.
  const Vec2 at{0, 490 - 180 * index};
  Ref<Toggle> toggle = ui::BareToggle(body, "Pack" + std::to_string(index), at, kPack);
  ui::Plate(toggle->whenOff, "Plate", {.size = kPack, .rim = 4});
  ui::Halo(toggle->whenOn, {0, 0}, kPack);
  ui::Plate(toggle->whenOn, "Plate", {.size = kPack, .color = Rgb(0x1c7a24), .rim = 8});
  // What follows hangs on the toggle itself and not on its face. It is therefore drawn over both
  // the on and the off look, and stays still when a touch shrinks the face.
  const Ref<Object> pack = toggle;
  ui::Glow(pack, {.at = {-362, 0}, .size = 200});
  ui::Picture(pack, kPackPictures.at(index), {.at = {-362, 0}, .size = 136});
  ui::Label(pack, "", {{-70, 26}, {400, 0}, ui::Gold(80), Align::Left, "LabelTotal"});
  ui::Label(pack, "", {{-200, -46}, {140, 0}, ui::Caption(36, kWhite), Align::Right, "LabelGold"});
  ui::Label(pack, "+", {.at = {-105, -46}, .style = ui::Caption(36, kWhite)});
  ui::Label(pack, "", {{40, -46}, {240, 0}, ui::Caption(36, ui::kGold), Align::Left, "LabelBonus"});
  // Every pack is free: its price label is kept but never drawn.
  ui::SignalText(pack, "LabelPrice");
  ui::Plate(pack, "Tag", {{320, 0}, {200, 84}, ui::kOrange, ui::kRound, 5, true});
  ui::Label(pack, "FREE", {.at = {320, 1}, .box = {170, 0}, .style = ui::Heading(50)});
  return toggle;
}

}  // namespace

ShopParts BuildShop(const Ref<Object>& root) {
  const DialogFrame<QX::UISGShop> frame{root, "Shop", {.size = {1000, 1540}, .title = "COIN SHOP"}};
  const auto& shop = frame.dialog;
  ui::CloseWith(frame, OPERATION(shop, Hide));
  ui::Label(frame.body, "Choose a pack, then take it.", {.at = {0, 635}, .style = ui::Body(44)});
  for (int index = 0; index < std::ssize(QX::UISGShop::ItemList); ++index) {
    shop->Toggles.push_back(Pack(frame.body, index));
    shop->Toggles.back()->OnChange(OPERATION(shop, ItemSelected, index));
  }
  // This needs a second loop: inside the first, the early toggles would get a list without the
  // later packs. Each toggle's list includes the toggle itself.
  for (const Ref<Toggle>& toggle : shop->Toggles) toggle->rivals = shop->Toggles;
  ui::Label(frame.body, "Coins have no cash value, and nothing here costs money.",
            {.at = {0, -540}, .box = {910, 0}, .style = ui::Caption(34)});
  const Ref<Button> buy =
      ui::PushButton(frame.body, "Buy", {{0, -660}, {560, 140}, "GET COINS", "ui/coin"});
  buy->OnPress(OPERATION(shop, OnButtonBuy));
  // The coins are a child of the root, not of the dialog's body, so their visibility does not hang
  // on that body.
  const Ref<Object> coins = ui::FlyingCoins(root, "ShopCoins", {0, -300}, ui::kBalanceCoin);
  AnimateOnce(coins, ui::kCoinFlight);
  shop->afterBuying.push_back(coins);
  return {shop, buy};
}

}  // namespace scenes
