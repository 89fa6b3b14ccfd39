// The four gods' shows, each 17 s long, that open the stages of a run of free games.

#include <fmt/format.h>

#include "core/keys.h"
#include "core/number_text.h"
#include "scenes/machine/gods_pieces.h"

namespace scenes {
namespace {

// Closing movements are counted back from this length, but the entrances use fixed seconds. A
// length near the strike at 11 to 12.2 s would put keyframes out of order or cut beats off.
constexpr float kLength = QX::GodsRun::kShowSeconds;

// The views point at string literals, so they stay valid for the whole run. Figure and symbol are
// picture names under bonus/gods, and music is a path passed on as it is.
struct GodLook {
  std::string_view name, power;
  std::string_view figure, symbol, music;
  Color sky;
  std::array<std::string_view, 6> tokens;  // circle the god: what the stage may bring
};
// The order is the index into GodsRun::godShows, so moving a row changes which show that index
// plays. Where a god has fewer than six values, some repeat to fill the ring. Hades' values are
// twice those of Poseidon: X2 to X6 become X4 to X12.
constexpr std::array<GodLook, 4> kLooks{{
    {"ZEUS",
     "HIS MULTIPLIER GROWS AT EVERY STAGE",
     "man-mage",
     "high-voltage",
     "show/zeus",
     Rgb(0x2a5ad8),
     {"X2", "X3", "X4", "X5", "X2", "X3"}},
    {"POSEIDON",
     "HE HANGS UP TO SIX CHARMS AND SETS THE MULTIPLIER",
     "merman",
     "trident-emblem",
     "show/poseidon",
     Rgb(0x0e8a98),
     {"X2", "X3", "X4", "X5", "X6", "X3"}},
    {"ATHENA",
     "SHE MAY AWARD A MULTIPLIER OF UP TO X10",
     "woman-mage",
     "owl",
     "show/athena",
     Rgb(0x7a3ec8),
     {"X2", "X4", "X6", "X8", "X10", "X5"}},
    {"HADES",
     "HE DOUBLES WHAT HIS CHARMS BRING",
     "skull",
     "fire",
     "show/hades",
     Rgb(0x9a1a2a),
     {"X4", "X6", "X8", "X10", "X12", "X6"}},
}};

// Lightning that strikes now and then over the whole show.
void Strikes(const Ref<Object>& parent, int seed) {
  for (int bolt = 0; bolt < 5; ++bolt) {
    // The bolts are spread evenly at -420, -210, 0, 210 and 420, then nudged by the scatter. The
    // period takes the next seed, so a bolt's place and its rhythm aren't tied together, and
    // differing periods keep the five from striking as one.
    const float x = -420 + 210 * bolt + 40 * Scatter(bolt, seed);
    const float period = 2.3f + 1.1f * Scatter(bolt, seed + 1);
    const Ref<Image> strike =
        ui::Picture(parent, "bonus/gods/bolt", {.at = {x, 420}, .size = 560, .blend = Blend::Add});
    Animate(strike, motion::Loop(period, motion::Keyframes({{0, {.alpha = 0}},
                                                            {0.05f, {.alpha = 1}, ease::Linear},
                                                            {0.3f, {.alpha = 0}}})));
  }
}

// Rises out of the storm, holds court, and flashes away at the end.
Motion Entrance(float from, float at) {
  // The rise takes 1.2 s, so `at`, when the bobbing starts, should be `from` + 1.2: the god uses
  // 1.5 and 2.7, the symbol 4 and 5.2. The second keyframe repeats the first to hold the object
  // low and invisible until `from`; without it the rise would begin at once.
  return motion::Keyframes({{0, {.offset = {0, -500}, .alpha = 0}},
                            {from, {.offset = {0, -500}, .alpha = 0}},
                            {from + 1.2f, {}, ease::Back},
                            {kLength - 0.6f, {}},
                            {kLength, {.scale = Vec2{1.4f}, .alpha = 0}}}) +
         motion::After(at, motion::Bob(10, 2.4f));
}

// Builds one god's whole show as a single timeline: the god from 1.5 s, the words from 3 s, the
// symbol from 4 s, the ring from 6 s, the strike at 11 s and the countdown last. All parts hang on
// the popup that is returned, so showing or hiding it governs the show.
Ref<Object> Show(const MachineScene& scene, const GodLook& look, int index) {
  const Ref<Popup> popup = ui::BarePopup(scene.layers.popups, fmt::format("{}Show", look.name));
  popup->dim = 0;
  const Ref<Object> root = popup;
  ui::Picture(root, "bonus/gods/storm", {.box = kTallCanvas});
  Animate(ui::Fill(root, look.sky.WithAlpha(0.35f)), motion::Glimmer(0.6f, 3));
  for (int cloud = 0; cloud < 3; ++cloud) {
    const float y = 620 - 150 * cloud;
    // The first and last offsets are equal, so the loop closes without a jump. Periods of 14, 17
    // and 20 keep the three clouds from drifting in step.
    Animate(ui::Picture(root, "bonus/gods/cloud", {.at = {0, y}, .size = 1100}),
            motion::Loop(14 + 3 * cloud, motion::Keyframes({{0, {.offset = {-220, 0}}},
                                                            {0.5f, {.offset = {220, 0}}},
                                                            {1, {.offset = {-220, 0}}}})));
  }
  Strikes(root, index);
  ui::Rays(root, {{0, 160}, 1500, look.sky.WithAlpha(0.5f)});
  const Ref<Object> god = ui::Group(root, "God", {0, 160});
  Animate(god, Entrance(1.5f, 2.7f));
  ui::Glow(god, {.size = 900, .color = look.sky.WithAlpha(0.7f)});
  ui::Picture(god, fmt::format("bonus/gods/{}", look.figure), {.size = 560});
  const Ref<Object> symbol = ui::Group(root, "Symbol", {300, 420});
  Animate(symbol, Entrance(4, 5.2f) + motion::After(5.2f, motion::Sway(12, 1.5f)));
  ui::Picture(symbol, fmt::format("bonus/gods/{}", look.symbol), {.size = 260});
  ui::Sparkles(root, {0, 160}, {900, 900}, 12);
  // From the sixth second the stage's possible multipliers circle the god; at the eleventh he
  // strikes.
  const Ref<Object> ring = ui::Group(root, "Tokens", {0, 160});
  Animate(ring, motion::Keyframes({{0, {.scale = Vec2{0}}},
                                   {6, {.scale = Vec2{0}}},
                                   {6.8f, {}, ease::Back},
                                   {kLength - 0.6f, {}},
                                   {kLength, {.scale = Vec2{1.5f}, .alpha = 0}}}) +
                    motion::Spin(24));
  for (std::size_t token = 0; token < look.tokens.size(); ++token) {
    // Six tokens at 60 degrees each close the circle, at a radius of 360 round the god. Another
    // number of tokens needs another angle.
    const Ref<Object> badge = ui::Plate(
        ring, "Token",
        {Direction(60.f * static_cast<float>(token)) * 360.f, {150, 84}, ui::kGold, 40, 5, true});
    // Turns against the ring at the same speed, which keeps the multipliers upright while they
    // circle.
    Animate(badge, motion::Spin(-24));
    ui::Label(badge, look.tokens[token], {{0, 2}, {124, 0}, ui::Title(50, Rgb(0x5a3000))});
  }
  const Ref<Object> strike = ui::Group(root, "Strike", {0, 160});
  // Invisible until 11 s, at its brightest 0.15 s later, and faded out by 12.2 s.
  Animate(strike, motion::Keyframes({{0, {.alpha = 0}},
                                     {11, {.alpha = 0}},
                                     {11.15f, {.scale = Vec2{1.3f}}, ease::Out},
                                     {12.2f, {.alpha = 0}}}));
  ui::Glow(strike, {.size = 1400, .color = kWhite.WithAlpha(0.8f)});

  const Ref<Object> words = ui::Group(root, "Words", {0, -360});
  Animate(words, motion::Keyframes({{0, {.scale = Vec2{0}}},
                                    {3, {.scale = Vec2{0}}},
                                    {3.6f, {}, ease::Back},
                                    {kLength - 0.5f, {}},
                                    {kLength, {.alpha = 0}}}));
  ui::Ribbon(words, look.name, {0, 0}, 760, look.sky)->SetStyle(ui::Title(96));
  ui::Label(words, look.power, {{0, -150}, {900, 110}, ui::Body(44)});
  const Ref<Text> left = ui::Label(words, "", {{0, -260}, {900, 0}, ui::Gold(48)});
  // Each show is built once and can open many stages, so the games left and the running total are
  // read from the store whenever it appears.
  WhenShown(root, [left] {
    const PreferenceStore& store = left->store();
    left->SetText(fmt::format("{} FREE GAMES TO PLAY  ·  ADDED SO FAR {}",
                              store.Get(keys::kBonusGMFreeSpinsCount),
                              AmountText(store.Get(keys::kBonusGameTotalWin))));
  });
  // The last seconds count down to the spin that the god will press.
  for (int second = 3; second >= 1; --second) {
    // With a length of 17 s, "3" appears at 14 s, "2" at 15 s and "1" at 16 s. Each is gone 0.9 s
    // after its start, so two numbers never overlap and the last clears before the show ends.
    const float at = kLength - static_cast<float>(second);
    const Ref<Text> count =
        ui::Label(root, std::to_string(second), {{0, -700}, {300, 0}, ui::Title(150)});
    Animate(count, motion::Keyframes({{0, {.alpha = 0}},
                                      {at, {.scale = Vec2{1.6f}, .alpha = 0}},
                                      {at + 0.15f, {}, ease::Out},
                                      {at + 0.9f, {.scale = Vec2{0.8f}, .alpha = 0}}}));
  }
  ui::Music(root, std::string{look.music});
  return root;
}

}  // namespace

// Builds all four shows in advance and hides them at once, so that none plays while the machine is
// being set up. godShows needs a slot for each row of kLooks.
void AddGodShows(const MachineScene& scene) {
  QX::GodsRun& run = scene.controller->gods;
  for (std::size_t god = 0; god < kLooks.size(); ++god) {
    run.godShows[god] = Show(scene, kLooks[god], static_cast<int>(god));
    Hide(run.godShows[god]);
  }
}

}  // namespace scenes
