#pragma once

#include "slot/machine/machine_file.h"
#include "slot/reels/slot_game.h"

namespace scenes {

// The framed reels of a machine, with the engine that turns them.
struct ReelWindow {
  static constexpr Vec2 kCentre{0, -100};
  static constexpr Vec2 kSize{1064, 640};  // of the frame
  static constexpr float kCell = 185;

  // On the canvas. Row 0 is the bottom row.
  static Vec2 Cell(int reel, int row) {
    return kCentre + Vec2{reel - QX::kReels / 2, row - QX::kRows / 2} * kCell;
  }
  static Vec2 Reel(int reel) { return Cell(reel, QX::kRows / 2); }

  Ref<QX::SlotGame> slot;
};

// `parent` stands at the canvas's origin. Build it before whatever must start after the engine.
// Throws MachineFileError when the machine lacks a picture.
ReelWindow BuildReelWindow(const Ref<Object>& parent, const MachineFile& machine);

}  // namespace scenes
