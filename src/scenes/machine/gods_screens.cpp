// The pick-a-god bonus's own screens: the eight boxes, the outcome and the final count.

#include <fmt/format.h>

#include "bonus/cleo/cleo_game.h"
#include "core/keys.h"
#include "core/number_text.h"
#include "scenes/machine/gods_pieces.h"

namespace scenes {
namespace {

using namespace QX::god_asset;

// A box: closed it bobs; picked it bursts open on its outcome; turned back it fades.
Ref<Button> Box(const Ref<Object>& screen, int box, QX::IconCHangerScript& gods) {
  constexpr float kGapX = 250, kGapY = 300;
  // Four columns by two rows, centred on x = 0. Box 0 gets (0 - 1.5) * 250 = -375 and 300 / 2 - 60
  // = 90; box 6 gets (2 - 1.5) * 250 = 125 and -150 - 60 = -210.
  const Vec2 at{(box % 4 - 1.5f) * kGapX, (box < 4 ? 1 : -1) * kGapY / 2 - 60};
  const Ref<Button> button = ui::BareButton(screen, fmt::format("Box{}", box + 1), at, {230, 250});
  button->object().tag = fmt::format("Pikbtn{}", box + 1);
  const Ref<Object> face = ui::FaceOf(button);
  const Ref<Object> closed = ui::Group(face, "Closed");
  ui::Picture(closed, "bonus/gods/box", {.size = 240});
  const Ref<Object> open = ui::Group(face, "Open");
  ui::Picture(open, "bonus/gods/box-open", {.size = 300, .blend = Blend::Add});
  // Every box starts with the Zeus picture. The picture is handed over under the box's index, so
  // what the box holds can be set without rebuilding it.
  gods.pick.outcomeImages[box] = ui::Picture(open, "bonus/gods/zeusIco", {.size = 210});
  // The open groups take consecutive slots from kOutcomeImages on, so the slots after that
  // constant must stay free for one group per box.
  gods.BonusGameAssetSets[kOutcomeImages + box] = open;
  const Ref<Animator> animator = button->object().Add<Animator>();
  // Scale zero keeps the open group out of sight in the Closed state while leaving it active, so
  // the animator can bring it in without a separate Show.
  const Motion hidden = motion::Hold({.scale = Vec2{0}});
  // The last argument of Bob grows by 0.2 with each box, from 0 for the first to 1.4 for the
  // eighth, so the row doesn't bob in unison.
  animator->AddState(
      {.name = "Closed", .motion = motion::Bob(8, 1.6f, 0.2f * box), .tracks = {{open, hidden}}});
  // The two tracks overlap on purpose. The closed box swells until 0.15 s and is gone at 0.35 s,
  // while the open one starts to grow at 0.3 s, so there is no empty moment between them. The open
  // one overshoots to 1.15 at 0.6 s, settles at 0.8 s, and from that same moment pulses.
  animator->AddState(
      {.name = "Picked",
       .tracks = {
           {closed, motion::Keyframes(
                        {{0, {}}, {0.15f, {.scale = Vec2{1.25f}}}, {0.35f, {.scale = Vec2{0}}}})},
           {open, motion::Keyframes({{0, {.scale = Vec2{0}}},
                                     {0.3f, {.scale = Vec2{0}}},
                                     {0.6f, {.scale = Vec2{1.15f}}, ease::Back},
                                     {0.8f, {}}}) +
                      motion::After(0.8f, motion::Pulse(0.05f, 0.9f))}}});
  // Fades to 0.3 and not to nothing, so a box that has been turned back still marks its place in
  // the grid.
  animator->AddState(
      {.name = "Away", .motion = motion::Keyframes({{0, {}}, {0.5f, {.alpha = 0.3f}}})});
  // These flag names are plain strings and must match, letter for letter, the ones set on the
  // animator. Pikbck has a transition for true alone; the way back to Closed is Pikgt turning
  // false.
  animator->WhenFlag("Pikgt", true, "Picked");
  animator->WhenFlag("Pikgt", false, "Closed");
  animator->WhenFlag("Pikbck", true, "Away");
  return button;
}

// The script has one method per box and OPERATION takes a method by name, so the index is turned
// into a name here. The order must follow Box's numbering: index 0 is the button "Box1" and goes
// to SelectBonusGameFunc. The default branch serves index 7.
void BindBox(const Ref<Button>& button, QX::IconCHangerScript& gods, int box) {
  const Ref<QX::IconCHangerScript> target{&gods};
  switch (box) {
    case 0:
      return button->OnPress(OPERATION(target, SelectBonusGameFunc));
    case 1:
      return button->OnPress(OPERATION(target, SelectBonusGameFuncTwo));
    case 2:
      return button->OnPress(OPERATION(target, SelectBonusGameFuncTree));
    case 3:
      return button->OnPress(OPERATION(target, SelectBonusGameFuncFour));
    case 4:
      return button->OnPress(OPERATION(target, SelectBonusGameFuncFive));
    case 5:
      return button->OnPress(OPERATION(target, SelectBonusGameFuncSix));
    case 6:
      return button->OnPress(OPERATION(target, SelectBonusGameFuncSeven));
    default:
      return button->OnPress(OPERATION(target, SelectBonusGameFuncEight));
  }
}

// Builds the screen hidden under the storm and files its parts in the script's asset slots, so the
// title, the counter and the hint can each be shown or hidden apart from the rest. AddGodsPage
// later reads kBoxScreen, so this has to run before it.
void AddBoxScreen(const Ref<Object>& storm, QX::IconCHangerScript& gods) {
  auto& assets = gods.BonusGameAssetSets;
  const Ref<Object> screen = assets[kBoxScreen] = ui::HiddenGroup(storm, "Boxes", {0, -40});
  Animate(screen, motion::FadeIn(0.4f));
  assets[kBoxTitle] = ui::Group(screen, "Title", {0, 560});
  ui::Ribbon(assets[kBoxTitle], "PICK A BOX", {0, 0}, 720, ui::kViolet)->SetStyle(ui::Title(84));
  assets[kBoxCounter] = ui::Group(screen, "Round", {0, 430});
  // Left empty here; the text is reached through pick.visitText.
  gods.pick.visitText = ui::Label(assets[kBoxCounter], "", {{0, 0}, {600, 0}, ui::Gold(56)});
  assets[kBoxHint] = ui::Group(screen, "Hint", {0, -420});
  ui::Label(assets[kBoxHint], "A god plays twelve free games for you. Beware the joker's vortex!",
            {{0, 0}, {860, 120}, ui::Body(40, ui::kLilac)});
  const Ref<Text> added = ui::Label(screen, "", {{0, -530}, {860, 0}, ui::Gold(46)});
  // The total is read from the store at each showing, so a return to the boxes after some free
  // games shows the new sum. It isn't refreshed while the screen stays open.
  WhenShown(screen, [added] {
    added->SetText("ADDED SO FAR " + AmountText(added->store().Get(keys::kBonusGameTotalWin)));
  });
  // Box and BindBox both assume eight boxes. A ninth, index 8, would land at column 8 % 4 = 0 of
  // the lower row, on top of box 4, and would fall into the default branch of BindBox.
  for (int box = 0; box < ::god_rules::kBoxes; ++box) BindBox(Box(screen, box, gods), gods, box);
  // The burst sits at y = -60, halfway between the two rows at 90 and -210.
  const Ref<Object> pickGlow = ui::Group(screen, "BoxPick");
  pickGlow->tag = "BoxPikgt";
  ui::StarBurst(pickGlow, {0, -60}, kGodsThunder);
  // Scale and visibility are put back at every showing, so a glow that was shrunk or hidden during
  // one visit starts the next one whole.
  WhenShown(screen, [pickGlow] {
    pickGlow->scale = Vec2{1};
    Show(pickGlow);
  });
}

// What each god does, opened from the boxes.
void AddGodsPage(const Ref<Object>& storm, const Ref<Object>& screen, QX::IconCHangerScript& gods) {
  // The page hangs on the storm while its "?" button belongs to the box screen, so the button
  // comes and goes with the boxes. Opening and closing both go through the script's paytable
  // methods; nothing here shows the dialog directly.
  const auto dialog = ui::Dialog(storm, "GodsPage", {.size = {940, 1160}, .title = "THE GODS"});
  dialog.popup->stacksOn = storm;
  gods.PayTableIconSet[8] = dialog.root;
  constexpr std::array<std::array<std::string_view, 2>, 5> kRows{{
      {"zeusIco", "Zeus raises the multiplier by one at each of his four stages."},
      {"posidenIco", "Poseidon hangs up to six charms and sets the multiplier to their number."},
      {"athenaIco", "Athena awards a multiplier of up to X10 at each stage."},
      {"hasesIco", "Hades hangs up to six charms and doubles their number."},
      {"LoseIco",
       "The joker's vortex ends the bonus. The later the round, the more boxes hold it."},
  }};
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    // Rows lie 185 apart, at 380, 195, 10, -175 and -360. With pictures 150 high that leaves a gap
    // of 35.
    const float y = 380 - 185 * static_cast<float>(row);
    ui::Picture(dialog.body, fmt::format("bonus/gods/{}", kRows[row][0]),
                {.at = {-330, y}, .size = 150});
    ui::Label(dialog.body, kRows[row][1], {{90, y}, {620, 160}, ui::Body(36), Align::Left});
  }
  ui::CloseWith(dialog, OPERATION(Ref{&gods}, ClosePaytableFunc));
  ui::RoundButton(screen, "GodsInfo",
                  {.at = {400, 560}, .size = 112, .label = "?", .color = ui::kBlue})
      ->OnPress(OPERATION(Ref{&gods}, OpenPaytableFunc));
}

void AddOutcome(const Ref<Object>& storm, QX::IconCHangerScript& gods) {
  auto& assets = gods.BonusGameAssetSets;
  const auto dialog = ui::Dialog(storm, "Outcome", {.size = {920, 1000}, .title = "THE BOX HOLDS"});
  dialog.popup->stacksOn = storm;
  assets[kOutcomePanel] = dialog.root;
  ui::Rays(dialog.body, {{0, 230}, 800});
  gods.pick.GodSelectedIcon =
      ui::Picture(dialog.body, "bonus/gods/zeusIco", {.at = {0, 230}, .size = 340});
  gods.pick.BonusGMNametxt = ui::Label(dialog.body, "", {{0, -10}, {840, 0}, ui::Title(64)});
  gods.pick.BonusGMDescriptiontxt =
      ui::Label(dialog.body, "", {{0, -150}, {800, 190}, ui::Body(40)});
  // The count has a group of its own so that the whole line can be dropped when the box ends the
  // bonus.
  const Ref<Object> games = ui::Group(dialog.body, "Games", {0, -262});
  gods.pick.BonusGMFreeSpinsCount = ui::Label(games, "", {{0, 0}, {700, 0}, ui::Gold(50)});
  const Ref<Button> go = ui::PushButton(
      dialog.body, "Go", {.at = {0, -400}, .size = {520, 140}, .label = "PLAY", .beckons = true});
  go->OnPress(OPERATION(&gods, GoToBonusGameNow));
  // The choice is made at the moment of showing, so PassingBonusGameID must be set before the
  // panel opens. With kEndOutcome the games line disappears and the button reads "SEE THE TOTAL";
  // with a god it reads "PLAY 12 GAMES". The script is captured by reference and must outlive the
  // panel.
  WhenShown(dialog.root, [&gods, games, label = ui::LabelOf(go)] {
    const bool god = gods.pick.PassingBonusGameID != ::god_rules::kEndOutcome;
    SetShown(games, god);
    label->SetText(god ? "PLAY 12 GAMES" : "SEE THE TOTAL");
  });
}

// Unlike the outcome and the gods' page, this dialog doesn't stack on the storm, so it can open
// after the storm has gone.
void AddFinalPanel(const MachineScene& scene, QX::IconCHangerScript& gods) {
  auto& assets = gods.BonusGameAssetSets;
  const auto dialog =
      ui::Dialog(scene.layers.popups, "GodsTotal",
                 {.size = {920, 820}, .title = "PICK-A-GOD", .icon = "bonus/gods/crown"});
  assets[kFinalPanel] = dialog.root;
  assets[kFinalExtras] = ui::Group(dialog.body, "Shower");
  ui::CoinBurst(assets[kFinalExtras], {0, 120}, 6);
  ui::Label(dialog.body, "THE GODS' MULTIPLIERS ADDED", {{0, 210}, {800, 0}, ui::Heading(52)});
  const Ref<Object> well =
      ui::Plate(dialog.body, "Total", {{0, 40}, {760, 190}, ui::kWell, 60, 10});
  ui::Bulbs(well, {0, 0}, {748, 178}, 56, 4);
  gods.pick.BonusFinalWinText = ui::Label(well, "0", {{0, 2}, {680, 0}, ui::Gold(120)});
  ui::Label(dialog.body, "Every win of the free games is already in your balance.",
            {{0, -130}, {760, 110}, ui::Body(38, ui::kLilac)});
  ui::PushButton(dialog.body, "Done", {.at = {0, -290}, .size = {480, 140}, .label = "CONTINUE"})
      ->OnPress(OPERATION(&gods, BonusGameResultFinal));
}

}  // namespace

