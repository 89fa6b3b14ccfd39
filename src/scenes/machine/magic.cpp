// The magic pick bonus in a machine scene: its trigger meter, the board of picks over the jackpots,
// its result page, and the add-ons that come with it: the free-coins gift and the VIP class panel.

#include <fmt/format.h>

#include "bonus/magic/slow_loder.h"
#include "core/number_text.h"
#include "scenes/machine/pieces.h"
#include "slot/reels/uisg_reel.h"

namespace scenes {
namespace {

using namespace QX::magic_asset;
using QX::SlowLoder;

constexpr Color kVelvet = Rgb(0x4a1486);
constexpr Color kPink = Rgb(0xff7ae8);
constexpr Vec2 kBoard{0, 440};
// Four picks 172 apart have their centres at -258, -86, 86 and 258. With a pick 160 wide the row
// ends at 338, inside the board's half width of 380.
constexpr Vec2 kBoardSize{place::kBetweenSideButtons, 330};
constexpr float kPickSize = 160, kPickGap = 172;

// Keeps the board's two counts up to date: spins to play and coins won.
class BoardCounts : public Component {
 public:
  Ref<SlowLoder> magic;
  Ref<Text> left, won;

 protected:
  void OnFrame() override {
    const QX::MagicPick& bonus = magic->bonus;
    // The progress is a fraction with ten spins to the whole, so 0.7 gives 7. Rounding matters: a
    // stored 0.6999 would be cut to 6 by a plain cast. A negative value counts as 0, and so does
    // any value while the bonus is not live.
    const int spins = std::max(0, static_cast<int>(std::lround(bonus.ProgressDownCount * 10)));
    left->SetText(fmt::format("{} SPINS LEFT", bonus.live() ? spins : 0));
    // Cash and the three jackpots are kept apart in the bonus, so the coins won are their sum.
    const double total =
        bonus.TotalMoneyPrizeWon + bonus.GrandWinPass + bonus.MajorWinPass + bonus.MinorWinPass;
    won->SetText("WON " + AmountText(total));
  }
};

// Stretches a bar's fill to the width that a rule gives its object, out of 100.
class FollowWidth : public Component {
 public:
  Ref<Object> source, fill;

