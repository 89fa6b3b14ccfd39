// The reel line machine's scenes: the multi machine "2", three named machines and their looks.

#include "core/keys.h"
#include "core/number_text.h"
#include "linemachines/reels/orvik_zevor.h"
#include "scenes/lines/line_scenes.h"

namespace scenes::lines {
namespace {

constexpr std::array<float, 12> kChestValues{500,   1'200, 800,   2'500, 600,    1'500,
                                             5'000, 900,   2'000, 700,   10'000, 1'000};
constexpr int kChestColumns = 4;
constexpr float kRollerY = -243;       // over the status strip
constexpr float kBigWinY = 400;        // over the top of the reels
constexpr double kBigWinBets = 10;     // a win of this many total bets is a big one
constexpr Vec2 kFreeSpinSign{0, 560};  // where the sign of the panels stands
constexpr Vec2 kChestStep{210, 150};
constexpr float kChestSize = 136, kTopChestY = 112, kBannerY = 250;  // in the cabinet
constexpr Vec2 kPicksLeftAt{280, -565};
constexpr float kPicksPlate = 460;

// Over the room: a lift, a shade, and rising bubbles, which the symbol set switches.
void AddBackgrounds(const Ref<Object>& scenery, OrvikZevor& machine) {
  machine.backgrounds[0] = ui::Group(scenery, "White");
  ui::Fill(machine.backgrounds[0], Rgb(0xffffff, 0.05f));
  machine.backgrounds[1] = ui::Group(scenery, "Black");
  ui::Fill(machine.backgrounds[1], Rgb(0x000000, 0.3f));
  machine.backgrounds[2] = ui::Group(scenery, "Bubble");
  ui::Sparkles(machine.backgrounds[2], {0, 0}, {1000, 1800}, 6);
  Hide(machine.backgrounds[1], machine.backgrounds[2]);
}

// Counts the spin's win up beside the rolling coins, as the balance takes it in.
// A win of many bets also gets a banner over the reels.
class CoinRoller : public Component {
 public:
  Ref<OrvikZevor> machine;
  Ref<Text> amount;
  Ref<Object> bigWin;