// The order matters: the storm is the parent of the boxes and the base on which both dialogs
// stack, and the gods' page needs the box screen for its button.
void AddGodScreens(const MachineScene& scene, QX::IconCHangerScript& gods) {
  auto& assets = gods.BonusGameAssetSets;
  // Around the machine for the whole bonus, with its music.
  const Ref<Object> layer = assets[kBonusLayer] =
      ui::HiddenGroup(scene.layers.backdrop, "GodsBonus");
  Animate(ui::Fill(layer, Rgb(0x2a0a6a, 0.72f)), motion::FadeIn(0.8f));
  ui::Rays(layer, {place::kLogo, 1200, kGodsThunder.WithAlpha(0.3f)});
  ui::Sparkles(layer, {0, 560}, {1040, 600}, 6);
  const Ref<AudioSource> music = ui::Music(layer, "music/bonus-gods");
  HushSoundtrack(scene, layer);

  const Ref<Object> storm = AddGodStorm(scene, gods);
  AddBoxScreen(storm, gods);
  AddGodsPage(storm, assets[kBoxScreen], gods);
  AddOutcome(storm, gods);
  assets[kGodHandOff] = ui::HiddenGroup(scene.layers.overReels, "GamesBegin", ReelWindow::kCentre);
  // The fade starts at 2.2 s and takes 0.4 s, which ends exactly with the 2.6 s given to
  // AnimateOnce. Change these numbers together.
  AnimateOnce(assets[kGodHandOff], 2.6f,
              motion::PopIn() + motion::After(2.2f, motion::FadeOut(0.4f)));
  ui::Ribbon(assets[kGodHandOff], "LET THE GAMES BEGIN!", {0, 0}, 860, ui::kOrange);
  AddFinalPanel(scene, gods);
}

