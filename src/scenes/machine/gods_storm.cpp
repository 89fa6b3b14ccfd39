// The pick-a-god bonus's storm: the sky, the temple, the gods' call and the intro.

#include <fmt/format.h>

#include "scenes/machine/gods_pieces.h"

namespace scenes {
namespace {

using namespace QX::god_asset;

// Returns a hidden group whose fill starts clear, peaks at 0.08 s and is clear again at `seconds`,
// which must therefore be more than 0.08. Nothing here hides the group afterwards.
Ref<Object> Flash(const Ref<Object>& parent, std::string name, Color color, float seconds) {
  const Ref<Object> flash = ui::HiddenGroup(parent, std::move(name));
  Animate(ui::Fill(flash, color), motion::Keyframes({{0, {.alpha = 0}},
                                                     {0.08f, {.alpha = 0.9f}, ease::Linear},
                                                     {seconds, {.alpha = 0}}}));
  return flash;
}

}  // namespace

// Builds the storm as one popup and returns it, so that the box screen can be placed inside and
// the dialogs stacked on it. The popup itself is filed under kBolts, so hiding that slot hides the
// sky, the temple, the call, the flashes and the intro together.
Ref<Object> AddGodStorm(const MachineScene& scene, QX::IconCHangerScript& gods) {
  auto& assets = gods.BonusGameAssetSets;
  const Ref<Popup> popup = ui::BarePopup(scene.layers.popups, "GodStorm");
  popup->dim = 0.4f;
  const Ref<Object> storm = assets[kBolts] = popup;
  // The storm gathers over the machine, the temple rises out of it, and the gods are called.
  assets[kSky] = ui::Group(storm, "Sky");
  Animate(ui::Picture(assets[kSky], "bonus/gods/storm", {.box = kTallCanvas}),
          motion::FadeIn(1.5f));
  for (int cloud = 0; cloud < 3; ++cloud) {
    // Each cloud sinks from 700 above its place and arrives half a second after the one before: at
    // 1.5, 2 and 2.5 s.
    Animate(ui::Picture(assets[kSky], "bonus/gods/cloud",
                        {.at = {0, 760.f - 130 * cloud}, .size = 1200}),
            motion::Keyframes(
                {{0, {.offset = {0, 700}, .alpha = 0}}, {1.5f + 0.5f * cloud, {}, ease::Out}}) +
                motion::Sway(2, 6 + cloud));
  }
  assets[kPickBackdrop] = ui::Group(storm, "Temple");
  WhenShown(storm, [temple = assets[kPickBackdrop]] { Show(temple); });  // it leaves at a hand-off
  // The temple stays unseen for the first 3 s, leaving them to the storm and the call, and then
  // takes 2 s to rise the last 300.
  Animate(assets[kPickBackdrop], motion::Keyframes({{0, {.offset = {0, -300}, .alpha = 0}},
                                                    {3, {.offset = {0, -300}, .alpha = 0}},
                                                    {5, {}, ease::Out}}));
  // On a tall screen the roof keeps to the top and the columns reach up to it.
  ui::Picture(assets[kPickBackdrop], "bonus/gods/frieze", {.at = {0, 760}, .size = 1080})
      ->object()
      .pin = Edge::Top;
  for (const float side : {-1.f, 1.f}) {
    const Ref<Image> column = ui::Picture(assets[kPickBackdrop], "bonus/gods/column",
                                          {.at = {side * 480, -40}, .size = 1400});
    // The column must be free to change its proportions, or Stretch could not lengthen it without
    // widening it too.
    column->keepsShape = false;
    column->object().Add<Stretch>();
  }
  // The bolts and the call share this group, so hiding it ends both at once and leaves the sky and
  // the temple standing.
  gods.LightningEffectSet = ui::Group(storm, "Strikes");
  for (int bolt = 0; bolt < 3; ++bolt) {
    // Periods of 1.1, 1.5 and 1.9 let the three bolts drift apart after their first strike
    // together.
    Animate(ui::Picture(gods.LightningEffectSet, "bonus/gods/bolt",
                        {.at = {-300.f + 300 * bolt, 300}, .size = 900, .blend = Blend::Add}),
            motion::Loop(1.1f + 0.4f * bolt, motion::Keyframes({{0, {.alpha = 0}},
                                                                {0.05f, {.alpha = 1}, ease::Linear},
                                                                {0.35f, {.alpha = 0}}})));
  }
  const Ref<Object> call = ui::Group(gods.LightningEffectSet, "Call", {0, 120});
  Animate(call, motion::Keyframes(
                    {{0, {.scale = Vec2{0}}}, {1, {.scale = Vec2{0}}}, {1.6f, {}, ease::Back}}) +
                    motion::Pulse(0.04f, 1.4f));
  ui::Glow(call, {.size = 900, .color = kGodsThunder.WithAlpha(0.5f)});
  ui::Ribbon(call, "THE GODS AWAKEN", {0, 0}, 820, ui::kViolet)->SetStyle(ui::Title(80));
  constexpr std::array kEmblems{"zeusIco", "posidenIco", "athenaIco", "hasesIco"};
  for (std::size_t god = 0; god < kEmblems.size(); ++god) {
    // A quarter turn for each of the four emblems, in degrees.
    const float phase = 90.f * static_cast<float>(god);
    Animate(ui::Picture(call, fmt::format("bonus/gods/{}", kEmblems[god]), {.size = 170}),
            [phase](float seconds) {
              // phase / 90 gives back the emblem's index, so they start at 2.5, 2.8, 3.1 and 3.4 s
              // and each grows for 0.8 s. The clamp keeps the value at 0 before its turn and at 1
              // afterwards, so the easing never gets a number outside that range.
              const float grown =
                  ease::Out(std::clamp((seconds - 2.5f - 0.3f * phase / 90) / 0.8f, 0.f, 1.f));
              // `grown` scales both the distance and the size, so an emblem spirals out of the
              // middle as it appears. At 40 degrees a second a full round takes 9 s, on an oval
              // 330 wide and 250 high from its centre.
              return Pose{.offset = Direction(phase + 40 * seconds) * Vec2{330, 250} * grown,
                          .scale = Vec2{grown}};
            });
  }
  ui::SoundOnShow(gods.LightningEffectSet, "kit/lightning");
  // The three flashes are separate objects, so each can be set off at its own moment.
  assets[kFirstFlash] = Flash(storm, "FirstFlash", kWhite, 0.5f);
  assets[kSecondFlash] = Flash(storm, "SecondFlash", kGodsThunder, 0.9f);
  assets[kThirdFlash] = Flash(storm, "ThirdFlash", kWhite, 0.7f);

  const Ref<Object> intro = assets[kIntro] = ui::HiddenGroup(storm, "Intro");
  assets[kIntroGlow] = ui::Group(intro, "Glow");
  ui::Rays(assets[kIntroGlow], {{0, 200}, 1400, kGodsThunder.WithAlpha(0.45f)});
  assets[kIntroSky] = ui::Group(intro, "Gods");
  constexpr std::array kFigures{"high-voltage", "trident-emblem", "owl", "fire"};
  for (std::size_t god = 0; god < kFigures.size(); ++god) {
    const float x = -390 + 260 * static_cast<float>(god);
    // The symbols pop up from left to right 0.3 s apart: the first grows from 0.4 to 0.8 s, the
    // fourth from 1.3 to 1.7 s.
    Animate(ui::Picture(assets[kIntroSky], fmt::format("bonus/gods/{}", kFigures[god]),
                        {.at = {x, 200}, .size = 220}),
            motion::Keyframes({{0, {.scale = Vec2{0}}},
                               {0.4f + 0.3f * god, {.scale = Vec2{0}}},
                               {0.8f + 0.3f * god, {}, ease::Back}}) +
                motion::Bob(12, 1.8f, 0.3f * god));
  }
  Animate(ui::Ribbon(intro, "PICK-A-GOD BONUS", {0, -120}, 860, ui::kViolet), motion::PopIn(0.5f));
  ui::Label(intro, "Open a box and a god plays free games with a multiplier for you.",
            {{0, -300}, {860, 130}, ui::Body(44)});
  assets[kIntroBolts] = ui::Group(intro, "Sparks");
  ui::Sparkles(assets[kIntroBolts], {0, 0}, {1000, 1400}, 14);
  // The intro's dressing leaves with the intro, and comes back with it at every visit.
  WhenShown(intro, [&assets] { Show(assets[kIntroGlow], assets[kIntroSky], assets[kIntroBolts]); });
  return storm;
}

}  // namespace scenes
