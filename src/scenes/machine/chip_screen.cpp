// The chip bonus: its board over the reels, its counters and the choice of variant.

#include "bonus/cleo/cleo_game.h"
#include "scenes/machine/bonus_pieces.h"
#include "scenes/machine/reel_window.h"

namespace scenes {
namespace {

using namespace QX::chip_object;
using QX::chip_light::kChoiceGlow, QX::chip_light::kChoiceMark, QX::chip_light::kFlashes,
    QX::chip_light::kTab;

// Builds the chip bonus's screens and files their parts in the game's indexed sets, through which
// the game later shows, hides and fills them. AddChipBonus is the entry: it makes the board, the
// counters, the choice panel and the result panels, in that order. Children made later lie over
// earlier ones, so the order of calls decides what covers what. Presses go back to the game as
// operations, and at the close a signal object passes control to the machine's controller.
constexpr float kChip = 168;
// Rows of the chip board count from the top, as the player reads them.
Vec2 CellAt(int cell) {
  // Cells run down one reel before the next begins. With three rows, cell 3 is reel 1, row 0 and
  // cell 7 is reel 2, row 1. ReelWindow counts its rows from the bottom, hence the flip below: row
  // 0 is passed on as 2.
  const int reel = cell / QX::chips::kRows, row = cell % QX::chips::kRows;
  return ReelWindow::Cell(reel, QX::chips::kRows - 1 - row);
}

// A chip pops in when it lands; its benefit makes it pulse and glow.
Ref<Object> Chip(const Ref<Object>& board, QX::CleoGame& cleo, int cell) {
  const Ref<Object> chip = ui::HiddenGroup(board, "Chip", CellAt(cell));
  // The shine is made before the picture so that it lies behind the chip.
  const Ref<Object> shine = ui::Glow(chip, {.size = 260, .color = ui::kGold.WithAlpha(0.8f)});
  Hide(shine);
  cleo.ChipPictures[cell] = ui::Picture(chip, "bonus/chip-normal", {.size = kChip});
  cleo.ChipValueTxtSet[cell] =
      ui::Label(chip, "", {.at = {0, -2}, .box = {124, 0}, .style = ui::Gold(46)});
  // The badge has its own slot beside the value's, so it can be shown without touching the amount.
  // It starts hidden, and its pop plays when it appears.
  const Ref<Object> doubled = cleo.ChipValueTxtSetObj[cell] =
      ui::Plate(chip, "Doubled", {{54, 60}, {78, 50}, ui::kRed, ui::kRound, 3});
  ui::Label(doubled, "x2", {.box = {60, 0}, .style = ui::Heading(32)});
  Animate(doubled, motion::PopIn(0.3f));
  Hide(doubled);
  const Ref<Animator> animator = chip->Add<Animator>();
  animator->AddState({.name = "Landed", .motion = motion::PopIn(0.3f)});
  const Motion glow = motion::Pulse(0.12f, 0.5f);
  // Each flag gets a state of its own name with the same pulse, so whichever one is set, the chip
  // moves alike. The track drives the shine along with the chip.
  for (const char* flag : {"MajorBGate", "NormalBGate", "MajorBGateDio", "NormalBGateDio"}) {
    animator->AddState(
        {.name = flag, .motion = glow, .tracks = {{shine, motion::Glimmer(0.4f, 0.5f)}}});
    animator->WhenFlag(flag, true, flag);
  }
  // A shine left over from an earlier benefit would otherwise still be there when the chip lands
  // again.
  WhenShown(chip, [shine] { Hide(shine); });
  return chip;
}

// Lays the board from back to front: felt, cells, reel covers, chips, then the flashes and frames.
// The cell index is shared by ChipsSet, ChipPictures and both value sets, so one number finds
// every part of a chip.
void AddBoard(QX::CleoGame& cleo, const Ref<Object>& board) {
  ui::Plate(board, "Felt", {ReelWindow::kCentre, ReelWindow::kSize, ui::kWell, 40, 8, true});
  for (int reel = 0; reel < QX::kReels; ++reel) {
    for (int row = 0; row < QX::kRows; ++row) {
      ui::Plate(board, "Cell", {ReelWindow::Cell(reel, row), {176, 176}, ui::kPanel, 30, 3});
    }
  }
  for (int reel = 0; reel < QX::kReels; ++reel) {
    const Ref<Object> cover = cleo.ReelCovers[reel] =
        ui::HiddenGroup(board, "Turning", ReelWindow::Reel(reel));
    ui::Picture(cover, "bonus/reel-cover", {.box = {176, 560}});
    Animate(cover, motion::Shake(5));
    // The reels' glows take the first kReels slots of LightBulbSet, so the named indexes used for
    // flashes and choice marks have to lie beyond them.
    cleo.LightBulbSet[reel] = ui::Glow(board, {ReelWindow::Reel(reel) + Vec2{0, 300}, 240});
    Hide(cleo.LightBulbSet[reel]);
  }
  // The slot after the last reel's cover holds sparkles over the whole window. This needs
  // chips::kReels to agree with the kReels of the loop above; a smaller value would replace a
  // reel's cover.
  cleo.ReelCovers[QX::chips::kReels] =
      ui::Sparkles(board, ReelWindow::kCentre, ReelWindow::kSize, 6);
  // Locked chips stay in sight above a turning reel.
  for (int cell = 0; cell < QX::chips::kCells; ++cell) {
    cleo.ChipsSet[cell] = Chip(board, cleo, cell);
  }
  for (int flash = 0; flash < 3; ++flash) {
    // The three flashes stand in a row above the window's centre, at x offsets of -460, 0 and 460.
    const Vec2 at = ReelWindow::kCentre + Vec2{(flash - 1) * 460.f, 330};
    const Ref<Object> light = cleo.LightBulbSet[kFlashes + flash] =
        ui::HiddenGroup(board, "Flash", at);
    ui::StarBurst(light, {0, 0});
  }
  cleo.HideObjctsSet[kSpinFrame] = ui::Halo(board, ReelWindow::kCentre, ReelWindow::kSize);
  cleo.HideObjctsSet[kMajorFlash] = ui::Flash(board, ui::kGold.WithAlpha(0.5f), 0.4f);
}

Ref<Text> Counter(const Ref<Object>& plate, std::string_view caption, float x) {
  ui::Label(plate, caption, {{x - 125, 1}, {230, 0}, ui::Caption(30), Align::Right});
  return ui::Label(plate, "", {{x + 110, 1}, {200, 0}, ui::Gold(46), Align::Left});
}

// What is left to play and what has been won, where the machine shows its own.
void AddCounters(const MachineScene& scene, QX::CleoGame& cleo) {
  auto& frames = cleo.HideObjctsSet;
  const Ref<Object> layer = scene.layers.bonusScreens;
  // Each half gives up 8 units of width and is moved 4 further from the middle. On a strip 1000
  // wide the halves are 492 wide and centred 250 either side, which leaves a gap of 8 between them
  // and 4 at each outer end.
  const Vec2 half{place::kStatusSize.x / 2 - 8, place::kStatusSize.y};
  const Vec2 left = place::kStatus - Vec2{half.x / 2 + 4, 0},
             right = place::kStatus + Vec2{half.x / 2 + 4, 0};
  frames[kBonusFrames] = ui::Plate(layer, "Collect", {left, half, ui::kTeal, ui::kRound, 4});
  cleo.BonusTextSet[QX::chip_text::kCollect] = Counter(frames[kBonusFrames], "COLLECTED", 0);
  frames[kBonusFrames + 1] = ui::Group(frames[kBonusFrames], "Goal");
  // Shares the left half with the collected plate and is made after it, so it covers that plate if
  // both are shown.
  frames[kLockFrame] = ui::Plate(layer, "Locking", {left, half, ui::kOrange, ui::kRound, 4});
  ui::Label(frames[kLockFrame], "CHIPS LOCK IN PLACE",
            {.box = {half.x - 40, 0}, .style = ui::Heading(34)});
  frames[kBonusFrames + 4] = ui::Plate(layer, "SpinsLeft", {right, half, ui::kBlue, ui::kRound, 4});
  cleo.BonusTextSet[QX::chip_text::kSpinsLeft] = Counter(frames[kBonusFrames + 4], "SPINS LEFT", 0);

  frames[kBonusFrames + 3] =
      ui::Plate(layer, "Total", {place::kWin, place::kWinSize, ui::kWell, ui::kRound, 6, true});
  ui::Label(frames[kBonusFrames + 3], "BONUS WIN", {{0, 36}, {400, 0}, ui::Caption(28)});
  cleo.BonusTextSet[QX::chip_text::kTotal] =
      ui::Label(frames[kBonusFrames + 3], "0", {{0, -14}, {520, 0}, ui::Gold(62)});

  frames[kBonusFrames + 5] = ui::Plate(
      layer, "Title", {place::kLogo, {place::kBetweenSideButtons, 200}, ui::kPanel, 50, 6, true});
  cleo.BonusTextSet[QX::chip_text::kTitle] =
      ui::Label(frames[kBonusFrames + 5], "", {.box = {700, 170}, .style = ui::Title(64)});
  ui::Sparkles(frames[kBonusFrames + 5], {0, 0}, {720, 180}, 3);

  // The deck waits under a veil that takes every touch.
  const Ref<Object> veil = cleo.ButtonCOverCaseClassy =
      ui::TouchCover(layer, "DeckCover", {0, -800}, {1080, 420});
  // The fill and the words are children of the veil, so pinning, showing or hiding it carries them
  // along.
  veil->pin = Edge::Bottom;
  ui::Fill(veil, Rgb(0x12052a, 0.72f), {0, 0}, {1080, 420});
  Animate(ui::Label(veil, "BONUS IN PLAY", {.box = {800, 0}, .style = ui::Title(70)}),
          motion::Pulse(0.05f, 1.4f));
  // The goal is hidden in its own right, so showing its parent plate does not reveal it. Slot
  // kBonusFrames + 2 is left out because AddChipBonus fills it with the board, which is created
  // hidden.
  for (const auto& frame :
       {frames[kBonusFrames], frames[kBonusFrames + 1], frames[kBonusFrames + 3],
        frames[kBonusFrames + 4], frames[kBonusFrames + 5], frames[kLockFrame], veil}) {
    Hide(frame);
  }
}

// What sets one variant's button apart; tab names its picture. The views own no text, so they must
// point at something that outlives the call, as the literals in ChoicePanel do.
struct Choice {
  std::string_view name, tab, rule;
  Color color;
};

// Returns the button without an action, and the caller attaches the variant's operation. The art
// goes on the button's face, not on the panel behind it.
Ref<Button> ChoiceButton(const Ref<Object>& body, const Choice& choice, float y) {
  const Ref<Button> button = ui::BareButton(body, std::string{choice.name}, {0, y}, {860, 260});
  const Ref<Object> face = ui::FaceOf(button);
  ui::Plate(face, "Plate", {{0, 0}, {860, 260}, choice.color, 44, 6, true});
  ui::Picture(face, choice.tab, {.at = {-310, 0}, .size = 200});
  ui::Label(face, choice.name, {{110, 62}, {580, 0}, ui::Title(58)});
  ui::Label(face, choice.rule, {{110, -40}, {590, 130}, ui::Body(36)});
  return button;
}

// Chosen: the variant's tab fills the panel, and nothing more can be pressed.
void AddChosenMark(const Ref<Object>& body, QX::CleoGame& cleo) {
  const Ref<Object> mark = cleo.LightBulbSet[kChoiceMark] = ui::HiddenGroup(body, "Chosen");
  ui::TouchCover(mark, "Cover", {0, 0}, {900, 1000});
  ui::Plate(mark, "Backing", {{0, 0}, {880, 900}, ui::kPanel, 40, 0});
  cleo.LightBulbSet[kChoiceGlow] = ui::Rays(mark, {{0, 60}, 900});
  // Shows the collect tab until another picture is set; the slot lets the game reach it once the
  // variant is known.
  cleo.LightBulbSet[kTab] = ui::Picture(mark, "bonus/tab-collect", {.at = {0, 80}, .size = 380});
  Animate(cleo.LightBulbSet[kTab], motion::PopIn(0.4f) + motion::Pulse(0.05f, 0.8f));
  ui::Label(mark, "GOOD LUCK!", {{0, -260}, {800, 0}, ui::Title(96)});
  ui::StarBurst(mark, {0, 80});
}

Ref<Object> ChoicePanel(const MachineScene& scene, const Ref<QX::CleoGame>& cleo) {
  const auto dialog =
      ui::Dialog(scene.layers.popups, "ChipChoice",
                 {.size = {960, 1080}, .title = "PICK YOUR BONUS", .icon = "ui/coin"});
  // The buttons are 260 high and 290 apart, so 30 units stay free between neighbours and the three
  // together span -420 to 420.
  ChoiceButton(dialog.body,
               {"COLLECT CHIPS", "bonus/tab-collect",
                "8 free spins. Every chip counts: collect 60 for the GRAND.", ui::kBlue},
               290)
      ->OnPress(OPERATION(cleo, ClassyBonusGameButtonFuncOne));
  ChoiceButton(dialog.body,
               {"LOCKIN CHIPS", "bonus/tab-lockin",
                "5 free spins. Chips lock in. Fill all 15 cells for the GRAND.", ui::kRed},
               0)
      ->OnPress(OPERATION(cleo, ClassyBonusGameButtonFuncTwo));
  ChoiceButton(dialog.body,
               {"JEWEL BLAST", "bonus/tab-jewel",
                "5 free spins. Jewels lock in and may carry a MAJOR or MINOR.", ui::kViolet},
               -290)
      ->OnPress(OPERATION(cleo, ClassyBonusGameButtonFuncTree));
  // The mark has to come after the buttons: its cover, 1000 high, then lies over all three and
  // takes their touches. Made earlier, it would lie beneath them.
  AddChosenMark(dialog.body, *cleo);
  ui::SoundOnShow(dialog.root, "kit/bonus-banner");
  return dialog.root;
}

}  // namespace

void AddChipBonus(MachineScene& scene, const Ref<QX::CleoGame>& cleo) {
  auto& frames = cleo->HideObjctsSet;
  const Ref<Object> board = frames[kBonusFrames + 2] =
      ui::HiddenGroup(scene.layers.bonusScreens, "ChipBoard");
  AddBoard(*cleo, board);
  AddCounters(scene, *cleo);
  // The bonus title stands at the logo's place, so the game keeps the logo among its frames as
  // well. scene.logo must be built before this runs.
  frames[kMachineParts] = scene.logo;
  const Ref<Object> choice = frames[kStartHidden] = ChoicePanel(scene, cleo);
  scene.controller->WInCommenPackAnimSet[QX::win_anim::kChipChoicePanel] = choice;
  frames[kResult] = ChipResultPanel(scene, cleo, false);
  frames[kGrandResult] = ChipResultPanel(scene, cleo, true);
  // One panel serves two owners, the game's frames and the controller's celebration, so a change
  // to it shows in both.
  frames[kJackpotPanel] = scene.controller->celebration.JackpotPanelp =
      ChipJackpotPanel(scene, cleo);
  // The close hands the total to the machine's own celebration.
  const Ref<Object> celebrate = cleo->ClosingCelebration[0] =
      ui::Signal(scene.layers.logic, "CelebrateChips");
  // The signal hides itself first so that showing it at the next close fires again. The handles
  // are captured by value because the handler runs long after this function has returned.
  // RestoreLive comes before the celebration starts.
  WhenShown(celebrate, [celebrate, controller = scene.controller] {
    Hide(celebrate);
    if (!controller) return;
    controller->classic.RestoreLive();
    controller->CommonWinAnimFuncMainSpecial();
  });
}

}  // namespace scenes