// Creates the script and ties it to the controller on every machine, even one without the feature,
// so that code holding IConChangerPack finds an object. The feature flag decides at the end
// whether the screens are built.
void AddPickAGod(MachineScene& scene) {
  QX::SceneSlotGame& controller = *scene.controller;
  const Ref<QX::IconCHangerScript> gods = scene.Add<QX::IconCHangerScript>("IconCHangerScript");
  gods->switchedOn = scene.machine.features.pickAGod;
  controller.gods.IConChangerPack = gods;
  controller.spinAccepted.Add(OPERATION(gods, RandomGeneratorReloader));
  gods->FreeSpinGate = controller.board.FreeSpinBackground;
  gods->toggleAutoSpin = controller.toggleAutoSpin;
  gods->InBonusGameGate = scene.bonusCover;
  // The same signal goes to the script and into the controller's list of spin holds, so the script
  // can raise it without knowing the other holds.
  gods->spinHold = ui::Signal(scene.layers.logic, "GodTriggerWaits");
  controller.spinHolds.push_back(gods->spinHold);
  gods->runOverMarker = controller.WildbonusIcoSet[QX::bonus_icon::kRunOver];
  // A bonus that three bonus symbols open waits for this one to end, and this one for it.
  gods->ended.Add(
      Listener(scene.controller, [&controller] { controller.classic.ResumeWaiting(); }));
  // Both conditions are functions, not stored values, because the answer changes from spin to spin
  // and must be worked out when asked.
  gods->reelsTaken = [&controller] {
    return controller.Slot->InSpin || controller.Slot->gameResult.InFreeSpin() ||
           controller.animal.running() || controller.machineBonus.Busy();
  };
  // The chip bonus holds the cover from its opening to its close, its board included.
  gods->coverTaken = [&controller, cleo = scene.cleo] {
    return controller.classic.Opening() ||
           IsShown(controller.WInCommenPackAnimSet[QX::win_anim::kChipChoicePanel]) ||
           (cleo && cleo->chips.running());
  };
  gods->InforButton = controller.btnPayTable;
  gods->MinBetBtn = controller.MachineButtonSet[1];
  gods->MaxBeBtn = controller.btnBet;
  EXPOSE(gods, testTestTestwin);
  EXPOSE(gods, ResetForCleoGame);
  AddGodsRun(scene);
  // With the feature off, the connections above exist but the reveal and the screens don't, so
  // their asset slots stay unfilled.
  if (!gods->switchedOn) return;
  AddGodReveal(scene, *gods);
  AddGodScreens(scene, *gods);
}

}  // namespace scenes
