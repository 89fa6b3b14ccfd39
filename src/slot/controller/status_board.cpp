/*
 * Switches the machine's texts, arrows and lights as a spin goes from its start to its end, its
 * win and its splashes. The scene's spin code calls the steps, and the counts are read afresh from
 * the slot's current result. OnWin follows OnSpinEnd and takes back the ready arrows which that
 * call has just shown.
 */
#include "slot/controller/status_board.h"

#include <fmt/format.h>

#include "core/bonus_flags.h"
#include "slot/reels/slot_game.h"

namespace QX {

void StatusBoard::OnBetChanged() {
  Hide(FreeSpinsSet, WinTextonBoard, SpinningtextArrows, BoardLightSpinningDouble,
       BoardLightSpinningSingle);
  Show(ReadyTextArrows);
}

void StatusBoard::OnSpinStart() {
  Hide(FreeSpinsSet, ReadyTextArrows, WinTextonBoard, BoardLightSpinningSingle);
  Show(SpinningtextArrows, BoardLightSpinningDouble);
  SetText(textInfo, result().InFreeSpin() ? Progress() : "");
  // In a bonus game a press can cut off the splash that would have changed this.
  SetShown(FreeSpinBackground, result().InFreeSpin());
}

void StatusBoard::OnSpinEnd() {
  Show(ReadyTextArrows, BoardLightSpinningSingle);
  Hide(SpinningtextArrows, BoardLightSpinningDouble, FreeSpinsSet);
  // Without a winning line the text set at the start, such as "3/10", is left as it is.
  if (!result().Wins.empty()) SetText(textInfo, fmt::format("Win {} Lines ", result().Wins.size()));
}

void StatusBoard::OnWin() {
  Hide(FreeSpinsSet, ReadyTextArrows);
  Show(WinTextonBoard);
}

void StatusBoard::OnSplashShow(int type) {
  if (type == static_cast<int>(SplashType::FreeSpinEnd)) Hide(FreeSpinBackground);
  if (type == static_cast<int>(SplashType::FreeSpin)) {
    Show(FreeSpinBackground);
    Hide(ReadyTextArrows, SpinningtextArrows);
  }
}

void StatusBoard::OnSplashEnd() {
  SetText(textInfo, result().InFreeSpin()
                        ? fmt::format("Free Spin {} of {}", result().FreeSpinCount,
                                      result().FreeSpinTotalCount)
                        : "");
}

void StatusBoard::FollowFreeSpins() {
  if (!result().InFreeSpin() || BonusGameRuns(store())) return;
  // The win text goes first: while it is up, the counter stays hidden and the arrows are left
  // alone.
  SetShown(FreeSpinsSet, !IsShown(WinTextonBoard));
  if (IsShown(WinTextonBoard)) return;
  Hide(ReadyTextArrows, SpinningtextArrows);
  const std::pair progress{result().FreeSpinCount, result().FreeSpinTotalCount};
  // The exchange stores the new pair and returns the old one, so going from 3/10 to 4/10 writes
  // the text once and further calls write nothing.
  if (std::exchange(labelled_, progress) != progress) SetText(FreeSpinTextUpdate, Progress());
}

std::string StatusBoard::Progress() const {
  return fmt::format("{}/{}", result().FreeSpinCount, result().FreeSpinTotalCount);
}

}  // namespace QX