 protected:
  // A width of 35 gives a scale of 0.35. The clamp keeps the fill inside its bar when the width is
  // below 0 or above 100.
  void OnFrame() override { fill->scale.x = std::clamp(source->size.x / 100, 0.f, 1.f); }
};

void AddMeter(const MachineScene& scene, SlowLoder& magic) {
  auto& assets = magic.MagicBonusGameAssets;
  // The group is stored in the component's asset table under its own index and starts hidden. The
  // component finds its objects by these indices, so every slot has to match the constants of
  // magic_asset.
  const Ref<Object> meter = assets[kPanel] = ui::HiddenGroup(scene.magicMeter, "Meter");
  Animate(meter, motion::PopIn());
  for (int icon = 0; icon < magic_rules::kIcons; ++icon) {
    // Icon 1 stands in the middle at x 0, with icon 0 at -58 and icon 2 at 58.
    const Ref<Image> orb = ui::Picture(meter, "bonus/magic/TriggerIcoGray",
                                       {.at = {58.f * (icon - 1), 0}, .size = 60});
    Animate(orb, motion::Keyframes({{0, {.scale = Vec2{1.8f}}}, {0.35f, {}, ease::Back}}));
    assets[kTriggerIcons + icon] = orb;
  }
  const Ref<Object> flash = assets[kTriggerFlash] = ui::HiddenGroup(meter, "Flash");
  ui::StarBurst(flash, {0, 0}, kPink);
  const Ref<Object> bar = assets[kProgressBar] = ui::HiddenGroup(meter, "Bar", {-80, 0});
  bar->rotation = -90;  // the rule shrinks it along its height
  // The plate is 160 high and centred at y 80, so its lower edge lies on the group's origin.
  // Scaling the height then leaves that end in place, and the turned bar shortens towards one side
  // instead of towards its middle.
  ui::Plate(bar, "Fill", {{0, 80}, {34, 160}, kPink, 16, 3, true});
  // The staged reveal: a veil, then sparks, then the meter.
  auto& loading = magic.LoadingAssetsSet;
  loading[QX::loading_asset::kVeil] =
      ui::Label(scene.magicMeter, "MAGIC PICKS", {.box = {160, 0}, .style = ui::Gold(28)});
  for (int stage = 0; stage < 4; ++stage) {
    // The stages use every fourth slot: 0, 4, 8 and 12 past kFirstStage. Their sparks stand at x
    // -60, -20, 20 and 60.
    const Ref<Object> spark = loading[QX::loading_asset::kFirstStage + 4 * stage] =
        ui::HiddenGroup(scene.magicMeter, "RevealSpark", {-60.f + 40 * stage, 0});
    ui::StarBurst(spark, {0, 0}, kPink);
  }
}

Ref<Object> PickSymbol(const Ref<Object>& parent, std::string_view sprite, Vec2 at) {
  const Ref<Object> symbol = ui::HiddenGroup(parent, std::string{sprite}, at);
  // Each time it plays, the symbol grows from a fifth of its size while turning back from 90
  // degrees, which reads as a card being flipped.
  Animate(symbol,
          motion::Keyframes({{0, {.scale = Vec2{0.2f}, .rotation = 90}}, {0.3f, {}, ease::Back}}));
  ui::Picture(symbol, fmt::format("bonus/magic/{}", sprite), {.size = kPickSize});
  return symbol;
}

void AddBoard(const MachineScene& scene, SlowLoder& magic) {
  auto& assets = magic.MagicBonusGameAssets;
  const Ref<Object> board = assets[kOverlay] =
      ui::HiddenGroup(scene.layers.header, "MagicBoard", kBoard);
  Animate(board, motion::PopIn());
  // The jackpots lie under the board, and their ends would peek out beside it.
  ui::EachFrame(scene.layers.logic,
                [board, plates = scene.jackpots.plates] { plates->SetShown(!board->shown()); });
  ui::Plate(board, "Plate", {{0, 0}, kBoardSize, kVelvet, 40, 8, true});
  ui::Sparkles(board, {0, 0}, kBoardSize - 30.f, 6);
  ui::Music(board, "music/bonus-magic");
  // The board brings its own music, and without this the machine's soundtrack would play along
  // with it.
  HushSoundtrack(scene, board);
  const Ref<BoardCounts> counts = board->Add<BoardCounts>();
  // BoardCounts uses all three of its Refs in each frame without testing them, so they must be set
  // here, before the first frame.
  counts->magic = Ref{&magic};
  counts->left = ui::Label(board, "", {{-250, 128}, {220, 0}, ui::Heading(34)});
  counts->won = ui::Label(board, "", {{250, 128}, {220, 0}, ui::Gold(36)});
  ui::Label(board, "MAGIC PICKS", {{0, 128}, {250, 0}, ui::Title(40)});
  assets[kPickFrame] = ui::Halo(board, {0, -28}, {4 * kPickGap, kPickSize + 40}, kPink);
  // A halo is made visible, unlike a HiddenGroup, so it has to be hidden by hand until the
  // component wants it.
  Hide(assets[kPickFrame]);
  // The order must match the blocks of symbol slots in the asset table, because the index in this
  // array selects the block.
  constexpr std::array<std::string_view, 3> kJackpots{"grand", "major", "minor"};
  for (int pick = 0; pick < magic_rules::kPicksPerSpin; ++pick) {
    const Vec2 at{(pick - 1.5f) * kPickGap, -28};
    // The card is made before the symbols at the same place, so that a revealed symbol lies over
    // it.
    const Ref<Object> back = assets[kPickMarkers + pick] = ui::HiddenGroup(board, "Card", at);
    Animate(back, motion::PopIn(0.25f));
    ui::Picture(back, "bonus/magic/card", {.size = kPickSize});
    for (std::size_t jackpot = 0; jackpot < kJackpots.size(); ++jackpot) {
      // Each jackpot owns a block of four slots, one for each pick. For the minor jackpot, index
      // 2, pick 3 goes to 2 * 4 + 3 = 11 past kGrandSymbols. With more than four picks the blocks
      // would run into each other.
      assets[kGrandSymbols + 4 * jackpot + pick] = PickSymbol(board, kJackpots[jackpot], at);
    }
    const Ref<Object> cash = assets[kCashSymbols + pick] = PickSymbol(board, "cash", at);
    // The prize text is a child of the cash symbol, so it appears and turns with it and needs no
    // showing of its own.
    magic.TextPrizeSet[pick] = ui::Label(cash, "", {{0, -40}, {kPickSize - 30, 0}, ui::Gold(36)});
  }
  magic.LoadingAssetsSet[QX::loading_asset::kBackdrop] =
      ui::HiddenGroup(scene.layers.backdrop, "MagicNight");
  Animate(ui::Fill(magic.LoadingAssetsSet[QX::loading_asset::kBackdrop], kVelvet.WithAlpha(0.45f)),
          motion::FadeIn(0.6f));
}

// The win of a bonus spin, over the top of the reels, and the jackpot's fanfare.
void AddSpinWin(const MachineScene& scene, SlowLoder& magic) {
  auto& assets = magic.MagicBonusGameAssets;
  const Vec2 at = ReelWindow::kCentre + Vec2{0, 150};
  // Made before the win group in the same layer, so the glow lies behind the amount.
  assets[kCountGlow] = ui::Glow(scene.layers.overReels, {at, 700, kPink.WithAlpha(0.5f)});
  Hide(assets[kCountGlow]);
  const Ref<Object> win = assets[kSpinWin] =
      ui::HiddenGroup(scene.layers.overReels, "MagicWin", at);
  Animate(win, motion::PopIn());
  const Ref<Object> well = ui::Plate(win, "Amount", {{0, 0}, {640, 150}, ui::kWell, 60, 8});
  magic.TextPrizeSet[QX::kCountingWin] = ui::Label(well, "", {{0, 8}, {580, 0}, ui::Gold(96)});
  // The ribbon has its own slot inside the win group, so the component can show the amount with or
  // without it.
  assets[kWinBanner] = ui::HiddenGroup(win, "Banner", {0, 120});
  ui::Ribbon(assets[kWinBanner], "MAGIC WIN", {0, 0}, 520, ui::kViolet);
  // A jackpot is counted up in thousands, far slower than a spin's cash: its banner shows the
  // whole amount at once, over the count and the ribbon of an ordinary win, and the machine waits
  // in the shade below it.
  const Ref<Object> jackpot = assets[kJackpotBanner] =
      ui::HiddenGroup(scene.layers.celebration, "MagicJackpot", at);
  // The fill is placed relative to the banner, so subtracting the banner's position centres it on
  // the canvas point (0, 112). At 1416 high it covers y from -596 to 820, and moving the banner
  // does not move the shade.
  ui::Fill(jackpot, kBlack.WithAlpha(0.55f), Vec2{0, 112} - at, {kCanvas.x, 1416})
      ->object()
      .Add<Stretch>();
  ui::Rays(jackpot, {{0, 0}, 1300});
  const Ref<Object> amount = ui::Plate(jackpot, "Amount", {{0, 0}, {720, 176}, ui::kWell, 64, 10});
  magic.TextPrizeSet[QX::kSpinWinText] = ui::Label(amount, "", {{0, 6}, {660, 0}, ui::Gold(112)});
  Animate(ui::Ribbon(jackpot, "JACKPOT!", {0, 150}, 640, ui::kRed), motion::Pulse(0.06f, 0.5f));
  magic.ThemeTwoBonusSet[21] = ui::HiddenGroup(scene.layers.celebration, "GrandRain");
  AnimateOnce(magic.ThemeTwoBonusSet[21], 5);
  ui::CoinRain(magic.ThemeTwoBonusSet[21], 30);
  ui::Confetti(magic.ThemeTwoBonusSet[21]);
  // The Ref is taken while building, so the piece that fills it in the controller must come
  // earlier in kPieces.
  magic.BonusTournmntGate = scene.controller->UpdateGateBonusgAmesNw;
}

void AddIntroAndResult(const MachineScene& scene, SlowLoder& magic) {
  auto& assets = magic.MagicBonusGameAssets;
  const Ref<Object> intro = magic.BonusIntoPanel =
      ui::HiddenGroup(scene.layers.celebration, "MagicIntro", ReelWindow::kCentre);
  // The closing move starts at 3.1 seconds and takes 0.4, so it ends exactly with the length of
  // 3.5. Change the three numbers together.
  AnimateOnce(intro, 3.5f, motion::PopIn() + motion::After(3.1f, motion::PopOut(0.4f)));
  ui::Plate(intro, "Plate", {{0, 0}, {900, 420}, kVelvet, 50, 8, true});
  ui::Picture(intro, "bonus/magic/top-hat", {.at = {0, 170}, .size = 200});
  ui::Label(intro, "MAGIC PICKS!", {{0, 30}, {800, 0}, ui::Title(90)});
  // These numbers are written out by hand. The ten goes with the factor in BoardCounts and the
  // four with kPicksPerSpin, so a change of the rules must reach this text too.
  ui::Label(intro, "Ten free bonus spins, four picks each.", {{0, -70}, {800, 0}, ui::Body(40)});
  ui::PushButton(intro, "Start", {.at = {0, -160}, .size = {360, 130}, .label = "GO!"})
      ->OnPress(OPERATION(Ref{&magic}, CLoseBonusIntroPanelFunc));
  // The intro follows the board: whenever the overlay becomes live, the intro is shown over it
  // from the celebration layer.
  WhenShown(assets[kOverlay], [intro] { Show(intro); });

  const auto dialog =
      ui::Dialog(scene.layers.popups, "MagicResult",
                 {.size = {900, 760}, .title = "MAGIC PICKS", .icon = "bonus/magic/crystal-ball"});
  assets[kResultPage] = dialog.root;
  assets[kResultGlow] = ui::Group(dialog.body, "Coins");
  ui::CoinBurst(assets[kResultGlow], {0, 60}, 5);
  ui::Label(dialog.body, "YOUR BONUS WIN", {{0, 190}, {700, 0}, ui::Heading(56)});
  const Ref<Object> well =
      ui::Plate(dialog.body, "Total", {{0, 30}, {740, 180}, ui::kWell, 60, 10});
  magic.TextPrizeSet[QX::kTotalText] = ui::Label(well, "0", {{0, 2}, {660, 0}, ui::Gold(110)});
  ui::Label(dialog.body, "It is in your balance.", {{0, -110}, {700, 0}, ui::Body(38, ui::kLilac)});
  ui::PushButton(dialog.body, "Collect", {.at = {0, -250}, .size = {460, 140}, .label = "COLLECT"})
      ->OnPress(OPERATION(Ref{&magic}, ResultPageCLosePublicFunc));
}

void AddGift(const MachineScene& scene, SlowLoder& magic) {
  const auto dialog =
      ui::Dialog(scene.layers.popups, "FreeCoinsGift",
                 {.size = {900, 700}, .title = "FREE COINS!", .icon = "ui/money-bag"});
  ui::Rays(dialog.body, {{0, 120}, 700});
  // The amount comes from the constant in SlotAddOns, so the text follows when the gift changes.
  ui::Label(dialog.body, AmountText(QX::SlotAddOns::kGift), {{0, 110}, {760, 0}, ui::Gold(120)});
  ui::Label(dialog.body, "A gift to keep the reels turning, once and for good.",
            {{0, -40}, {760, 110}, ui::Body(42)});
  ui::PushButton(dialog.body, "Collect",
                 {.at = {0, -200}, .size = {480, 140}, .label = "COLLECT", .beckons = true})
      ->OnPress(OPERATION(Ref{&magic}, CollectGrabCoinsFreeFunc));
  // Closing has a handler of its own, apart from the one that collects, so the component can tell
  // a player who takes the gift from one who only leaves the panel.
  ui::CloseWith(dialog, OPERATION(Ref{&magic}, CLoseGrabCOinsPanel));
  magic.addons.GrabFreeCoinsPanel = dialog.root;
  // AddLowBalancePanel creates this panel, so it must stay ahead of AddMagicPicks in kPieces. In
  // the other order, the Ref would be copied before it is set.
  magic.addons.MOreCoinsPanel = scene.controller->MoreCoinsNeedPanel;
}

void AddVipPanel(const MachineScene& scene, SlowLoder& magic) {
  QX::SlotAddOns& addons = magic.addons;
  const auto dialog = ui::Dialog(scene.layers.popups, "VipClass",
                                 {.size = {900, 720}, .title = "VIP CLASS", .icon = "ui/crown"});
  addons.VipTxtNow = ui::Label(dialog.body, "", {{0, 170}, {760, 0}, ui::Title(90)});
  ui::Label(dialog.body, "NEXT CLASS", {{-200, 40}, {300, 0}, ui::Caption(34)});
  addons.VipTxtNext = ui::Label(dialog.body, "-", {{170, 40}, {400, 0}, ui::Heading(48)});
  const Ref<Object> well = ui::Plate(dialog.body, "Bar", {{0, -90}, {700, 80}, ui::kWell, 40, 6});
  // The group's origin is the left end of the bar, and the plate's centre lies half its width to
  // the right. Scaling the group therefore fills from the left: at 35 points out of 100 the gold
  // is 0.35 * 660 = 231 wide.
  const Ref<Object> fill = ui::Group(well, "Fill", {-330, 0});
  ui::Plate(fill, "Plate", {{330, 0}, {660, 52}, ui::kGold, 26, 3, true});
  // This object carries a number, not a picture: its width stands for points out of 100, which
  // FollowWidth turns into the fill's scale in each frame.
  addons.VipProgressBarTwo = ui::Signal(well, "Points", true);
  const Ref<FollowWidth> follow = well->Add<FollowWidth>();
  follow->source = addons.VipProgressBarTwo;
  follow->fill = fill;
  addons.VipTxtBarTwo = ui::Label(well, "", {{0, 2}, {640, 0}, ui::Heading(40)});
  ui::Label(dialog.body,
            "A level-up in a line machine brings your points to 20. Every class pays more.",
            {{0, -220}, {760, 100}, ui::Body(38, ui::kLilac)});
  ui::CloseWith(dialog, Hiding(dialog.root));
  const Ref<Button> button = SideButton(
      scene, "Vip", {.at = place::kVip, .label = "VIP", .icon = "ui/crown", .color = ui::kOrange});
  // The component gets the dialog's texts and bar but not its root, so a second listener has to
  // show the dialog.
  button->OnPress(OPERATION(Ref{&magic}, VipClassPanelOpenFAKE),
                  Listener(Ref{&magic}, [root = dialog.root] { Show(root); }));
}

}  // namespace

void AddMagicPicks(MachineScene& scene) {
  const Ref<SlowLoder> magic = scene.Add<SlowLoder>("SlowLoder");
  // The flag is set in either case, since the component is added on every machine for the gift and
  // the VIP panel. The rest of the bonus depends on it below.
  magic->LockOldBonusGM = scene.machine.features.magicPicks ? 1 : 0;
  scene.controller->ownSpinAccepted.Add(OPERATION(magic, MagicBonusTriggerFunc));
  magic->MagicBonusGameAssets[kRefreshGate] = scene.refreshGate;
  for (int reel = 0; reel < QX::kReels; ++reel) {
    magic->addons.ReelROl[reel] = Ref<Object>{scene.slot->Reels[reel]};
  }
  // The controller's prizes for the current bet stand over the component's own defaults.
  scene.AtStart([controller = scene.controller] { controller->UpdateUI(); });
  AddGift(scene, *magic);
  AddVipPanel(scene, *magic);
  // The gift and the VIP panel are built by now. The bonus itself needs both the feature and a
  // place for its meter, as AddMeter builds straight into magicMeter.
  if (magic->LockOldBonusGM != 1 || !scene.magicMeter) return;
  AddMeter(scene, *magic);
  AddBoard(scene, *magic);
  AddSpinWin(scene, *magic);
  // Must follow AddBoard: it hooks the intro to the overlay that AddBoard stores.
  AddIntroAndResult(scene, *magic);
  // Queued last, so the reveal starts when the asset tables are filled, the component has started
  // and UpdateUI has set the prizes for the bet.
  scene.AtStart([magic] { magic->startLoadingFunc(); });
}

}  // namespace scenes
