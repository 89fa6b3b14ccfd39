// What the pick-a-god bonus shows over the machine's reels: its own scatters at every spin, and
// the gods' runs of free games with their multipliers and charms.

#include <fmt/format.h>

#include "core/keys.h"
#include "core/number_text.h"
#include "scenes/machine/gods_pieces.h"

namespace scenes {
namespace {

using namespace QX::god_icon;
namespace sheet = QX::god_sheet;

constexpr Color kThunder = Rgb(0x8fd0ff);
constexpr Color kStormViolet = Rgb(0x5a2ad8);

// A scatter of the gods: a thunder stone that drops onto the top of its reel and hums.
Ref<Object> Scatter(const Ref<Object>& parent, int reel) {
  const Ref<Object> stone = ui::HiddenGroup(parent, fmt::format("GodScatter{}", reel + 1),
                                            ReelWindow::Cell(reel, QX::kRows - 1) + Vec2{0, 40});
  const Ref<Animator> animator =
      Animate(stone, motion::Keyframes({{0, {.offset = {0, 160}, .scale = Vec2{0.4f}, .alpha = 0}},
                                        {0.25f, {.scale = Vec2{1.15f}}, ease::Out},
                                        {0.4f, {}}}) +
                         motion::Bob(6, 1.1f));
  animator->AddState(
      {.name = "Runb", .motion = motion::Pulse(0.12f, 0.35f) + motion::Sway(8, 0.5f)});
  animator->WhenFlag("Runb", true, "Runb");
  ui::Glow(stone, {.size = 300, .color = kThunder.WithAlpha(0.6f)});
  ui::Picture(stone, "bonus/gods/scatter", {.size = 170});
  ui::StarBurst(stone, {0, 0}, kThunder);
  return stone;
}

// The boost: two stones have fallen, and the fifth reel may call down a third.
Ref<Object> BoostSign(const Ref<Object>& parent) {
  const Ref<Object> sign = ui::HiddenGroup(parent, "GodBoost", ReelWindow::Reel(QX::kReels - 1));
  Animate(sign, motion::PopIn() + motion::Pulse(0.06f, 0.8f));
  ui::Halo(sign, {0, 0}, {176, 540}, kThunder);
  const Ref<Object> plate =
      ui::Plate(sign, "Plate", {{0, 0}, {176, 150}, kStormViolet, 30, 5, true});
  ui::Label(plate, "ONE\nMORE?", {{0, 0}, {150, 120}, ui::Heading(40)});
  return sign;
}

void AddScatterReveal(const MachineScene& scene, QX::IconCHangerScript& gods) {
  const Ref<Object> over = ui::Group(scene.layers.overReels, "GodReveal");
  // The gods glance over the reels as each spin starts.
  const Ref<Object> glance = gods.LongAnimSheetSet[sheet::kIdle] =
      ui::HiddenGroup(over, "GodsGlance", ReelWindow::kCentre);
  Animate(glance, motion::Keyframes({{0, {.alpha = 0}}, {0.3f, {}}, {1.5f, {.alpha = 0}}}));
  ui::Halo(glance, {0, 0}, ReelWindow::kSize - 24.f, kThunder);
  for (int reel = 0; reel < QX::kReels; ++reel) {
    const Ref<Object> beam = gods.LongAnimSheetSet[sheet::kLong + reel] =
        ui::HiddenGroup(over, fmt::format("GodBeam{}", reel + 1), ReelWindow::Reel(reel));
    Animate(beam, motion::FadeIn(0.3f) + motion::Glimmer(0.5f, 0.7f, 0.13f * reel));
    ui::Picture(beam, "bonus/gods/beam", {.box = {190, 560}, .blend = Blend::Add});
    const int glow = reel < QX::kReels - 1 ? kGlows + reel : kFifthGlow;
    gods.BonusIconSet[glow] = ui::Halo(over, ReelWindow::Reel(reel), {180, 560}, kStormViolet);
    Hide(gods.BonusIconSet[glow]);
    const int stone = reel < QX::kReels - 1 ? kScatters + reel : kFifthScatter;
    gods.BonusIconSet[stone] = Scatter(over, reel);
  }
  gods.BonusIconSet[kBoostSign] = BoostSign(over);
}

// The charms that a god of wilds hangs on the frame: a pair for each reel, above and below.
void AddCharms(const MachineScene& scene, const Ref<Object>& frame) {
  auto& icons = scene.controller->WildbonusIcoSet;
  constexpr float kEdge = ReelWindow::kSize.y / 2 - 6;
  for (int charm = 0; charm < QX::bonus_icon::kWildSign; ++charm) {
    const int reel = charm / 2;
    const Vec2 at = ReelWindow::Reel(reel) + Vec2{0, charm % 2 == 0 ? kEdge : -kEdge};
    const Ref<Object> holder = icons[charm] = ui::HiddenGroup(frame, "Charm", at);
    const Ref<Animator> light = Animate(holder, motion::PopIn());
    light->AddState({.name = "Dim", .motion = Motion{[](float) { return Pose{.alpha = 0.55f}; }}});
    light->AddState({.name = "Lit", .motion = motion::Pulse(0.15f, 0.5f)});
    light->WhenFlag("lowgt", false, "Dim");
    light->WhenFlag("lowgt", true, "Lit");
    ui::Picture(holder, "bonus/gods/scatter", {.size = 84});
  }
  // The glow of each charm when the spin wins.
  constexpr std::array kCharmOfGlow{0, 1, 2, 3, 4, 5, 8, 9};
  for (std::size_t glow = 0; glow < kCharmOfGlow.size(); ++glow) {
    const Ref<Object> charm = icons[kCharmOfGlow[glow]];
    const Ref<Object> burst = icons[QX::bonus_icon::kWinGlows + glow] =
        ui::HiddenGroup(frame, "CharmGlow", charm->position);
    ui::StarBurst(burst, {0, 0}, ui::kGold);
    ui::Glow(burst, {.size = 200});
  }
}

}  // namespace

void AddGodReveal(const MachineScene& scene, QX::IconCHangerScript& gods) {
  AddScatterReveal(scene, gods);
}

void AddGodsRun(const MachineScene& scene) {
  QX::SceneSlotGame& controller = *scene.controller;
  QX::GodsRun& run = controller.gods;
  auto& middle = controller.BonusMiddleAnimSets;
  auto& icons = controller.WildbonusIcoSet;

  // Around the reels for the length of a run.
  const Ref<Object> frame = middle[QX::middle::kRunFrame] =
      ui::HiddenGroup(scene.layers.overReels, "GodsRunFrame");
  Animate(ui::Halo(frame, ReelWindow::kCentre, ReelWindow::kSize + 10.f, kThunder),
          motion::Glimmer(0.6f, 1.6f));
  ui::Sparkles(frame, ReelWindow::kCentre, ReelWindow::kSize, 4);
  AddCharms(scene, frame);
  // A god of charms rings the reels in gold.
  const Ref<Object> sign = icons[QX::bonus_icon::kWildSign] =
      ui::HiddenGroup(frame, "CharmSign", ReelWindow::kCentre);
  Animate(ui::Halo(sign, {0, 0}, ReelWindow::kSize + 30.f, ui::kGold), motion::Glimmer(0.5f, 0.9f));

  // The run's plate covers the status strip: the multiplier and the games left.
  const Ref<Object> title = middle[QX::middle::kRunTitle] =
      StatusPlate(scene, "GodsRun", Rgb(0x3a1680), /*wholeStrip=*/true);
  const Ref<Object> badge =
      ui::Plate(title, "Multiplier", {{-420, 0}, {150, 84}, ui::kGold, 40, 5, true});
  run.BonusRewardText = ui::Label(badge, "X2", {{0, 2}, {124, 0}, ui::Title(54, Rgb(0x5a3000))});
  Animate(badge, motion::Pulse(0.06f, 1.2f));
  const Ref<Object> counter = middle[QX::middle::kCounterBanner] =
      ui::HiddenGroup(title, "GamesLeft");
  run.BonusGMFreeSpinText = ui::Label(counter, "", {{-40, 1}, {560, 0}, ui::Heading(36)});
  // What the multipliers have added in this bonus, kept in the store by the machine.
  const Ref<Text> added = ui::Label(title, "", {{350, 1}, {260, 0}, ui::Gold(38)});
  ui::EachFrame(title, [added] {
    added->SetText("+" + AmountText(added->store().Get(keys::kBonusGameTotalWin)));
  });
  run.BonusMultiTextTwo = ui::SignalText(title, "HadesTwice");
  middle[QX::middle::kStageBanner] =
      ui::HiddenGroup(scene.layers.logic, "GodsStage");  // a run's stages are under way

  // What the last spin won with the multiplier, along the bottom of the reels.
  const Ref<Object> won = middle[QX::middle::kWinBanner] =
      ui::HiddenGroup(frame, "GodsWin", ReelWindow::kCentre - Vec2{0, ReelWindow::kSize.y / 2});
  Animate(won, motion::PopIn());
  controller.record.BonusGMWinAmountTxt = ui::Ribbon(won, "", {0, 0}, 640, ui::kOrange);
  const Ref<Animator> leaving = won->Add<Animator>();
  leaving->AddState({.name = "Stay"});
  leaving->AddState({.name = "WingtOut", .motion = motion::After(1.9f, motion::FadeOut(0.4f))});
  leaving->WhenFlag("WingtOut", true, "WingtOut");

  icons[QX::bonus_icon::kCurtain] = ui::HiddenGroup(scene.layers.overReels, "GodCurtain");
  Animate(ui::Fill(icons[QX::bonus_icon::kCurtain], Rgb(0x0a0418, 0.85f), ReelWindow::kCentre,
                   ReelWindow::kSize),
          motion::FadeIn(0.5f));
  const Ref<Object> dragon = icons[QX::bonus_icon::kDragon] =
      ui::HiddenGroup(scene.layers.overReels, "Dragon", ReelWindow::kCentre);
  Animate(ui::Picture(dragon, "bonus/gods/dragon", {.size = 420}),
          motion::Keyframes({{0, {.offset = {-700, -120}, .rotation = 10}},
                             {2, {.offset = {0, 40}, .scale = Vec2{1.2f}}},
                             {4, {.offset = {760, 160}, .rotation = -10, .alpha = 0}}}));
  ui::SoundOnShow(dragon, "kit/wild-win");
  controller.WInCommenPackAnimSet[QX::win_anim::kStageMarker] =
      ui::HiddenGroup(scene.layers.overReels, "StageSpin");
  ui::Sparkles(controller.WInCommenPackAnimSet[QX::win_anim::kStageMarker], ReelWindow::kCentre,
               ReelWindow::kSize, 18);
  AddGodShows(scene);
}

}  // namespace scenes
