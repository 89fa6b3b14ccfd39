/*
 * Builds the clock that hands out free coins, with its collect button, amount, coin flight,
 * tutorial and loading screen. They are all children of one Timer component, which receives them
 * through its fields and gets the presses of the collect and close buttons. The order of creation
 * is the order of drawing, so the tutorial covers the clock and the loading screen covers
 * everything else here.
 */
#include "scenes/dialogs/dialogs.h"
#include "scenes/kit/kit.h"
#include "slot/hud/timer.h"

namespace scenes {
namespace {

constexpr Vec2 kSize{210, 112};

// A call-out rather than a pop-up: it comes at every visit, so it must never stop play.
Ref<Object> Tutorial(const Ref<Timer>& timer, Vec2 at) {
  Ref<Object> tutorial = ui::HiddenGroup(timer, "Tutorial");
  Animate(tutorial, motion::FadeIn(0.3f));
  ui::Halo(tutorial, at, kSize);
  // Only the height follows the clock. The note is 980 wide, so it stays centred at x = 0 wherever
  // the clock is, while the halo and the pointing hand use the full position.
  const Ref<Object> note =
      ui::Plate(tutorial, "Note", {{0, at.y + 345}, {980, 280}, ui::kPanel, 44, 8});
  Animate(note, motion::PopIn());
  ui::Picture(note, "ui/alarm-clock", {.at = {-385, 0}, .size = 160});
  ui::Label(note, "TIME BONUS", {{-40, 80}, {490, 0}, ui::Gold(58), Align::Left});
  ui::Label(note, "Free coins each time this clock runs out. Tap it when it says READY!",
            {{-40, -38}, {490, 150}, ui::Body(37), Align::Left});
  ui::PushButton(note, "Close", {{345, 0}, {230, 130}, "GOT IT"})
      ->OnPress(OPERATION(timer, TutorialAssetsFuncCLose));
  Animate(ui::Picture(tutorial, "dialogs/backhand-index-pointing-down",
                      {.at = at + Vec2{0, 140}, .size = 170}),
          motion::Bob(16, 0.8f));
  return tutorial;
}

}  // namespace

// The group sits at the root's origin, so `at` means the same point for the clock, the amount, the
// coins and the tutorial. The gate is the caller's object and is merely passed on.
Ref<Timer> BuildTimeBonus(const Ref<Object>& root, Vec2 at, const Ref<Object>& refreshGate) {
  Ref<Timer> timer = ui::Group(root, "TimeBonus")->Add<Timer>();
  const Ref<Object> clock = ui::Plate(timer, "Clock", {at, kSize, ui::kViolet, 34, 6, true});
  // The button has the clock's own size and covers its plate. It is made before the gift and the
  // text, so both remain visible on top of it when it appears.
  const auto collect =
      ui::PushButton(clock, "Collect", {.size = kSize, .radius = 34, .beckons = true});
  collect->OnPress(OPERATION(timer, CollectedFunc));
  ui::Sparkles(collect, {0, 0}, kSize, 5);
  Hide(collect);
  timer->collectbuton = collect;
  ui::Picture(clock, "ui/wrapped-gift", {.at = {-58, 0}, .size = 76});
  timer->text = ui::Label(clock, "", {.at = {36, 0}, .box = {114, 0}, .style = ui::Heading(44)});

  timer->amountText = ui::Label(timer, "", {at + Vec2{70, 110}, {340, 0}, ui::Gold(84)});
  // The amount's label doubles as the gate, so showing the gate is what shows the amount. Its fade
  // starts at 1.2 seconds and takes 0.4, ending with the 1.6 given to AnimateOnce().
  timer->TimeBOnusGAte = timer->amountText;
  AnimateOnce(timer->TimeBOnusGAte, 1.6f,
              motion::SlideIn({0, -90}, 0.6f) + motion::After(1.2f, motion::FadeOut(0.4f)));
  Hide(timer->TimeBOnusGAte);
  timer->FlyingcoinsSet = ui::FlyingCoins(timer, "Coins", at, ui::kBalanceCoin);
  timer->PurchasedDoneGate = refreshGate;
  timer->TutorialAssets = Tutorial(timer, at);
  const ui::LoadingParts loading = ui::LoadingScreen(timer, "Loading");
  timer->passingLoadingSet = loading.root;
  timer->loadingProgbar = loading.bar;
  return timer;
}

}  // namespace scenes
