// The classic hall's list of the named machines, and the screen that leads into them.

#include <fmt/format.h>

#include "core/kit/qx_setting.h"
#include "core/number_text.h"
#include "linemachines/halls/level_bonus_offer.h"
#include "linemachines/halls/level_lobby.h"
#include "linemachines/halls/select_mechine.h"
#include "platform/ranges.h"
#include "scenes/lines/line_scenes.h"

namespace scenes::lines {
namespace {

// The icons are the machines' own motifs, baked again on the hall's small sheet: taken from the
// machines' symbol sheets, they would load a large page each with the hall.
struct Entry {
  std::string_view icon, scene;
  int level;
};
constexpr std::array<Entry, 5> kEntries{{{"kit_lobby/cherries", "VazereRid", 1},
                                         {"kit_lobby/cupcake", "DeroDuze", 2},
                                         {"kit_lobby/lion", "RoruRoride", 3},
                                         {"kit_lobby/ship", "OrvikLuck", 4},
                                         {"kit_lobby/dragon-face", "vorozerAdoviv", 5}}};

// Behind the list's collect button, which the list draws itself: what it pays, and how often.
void AddCollectPanel(const Ref<Object>& parent, Lobby& list) {
  constexpr Vec2 kAt{0, -500};
  const Ref<Object> panel =
      ui::Plate(parent, "FreeCoins", {.at = kAt, .size = {1000, 460}, .radius = 56, .rim = 10});
  ui::Rays(panel, {.at = {-330, 20}, .size = 420});
  Animate(ui::Picture(panel, "ui/money-bag", {.at = {-330, 20}, .size = 230}),
          motion::Bob(8, 2.4f));
  ui::Label(panel, "FREE COINS", {.at = {110, 150}, .box = {560, 0}, .style = ui::Title(70)});
  ui::Label(panel,
            fmt::format("{} coins every {} hours", AmountText(list.collectionAmount),
                        list.hoursBetweenCollection),
            {.at = {110, 60}, .box = {560, 0}, .style = ui::Caption(40)});
  constexpr Vec2 kButton{420, 140}, kButtonAt{110, -100};  // on the panel
  const Vec2 corner = kAt + kButtonAt + Vec2{-kButton.x, kButton.y} / 2.f;
  list.collectBox = {corner.x + kCanvas.x / 2, kCanvas.y / 2 - corner.y, kButton.x, kButton.y};
}

// The machine's bonus for a first visit, in a panel over the machine as it opens.
void AddLevelBonus(const Ref<Object>& root, const Entry& entry) {
  const auto offer = ui::Group(root, "LevelBonus")->Add<LevelBonusOffer>();
  offer->machine = static_cast<int>(SelectMechine::NumberOf(entry.scene));
  offer->userData = root->GetInChildren<UserData>();
  if (offer->userData) {
    offer->userData->passingBonusTimegate = ui::Signal(root, "passingBonusTimegate");
  }
  const ui::DialogParts dialog =
      ui::Dialog(root, "MachineBonus",
                 {.size = {900, 900}, .title = "MACHINE BONUS", .icon = "ui/wrapped-gift"});
  ui::Rays(dialog.body, {.at = {0, 170}, .size = 520});
  Animate(ui::Picture(dialog.body, entry.icon, {.at = {0, 170}, .size = 240}),
          motion::Bob(10, 1.8f));
  ui::Label(dialog.body, "A welcome gift for your first visit to this machine.",
            {.at = {0, -40}, .box = {760, 110}, .style = ui::Body(40)});
  offer->amountText =
      ui::Label(dialog.body, "", {.at = {0, -160}, .box = {700, 110}, .style = ui::Gold(96)});
  ui::PushButton(dialog.body, "Collect",
                 {.at = {0, -320}, .label = "COLLECT", .color = ui::kGreen, .beckons = true})
      ->OnPress(OPERATION(offer, Collect));
  dialog.popup->back.Add(OPERATION(offer, Collect));
  offer->panel = dialog.root;
}

}  // namespace

void AddLevelScore(const Ref<Object>& root, std::string_view scene) {
  const auto entry = rng::find(kEntries, scene, &Entry::scene);
  if (entry == kEntries.end()) return;
  root->Add<LevelScore>()->LevelNumbr = entry->level;
  AddLevelBonus(root, *entry);
}

void AddLevelList(const Ref<Object>& root) {
  Game& game = root->game();
  ui::Label(root, "LINE MACHINES", {.at = {0, 265}, .box = {900, 90}, .style = ui::Title(64)});
  const Ref<Object> behind = ui::Group(root, "BehindList");
  const Ref<Lobby> list = ui::Group(root, "LevelList")->Add<Lobby>();
  // The row spans the screen, with the page buttons under it, and the timed collect has a panel
  // of its own below them.
  list->top = 750;
  list->buttonSize = {194, 260};
  list->lockTexture = game.sprite("kit_lobby/locked");
  list->lockOffset = {114, 180};  // the lower corner, clear of the "Level" label over the top half
  list->lockSize = {70, 70};
  list->emptyPageText = "More machines soon!";
  for (const Entry& entry : kEntries) {
    list->slotData.push_back({game.sprite(entry.icon), std::string(entry.scene), entry.level});
  }
  // The kit's own plates: glossy violet buttons in a rimmed well.
  const auto brush = std::make_shared<ui::PlateBrush>(game);
  list->skin.button = {.paint =
                           [brush](const Painter& painter, const Rect& box, Color tint, bool) {
                             brush->Paint(painter, box,
                                          {.color = tint, .radius = 40, .rim = 6, .glossy = true});
                           },
                       .tint = ui::kViolet,
                       .text = ui::Heading(50, Mix(ui::kViolet, kBlack, 0.68f)),
                       .padding = 26};
  list->skin.box = {.paint =
                        [brush](const Painter& painter, const Rect& box, Color tint, bool) {
                          brush->Paint(painter, box, {.color = tint, .radius = 56, .rim = 8});
                        },
                    .tint = ui::kWell};
  list->skin.label = {.text = ui::Heading(40)};
  AddCollectPanel(behind, *list);
  // The kit's balance at the top of the screen counts up to what a collect paid.
  list->collected.Add(Listener(root->Get<QX::QXSetting>(), [&game] { QX::QXSetting::Save(game); }));
}

void BuildMachineSelection(const Ref<Object>& root) {
  root->Add<SelectMechine>();
  // The lobby's route led here, and the choice may name no machine.
  ui::OnBackKey(root, [root] { root->game().scenes().Load("MainMenu"); });
  ui::Backdrop(root);
  ui::Rays(root, {.at = {0, 120}, .size = 1300});
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    const Vec2 at = Vec2{0, 120} + Direction(90 + 72.f * static_cast<float>(i)) * 360.f;
    Animate(Ref<Object>{ui::Picture(root, kEntries[i].icon, {.at = at, .size = 220})},
            motion::After(0.12f * static_cast<float>(i), motion::PopIn()) + motion::Bob(10, 1.4f));
  }
  ui::GameLogo(root, {0, -420});
  const Ref<Object> badge =
      ui::Plate(root, "Chosen",
                {.at = {0, 120}, .size = {240, 240}, .color = ui::kPanel, .radius = ui::kRound});
  ui::Label(badge, "MACHINE", {{0, 50}, {180, 40}, ui::Caption(32)});
  const auto number = root->Add<doubleTotal>();
  number->highScoreText = ui::Label(badge, "", {{0, -20}, {180, 110}, ui::Title(100)});
  ui::Spinner(root, {0, -640}, 170);
}

}  // namespace scenes::lines
