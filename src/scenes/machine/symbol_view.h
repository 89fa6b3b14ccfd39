#pragma once

#include "slot/machine/machine_file.h"

namespace scenes {

// What a symbol looks like on the reels: blurred while its reel is fast, lit while it wins, dimmed
// while others do. Bonus symbols carry their tag, their prize label and the animator flag "Run".
ObjectTemplate SymbolTemplate(Game& game, const MachineFile& machine, int symbol);

}  // namespace scenes
