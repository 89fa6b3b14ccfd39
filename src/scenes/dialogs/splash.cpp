/*
 * Builds the overlay that announces wins: five of a kind, free spins won, and the total of a
 * finished series. Each effect is a separate object in a slot of the splash component, which can
 * then show one without the others. The two texts that change, the count and the total, are
 * created blank and handed over as Info and Wintxt. Stages must exist before their contents, and
 * the effects are hidden together at the end.
 */
#include "scenes/dialogs/dialogs.h"
#include "scenes/kit/kit.h"
#include "slot/dialogs/uisg_splash.h"
#include "slot/machine/machine_file.h"

namespace scenes {
namespace {

using QX::UISGSplash;

// A darkened screen with a sunburst. It belongs to each effect rather than to the pop-up, so that a
// splash with no effect leaves the reels in plain view.
Ref<Object> Stage(ui::Parent parent, std::string name, Color light) {
  Ref<Object> stage = ui::HiddenGroup(parent, std::move(name));
  // The fade out begins 0.15 seconds before fLife and takes 0.15, so it ends exactly when the
  // splash's life does. Changing one of these numbers means changing the other.
  Animate(stage,
          motion::FadeIn(0.15f) + motion::After(UISGSplash::fLife - 0.15f, motion::FadeOut(0.15f)));
  ui::Fill(stage, kBlack.WithAlpha(0.82f));
  ui::Rays(stage, {.at = {0, 80}, .size = 1300, .color = light.WithAlpha(0.6f)});
  return stage;
}

Ref<Object> FiveOfAKind(ui::Parent parent, const MachineFile& machine) {
  Ref<Object> stage = Stage(parent, "FiveOfAKind", machine.theme.glow);
  for (int i = 0; i < QX::kReels; ++i) {
    const float place = static_cast<float>(i) - 2;
    // Stars fan out from the top of a circle in steps of 24 degrees, each tilted to point
    // outwards. The first has place -2, so it stands at 138 degrees and is turned by 48; the third
    // has place 0 and stands upright at 90.
    const Vec2 at = Vec2{0, -60} + Direction(90 - place * 24) * 520.f;
    Animate(ui::Picture(stage, "ui/star", {.at = at, .size = 190, .rotation = -place * 24}),
            motion::After(0.09f * static_cast<float>(i), motion::PopIn()));
  }
  Animate(ui::Label(stage, "5", {.at = {0, 110}, .style = ui::Gold(520)}), motion::PopIn(0.4f));
  Animate(ui::Ribbon(stage, "OF A KIND", {0, -190}, 760)->object().parent(),
          motion::After(0.15f, motion::PopIn()));
  return stage;
}

Ref<Text> FreeSpinsWon(const Ref<Object>& stage, const MachineFile& machine) {
  ui::Confetti(stage, 60)->style.prewarmed = true;
  const int scatter = QX::IndexOfType(machine.symbols, QX::SymbolType::Scatter);
  for (const float side : {-1.f, 1.f}) {
    // A negative index means that the machine has no scatter symbol, and the star stands in for
    // it. The test must come before at().
    const std::string picture = scatter < 0 ? "ui/star" : machine.symbols.at(scatter).picture;
    // The sign mirrors the pair: each picture starts 400 farther out on its own side, and the two
    // sway in opposite senses.
    Animate(ui::Picture(stage, picture, {.at = {side * 370, 90}, .size = 230}),
            motion::SlideIn({side * 400, 0}, 0.35f) + motion::Sway(side * 9, 0.8f));
  }
  ui::Label(stage, "YOU WON", {.at = {0, 390}, .style = ui::Title(110)});
  Ref<Text> count =
      ui::Label(stage, "", {.at = {0, 90}, .box = {480, 0}, .style = ui::Heading(400)});
  Animate(count, motion::PopIn(0.45f));
  ui::Ribbon(stage, "FREE SPINS", {0, -190}, 800, ui::kBlue);
  return count;
}

Ref<Text> SeriesTotal(const Ref<Object>& stage, const MachineFile& machine) {
  Animate(ui::Picture(stage, machine.Art("emblem"), {.at = {0, 400}, .size = 380}),
          motion::PopIn() + motion::Bob(10, 0.9f));
  ui::Ribbon(stage, "FREE SPINS OVER", {0, 170}, 880, ui::kBlue);
  const Ref<Object> plate = ui::Plate(stage, "Total", {.at = {0, -70}, .size = {860, 280}});
  ui::Label(plate, "TOTAL WIN", {.at = {0, 88}, .style = ui::Gold(52)});
  Ref<Text> total =
      ui::Label(plate, "", {.at = {0, -30}, .box = {780, 0}, .style = ui::Heading(160)});
  Animate(total, motion::After(0.1f, motion::PopIn()));
  // A series that won nothing leaves the amount blank.
  ui::Group(plate, "Nothing")->Add<Drawing>([total](Painter& painter, float) {
    // Blank here means exactly one space once the tags are stripped. The empty text that the label
    // is created with does not match, so the words stay away until an amount has been set. Testing
    // at each draw lets them follow the label with no call from the splash.
    if (WithoutTags(total->text()) != " ") return;
    painter.Words("No win this time", ui::Heading(80), Rect::Around({0, -30}, {780, 120}));
  });
  return total;
}

}  // namespace

Ref<UISGSplash> BuildSplash(const Ref<Object>& root, const MachineFile& machine) {
  const Ref<Popup> popup = ui::BarePopup(root, "Splash");
  popup->dim = 0;
  popup->pops = false;
  Ref<UISGSplash> splash = popup->object().Add<UISGSplash>();
  Show(splash);
  // A clear rectangle of no size paints nothing; it serves as the common parent of the effects.
  splash->Dialog = ui::Fill(splash, kClear, {0, 0}, {0, 0});
  const Ref<Object> body = splash->Dialog;
  auto& effects = splash->passingFiveOfkindanims;
  effects[UISGSplash::kFiveBanner] = FiveOfAKind(body, machine);
  effects[UISGSplash::kFiveSparks] = ui::StarBurst(body, {0, 110});
  effects[UISGSplash::kFreeSpinsWon] = Stage(body, "FreeSpinsWon", ui::kBlue);
  effects[UISGSplash::kSeriesTotal] = Stage(body, "SeriesTotal", ui::kGold);
  // The rain belongs to the series stage, so it can be seen only while that stage is shown,
  // although it also has a slot of its own. It is added before SeriesTotal() fills the stage,
  // which puts the coins behind the emblem and the plate.
  const auto rain = ui::CoinRain(effects[UISGSplash::kSeriesTotal], 30);
  rain->style.prewarmed = true;
  effects[UISGSplash::kSeriesCoins] = rain;
  splash->Info = FreeSpinsWon(effects[UISGSplash::kFreeSpinsWon], machine);
  splash->Wintxt = SeriesTotal(effects[UISGSplash::kSeriesTotal], machine);
  // The stages are hidden from their creation; this covers the sparks and the coins as well, so
  // that nothing plays before the splash asks for it.
  Hide(effects);
  return splash;
}

}  // namespace scenes
