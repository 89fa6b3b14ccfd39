#include "scenes/shell/prize_wheel.h"

#include <numbers>

#include "core/number_text.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

using namespace ui;

constexpr Vec2 kHub{0, 170};
constexpr float kLabelRadius = 268;

// Speeds up over the first fifth, then slows at an even rate: the disc is seen to turn until the
// frame in which it stops, as it is with ease::Out. One whose last stretch crawled would look still
// for seconds before its prize was paid.
float WindUp(float t) {
  constexpr float kRamp = 0.2f;
  return t < kRamp ? t * t / kRamp : 1 - (1 - t) * (1 - t) / (1 - kRamp);
}

// Segment i comes under the pointer when the disc has turned i segments anticlockwise. Its label
// runs across the segment, so that it reads upright there.
Ref<Object> Disc(Parent body, const std::vector<int>& prizes) {
  Ref<Object> disc = Picture(body, "wheel/disc", {.at = kHub});
  const float step = 360 / static_cast<float>(prizes.size());
  const float width = 2 * kLabelRadius * std::sin(step / 2 * std::numbers::pi_v<float> / 180) - 24;
  float angle = 90;
  for (const int prize : prizes) {
    Label(disc, AmountText(prize),
          {.at = Direction(angle) * kLabelRadius, .box = {width, 0}, .style = Gold(58)})
        ->object()
        .rotation = angle - 90;
    angle -= step;
  }
  Bulbs(body, kHub, {772, 772}, kRound);
  Picture(body, "ui/coin", {.at = kHub, .size = 190});
  Picture(body, "wheel/pointer", {.at = kHub + Vec2{0, 388}});
  return disc;
}

}  // namespace

Ref<SpinWheelMain> BuildPrizeWheel(const Ref<Object>& parent, const Ref<Object>& refreshGate) {
  const Ref<Object> holder = Group(parent, "PrizeWheel");
  Ref<SpinWheelMain> wheel = refreshGate
                                 ? Ref<SpinWheelMain>{holder->Add<QX::SpinWheel>(refreshGate)}
                                 : holder->Add<SpinWheelMain>();
  wheel->prize = {10'000, 150'000, 25'000, 75'000, 20'000, 100'000, 50'000, 400'000};
  wheel->animationCurves = {ease::Out, ease::InOut, WindUp};
  wheel->WheelGatePass = Signal(holder, "ChipsAdded");

  const DialogParts dialog = Dialog(holder, "Wheel", {.size = {960, 1380}, .title = "PRIZE WHEEL"});
  wheel->WHeelSet = dialog.root;
  wheel->disc = Disc(dialog.body, wheel->prize);
  const auto win = Plate(dialog.body, "Win", {.at = {140, -345}, .size = {540, 120}});
  Label(win, "WIN", {.at = {-190, 0}, .box = {110, 0}});
  wheel->PAssingWINAmount = Label(win, "0", {.at = {60, 0}, .box = {360, 0}, .style = Gold(80)});
  const auto chips = Plate(dialog.body, "Chips", {.at = {-280, -345}, .size = {260, 120}});
  Picture(chips, "wheel/chip", {.at = {-60, 0}, .size = 90, .tint = kWhite.WithAlpha(0.25f)});
  wheel->ChipOnImg = Picture(chips, "wheel/chip", {.at = {-60, 0}, .size = 90});
  wheel->PassingChipCount =
      Label(chips, "0", {.at = {52, 0}, .box = {110, 0}, .style = Heading(68)});
  const auto spin = PushButton(
      dialog.body, "Spin", {.at = {0, -545}, .size = {560, 160}, .label = "SPIN", .beckons = true});
  spin->OnPress(OPERATION(wheel, SpinFUnc));
  wheel->ButtonTextPass = LabelOf(spin);
  CloseWith(dialog, OPERATION(wheel, CloseWheelFunc));
  wheel->FlyCoinsPack = FlyingCoins(holder, "WheelCoins", kHub, kBalanceCoin);
  return wheel;
}

}  // namespace scenes
