/*
 * Lays out the bars at the screen's edges and the meters on the top one. Both bars come from one
 * helper mirrored by a sign, and the meters are placed in canvas coordinates, so they expect a bar
 * whose group is at the origin. The returned labels and groups are for the caller to update.
 */
#include "scenes/kit/hud.h"

namespace ui {
namespace {

// `side` is 1 at the top of the screen and -1 at the bottom.
Ref<Object> EdgeBar(Parent parent, std::string name, float height, float side) {
  const float inner = side * (kCanvas.y / 2 - height), outer = side * kTallCanvas.y / 2;
  const Vec2 middle{0, (inner + outer) / 2}, size{kCanvas.x, std::abs(outer - inner)};
  Ref<Object> bar = Group(parent, std::move(name));
  bar->pin = side > 0 ? Edge::Top : Edge::Bottom;
  TouchCover(bar, "Cover", middle, size);
  const Color light = Rgb(0x3c1670), dark = Rgb(0x1a0834);
  // Covers the strip between the 9:16 edge and the tall canvas's edge, in the colour that the
  // gradient below has where they meet, so no seam shows.
  Fill(bar, side > 0 ? light : dark, {0, (outer + side * kCanvas.y / 2) / 2},
       {kCanvas.x, (kTallCanvas.y - kCanvas.y) / 2});
  Fill(bar, light, {0, inner + side * height / 2}, {kCanvas.x, height})->lowerColor = dark;
  Picture(bar, "ui/bar-edge",
          {.at = {0, inner - side * 12},
           .box = {kCanvas.x + 40, 32},
           .rotation = side > 0 ? 0.f : 180.f});
  return bar;
}

}  // namespace

Ref<Object> TopBar(Parent parent) { return EdgeBar(parent, "TopBar", kTopBarHeight, 1); }

Ref<Object> BottomBar(Parent parent, float height) {
  return EdgeBar(parent, "BottomBar", height, -1);
}

Ref<Button> BarButton(Parent bar, std::string name, Vec2 at, std::string icon) {
  return PushButton(
      bar, std::move(name),
      {.at = at, .size = {104, 104}, .icon = std::move(icon), .color = kViolet, .radius = 32});
}

Ref<Text> BalanceMeter(Parent bar) {
  // The well is centred at -148 and its number may span -310 to 14, which keeps it clear of a plus
  // button 92 wide at 62, whose left edge is at 16.
  const Vec2 middle = (kBalanceCoin + kBalancePlus) / 2.f;
  Plate(bar, "BalanceWell", {.at = middle, .size = {440, 84}, .radius = kRound, .rim = 5});
  Picture(bar, "ui/coin", {.at = kBalanceCoin, .size = 104});
  return Label(bar, "0", {.at = middle, .box = {324, 0}, .style = Gold(52), .name = "Balance"});
}

LevelParts LevelMeter(Parent bar, bool withExperience) {
  constexpr Vec2 kStar{168, 892}, kLeft{190, 890};
  constexpr float kLength = 196;
  const Vec2 middle = kLeft + Vec2{kLength / 2, 0};
  Plate(bar, "LevelWell", {.at = middle, .size = {kLength + 16, 58}, .radius = kRound, .rim = 5});
  LevelParts parts;
  // The group sits at the fill's left end, so scaling x shrinks it towards the star: at 0.5 it
  // ends at 288 instead of 386.
  parts.fill = Group(bar, "LevelFill", kLeft);
  Plate(parts.fill, "Fill", {{kLength / 2, 0}, {kLength, 42}, kBlue, kRound, 0, true});
  // Without experience, `gleam` and `experience` stay empty references.
  if (withExperience) {
    parts.gleam = Group(bar, "LevelGleam", kLeft + Vec2{0, 11});
    Plate(parts.gleam, "Gleam",
          {{kLength / 2, 0}, {kLength - 12, 8}, Rgb(0xffffff, 0.45f), kRound, 0});
    parts.experience = Label(bar, "", {middle + Vec2{14, -1}, {kLength - 40, 34}, Caption(26)});
  }
  Picture(bar, "ui/star", {.at = kStar, .size = 112});
  parts.level = Label(bar, "1", {kStar - Vec2{0, 2}, {62, 0}, Heading(42), Align::Centre, "Level"});
  return parts;
}

}  // namespace ui
