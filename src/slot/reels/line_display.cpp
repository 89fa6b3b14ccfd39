/*
 * Places a numbered marker for each payline and, after a win, shows the winning lines in turn.
 * SlotGame calls Blink once a frame while the line splash is up; WinOffset picks the win and
 * WinShowAge times its pulses. MatchLineHide resets both, which has to happen before the next
 * result replaces Wins, since WinOffset indexes that list.
 */
#include "slot/reels/line_display.h"

#include <fmt/format.h>

#include <numeric>

#include "engine/engine.h"
#include "slot/reels/ui_line_renderer.h"
#include "slot/reels/uisg_reel.h"

namespace QX {
namespace {

constexpr Color kUnplayed{0.5f, 0.5f, 0.5f};
constexpr float kPulseGrowth = 0.2f;

// Half of the places lie left of the reels and half right, each half in a zig-zag.
Vec2 MarkerPlace(int place, int count) {
  // With 20 markers, half is 10 and middle is 5: place 0 lies at (-515, -110), place 9 at (-489,
  // 88), and place 10 starts the right half at (489, -110).
  constexpr float kInnerX = 489, kOuterX = 515, kRise = 22;
  const int half = count / 2;
  const int middle = count / 4;  // the rank drawn at height zero
  const bool even = place % 2 == 0;
  const auto height = [&](int rank) { return static_cast<float>(rank - middle) * kRise; };
  if (place < half) return {even ? -kOuterX : -kInnerX, height(place)};
  return {even ? kInnerX : kOuterX, height(place - half)};
}

// From 0 up to 1 and down again, over every two units.
float TriangleWave(float x) { return 1 - std::abs(std::fmod(x, 2.f) - 1); }

}  // namespace

LineDisplay::LineDisplay(SlotGame& slot) : Feature(slot), slot_(slot) {}

void LineDisplay::MarkerCreate() {
  const int count = static_cast<int>(slot_.Lines.size());
  std::vector<int> places(count);
  std::iota(places.begin(), places.end(), 0);
  random().Shuffle(places);
  for (int index = 0; index < count; ++index) {
    const Ref<Object> go = slot_.object().Instantiate(prefMarker);
    go->name = fmt::format("Marker {:02}", index);
    go->position = MarkerPlace(places[index], count);
    Markers.push_back({go, go->Get<Image>(), go->Child("Text")->Get<Text>()});
    Markers.back().text->SetText(std::to_string(index + 1));
  }
  imgSelection->object().BringToFront();
}

void LineDisplay::ColorMarkers() {
  for (int index = 0; index < std::ssize(Markers); ++index) {
    const bool played = index < slot_.Line;
    Markers[index].image->color = played ? slot_.GetLine(index).color : kUnplayed;
    Markers[index].text->SetColor(played ? kWhite : kUnplayed);
  }
}

void LineDisplay::MatchLineHide() {
  line->color = kClear;
  imgSelection->color = kClear;
  WinOffset = 0;
  WinShowAge = 0;
}

bool LineDisplay::Blink() {
  const std::vector<WinItem>& wins = slot_.gameResult.Wins;
  // at() throws when there are no wins, so Blink needs at least one.
  ShowLine(wins.at(WinOffset));
  WinShowAge += frameTime();
  if (WinShowAge <= WinShowPeriod) return true;
  WinShowAge -= WinShowPeriod;
  // With two wins the offset goes 0, 1, 0, and the return to 0 ends the showing; a single win ends
  // after one period.
  WinOffset = (WinOffset + 1) % wins.size();
  return WinOffset != 0;
}

void LineDisplay::ShowLine(const WinItem& win) {
  const Line& shown = slot_.GetLine(win.Line);
  const Vec2 marker = Markers[win.Line].go->position;
  imgSelection->color = shown.color;
  imgSelection->object().position = marker;
  line->color = shown.color;

  // With the default settings, an age of 0.3 s is half a pulse, where the wave is at 1 and the
  // scale at its peak of 1.2; at 0.6 s the scale is back to 1.
  const float pulses = WinShowAge * static_cast<float>(WinShowBlinkCount) / WinShowPeriod;
  const Vec2 scale{1 + kPulseGrowth * TriangleWave(2 * pulses)};
  std::vector<Vec2>& points = line->Points;
  points.resize(kReels + 2);
  for (int reel = 0; reel < kReels; ++reel) {
    const int row = shown.Zevor[reel];
    const UISGReel& view = *slot_.Reels[reel];
    points[reel + 1] = slot_.CellPosition(reel, row);
    // When SymbolFC is set, it is scaled in place of the row's own symbol.
    if (Pulses(reel, row)) (view.SymbolFC ? view.SymbolFC : view.Symbols[row])->scale = scale;
  }
  // The end away from the marker repeats the nearest reel's point, so the line runs from its
  // marker across the reels and stops there.
  const bool startsAtMarker = marker.x < 0;
  points.front() = startsAtMarker ? marker : points[1];
  points.back() = startsAtMarker ? points[kReels] : marker;
}

bool LineDisplay::Pulses(int reel, int row) const {
  if (slot_.ShownSplash() != SplashType::Line) return false;
  const WinItem& win = slot_.gameResult.Wins.at(WinOffset);
  if (slot_.GetLine(win.Line).Zevor[reel] != row) return false;
  // Full-column wilds have already spread over their reels in this grid, as CheckSpinWin rewrites
  // it before the splashes begin.
  const int symbol = slot_.Deck[CellOf(reel, row)];
  return symbol == win.SymbolIdx || slot_.GetSymbol(symbol).IsWild();
}

}  // namespace QX