 protected:
  void OnFrame() override {
    if (!machine || !machine->userData) return;
    const UserData& player = *machine->userData;
    const double counted = machine->totalPayout - (player.coins - player.fluxCoins);
    SetText(amount, "+" + AmountText(std::clamp(counted, 0.0, machine->totalPayout)));
    SetShown(bigWin, machine->totalPayout >= kBigWinBets * machine->TotalBet());
  }
};

// A flash over the reels and a plate of rolling coins over the status strip while a win counts.
void AddWinShow(const Ref<Object>& root, const Ref<OrvikZevor>& machine) {
  const Ref<Object> flash = machine->CoinFlashObject =
      ui::HiddenGroup(root, "CoinFlash", kReelCentre);
  ui::Halo(flash, {0, 0}, kWindow + 40.f, Rgb(0xfff0a0));
  const auto flashing = flash->Add<Animator>();
  flashing->AddState({.name = "Idle", .motion = motion::Hold({.alpha = 0})});
  flashing->AddState({.name = "Flash",
                      .motion = motion::Keyframes({{0, Pose{.alpha = 0}},
                                                   {0.15f, Pose{.scale = Vec2{1.04f}, .alpha = 1}},
                                                   {0.7f, Pose{.alpha = 0}}}),
                      .length = 0.7f,
                      .next = "Idle"});
  flashing->WhenTrigger("winFlash", "Flash");

  const Ref<Object> roller = machine->CoinRollerObject =
      ui::HiddenGroup(root, "CoinRoller", {0, kRollerY});
  ui::Plate(
      roller, "Plate",
      {.size = {700, 100}, .color = ui::kGold, .radius = ui::kRound, .rim = 5, .glossy = true});
  for (const float side : {-1.f, 1.f}) {
    Animate(Ref<Object>{ui::Picture(roller, "ui/coin", {.at = {side * 290, 0}, .size = 84})},
            motion::Spin(side * 240));
  }
  const auto counter = roller->Add<CoinRoller>();
  counter->machine = machine;
  counter->bigWin = ui::HiddenGroup(roller, "BigWin", Vec2{0, kBigWinY - kRollerY});
  ui::Rays(counter->bigWin, {.size = 760, .color = ui::kGold.WithAlpha(0.45f)});
  ui::Ribbon(counter->bigWin, "BIG WIN!", {0, 0}, 620, ui::kRed);
  Animate(counter->bigWin, motion::PopIn(0.35f) + motion::Pulse(0.04f, 0.9f));
  counter->amount = ui::Label(roller, "", {.box = {460, 72}, .style = ui::Title(64)});
  const auto rolling = roller->Add<Animator>();
  rolling->AddState({.name = "Still", .motion = motion::Hold({})});
  rolling->AddState(
      {.name = "Roll", .motion = motion::PopIn(0.3f), .length = 0.3f, .next = "Still"});
  rolling->WhenTrigger("coinRollAnim", "Roll");
}

// Light that bursts behind the free-spin sign as a series begins.
void AddFreeSpinFlash(const Ref<Object>& root, OrvikZevor& machine) {
  const Ref<Object> flash = machine.FreSpinObjwectFlash =
      ui::HiddenGroup(root, "FreeSpinFlash", kFreeSpinSign);
  ui::Rays(flash, {.size = 900, .color = ui::kOrange.WithAlpha(0.6f)});
  ui::Glow(flash, {.size = 760, .color = ui::kGold.WithAlpha(0.7f)});
  Animate(flash, motion::PopIn(0.4f));
}

void AddPickBonus(const Ref<Object>& cabinet, const Ref<OrvikZevor>& machine) {
  BonusInfo& info = machine->bonus.bonusInfo;
  info.bonusCamera = machine->camera;
  const Ref<Object> layout = info.bonusInfoParent = ui::HiddenGroup(cabinet, "PickBonus");
  // The chests stand on a panel of their own from the first moment, while the reels fade.
  ui::Plate(layout, "Panel",
            {.size = kWindow - 8.f, .color = ui::kWell.WithAlpha(0.94f), .radius = 16, .rim = 0});
  for (std::size_t i = 0; i < kChestValues.size(); ++i) {
    const float column = static_cast<float>(i % kChestColumns) - 1.5f;
    const std::size_t rowIndex = i / kChestColumns;
    const float row = static_cast<float>(rowIndex);
    const Ref<Object> item = ui::Group(layout, "Item " + std::to_string(i),
                                       {column * kChestStep.x, kTopChestY - row * kChestStep.y});
    item->tag = "Item";
    item->size = {kChestSize, kChestSize};
    item->Add<Collider>()->names = {{"OrvikZevor.ClickBonus"}};
    item->Add<BonusObjectValue>()->Value = kChestValues[i];
    Animate(Ref<Object>{ui::Picture(item, "line_sets/common/treasure-chest", {.size = kChestSize})},
            motion::Bob(6, 1.6f, static_cast<float>(i) / 12));
    item->Child("treasure-chest")->name = "Picture";
    ui::Label(item, "", {.box = {190, 60}, .style = ui::Gold(46), .name = "Value"});
    info.bonusItemInfo.push_back({item});
  }
  const Ref<Object> banner = machine->BonusAssetsSet = ui::HiddenGroup(cabinet, "BonusBanner");
  info.bonusText = &ui::Ribbon(banner, "PICK A CHEST", {0, kBannerY}, 640, ui::kRed)->object();
  // Where the bet stands, which the bonus hides.
  machine->BonusAssetsSetText = ui::HiddenGroup(cabinet, "PicksLeft", kPicksLeftAt);
  machine->BonusAssetsSetText->pin = Edge::Bottom;
  const Ref<Object> plate = machine->BonusAssetsSetText;
  ui::Plate(plate, "Plate", {.size = {kPicksPlate, 76}, .color = ui::kWell, .radius = ui::kRound});
  ui::Label(plate, "PICKS LEFT", {{-120, 0}, {190, 50}, ui::Caption(32)});
  info.bonusAmountText = ui::Label(plate, "0", {{20, 0}, {60, 56}, ui::Gold(48)});
  // The picks close with the time: its seconds count down beside them.
  ui::Picture(plate, "ui/alarm-clock", {.at = {110, 0}, .size = 56});
  machine->bonus.timeLeftText = ui::Label(plate, "", {{170, 0}, {60, 56}, ui::Gold(48)});
  info.bonusBackground = ui::Group(cabinet, "BonusMusic");
  const auto music = info.bonusBackground->Add<AudioSource>();
  music->clip = "music/bonus-magic";
  music->SetLoop(true);
  music->SetVolume(0);
  machine->BonusGameGateMId = ui::Signal(cabinet, "BonusGameGateMId");
}

}  // namespace

Ref<OrvikZevor> BuildReelMachine(const Ref<Object>& root, std::optional<int> symbolSet,
                                 const Theme& theme) {
  if (symbolSet) root->game().store().Set(keys::kActiveLiveMachneID, *symbolSet);
  const Ref<Object> scenery = AddScenery(root, theme);
  AddServices(root, theme);
  const auto logic = ui::Signal(root, "Logic", true);
  const Ref<OrvikZevor> machine = ui::Group(logic, "OrvikZevor")->Add<OrvikZevor>();
  AddBackgrounds(scenery, *machine);
  AuthorSymbols(*machine, false);
  AuthorLines(*machine);
  AuthorSounds(*machine, false);
  machine->camera = ui::Group(logic, "Camera")->Add<Camera>();
  const CabinetParts cabinet = AddCabinet(root, machine, theme);
  machine->reelWindow = cabinet.window;
  machine->object().position = kReelCentre;
  AddLineGraphics(*machine);
  machine->bonus.bonusInfo.fadeObjects = {cabinet.window};
  AddPickBonus(cabinet.cabinet, machine);
  machine->BoardLightSpinningSingle = cabinet.calmLights;
  machine->BoardLightSpinningDouble = cabinet.spinningLights;
  AddFreeSpinFlash(root, *machine);
  const StatusParts status = AddDeck(root, machine, true);
  machine->BetAmountText = status.betWell;
  // The new bet glows until the spin that takes it.
  machine->BetChangingGate = ui::HiddenGroup(status.betWell, "BetChangingGate");
  Animate(ui::Halo(machine->BetChangingGate, kBetWellAt, {190, 138}), motion::Glimmer(0.4f, 1.2f));
  machine->passBigWinGate = ui::Signal(root, "passBigWinGate");
  machine->BetAmountTextNUmber = status.totalBetWell;
  ui::PushButton(status.deck, "Double",
                 {.at = kDoubleAt, .size = {180, 130}, .label = "DOUBLE", .color = ui::kRed})
      ->OnPress(OPERATION(machine, DoubleBet));
  EXPOSE(machine, CreateLine);
  machine->ReadyTextArrows = status.ready;
  machine->SpinningtextArrows = status.spinning;
  machine->WinTextonBoard = status.win;
  machine->FreeSpinsSet = status.freeSpins;
  AddPanels(root, machine, false);
  AddWinShow(root, machine);
  return machine;
}

}  // namespace scenes::lines
