/*
 * Builds a small slot game for tests in two steps: a machine parsed from text, then an engine
 * filled from it under a given root object. The engine takes the machine's symbols, lines and
 * bets, gives each symbol a template and a share of the pool, and gets its reels, line display and
 * marker attached. The pool and the slot sit on separate children of the root.
 */
#pragma once

#include "core/kit/qx_object_pool.h"
#include "engine/engine.h"
#include "slot/machine/machine_file.h"
#include "slot/reels/reel_rig.h"
#include "slot/reels/ui_line_renderer.h"
#include "slot/reels/uisg_reel.h"

// A machine with every kind of symbol and easy sums, on the shared nine lines and bets. Line 0 is
// the middle row.
inline MachineFile TestMachine() {
  // A weight is written either as one number or as a list of five, and some symbols leave out
  // weight or reward, so these forms all pass through the parser.
  return ParseMachine("Test", R"(
    name = "Test"
    id = 7
    symbols = [
      { name = "c", weight = 30, reward = [0, 0, 1, 2, 3] },
      { name = "d", weight = 30, reward = [0, 0, 1, 2, 3] },
      { name = "e", weight = 25, reward = [0, 0, 1, 2, 3] },
      { name = "f", weight = 25, reward = [0, 0, 1, 2, 3] },
      { name = "g", weight = [20, 0, 20, 9, 1], reward = [0, 0, 1, 2, 3] },
      { name = "b", weight = 20, reward = [0, 2, 5, 20, 50] },
      { name = "a", weight = 15, reward = [0, 0, 10, 40, 100] },
      { name = "W", type = "Wild" },
      { name = "x2", type = "Wild2X", weight = 4 },
      { name = "x3", type = "Wild3X", weight = 2 },
      { name = "FC", type = "WildFC", weight = [0, 6, 3, 0, 0] },
      { name = "S", type = "Scatter", reward = [0, 0, 2, 5, 9] },
      { name = "B", type = "Bonus" },
      { name = "B2", type = "BonusTwo", weight = 3 },
      { name = "B3", type = "BonusTree", weight = 3 },
    ]
    theme = { sheet = "test", music = "test", panel = "#000000", accent = "#ff0000", reel = "#000000", glow = "#ffffff" }
    features = { machine_bonus = "none", classic_bonus = "chips" }
  )");
}

// A working engine without art; its object also holds a ReelRig. Symbol objects are tagged with
// their symbol's name.
inline Ref<QX::SlotGame> AddTestReels(const Ref<Object>& root,
                                      const MachineFile& machine = TestMachine()) {
  const auto pool = root->AddChild("Pool")->Add<QX::QXObjectPool>();
  const Ref<Object> holder = root->AddChild("Slot");
  const auto slot = holder->Add<QX::SlotGame>();
  holder->Add<QX::ReelRig>(slot);
  // The tables are set before the reels are added below, so whatever a reel reads from the slot at
  // that point is already there.
  slot->Symbols = machine.symbols;
  slot->Lines = machine.lines;
  slot->BetTable = machine.bets;
  // Taken by reference, so that the template is stored in the slot's own symbol and not in a loop
  // copy.
  for (QX::Symbol& symbol : slot->Symbols) {
    // The name is captured by value, so the template does not depend on the symbol staying where
    // it is.
    symbol.prfab = MakeTemplate(symbol.name, [name = symbol.name](auto view) { view->tag = name; });
    pool->AddPoolItem(symbol.prfab, QX::kSymbolPoolSize);
  }
  for (int reel = 0; reel < QX::kReels; ++reel) {
    slot->Reels[reel] = holder->AddChild("Reel")->Add<QX::UISGReel>(slot, reel);
  }
  slot->lineDisplay.line = holder->AddChild("Line")->Add<UILineRenderer>();
  slot->lineDisplay.imgSelection = holder->AddChild("Selection")->Add<Image>();
  slot->lineDisplay.prefMarker = MakeTemplate("Marker", [](Ref<Object> marker) {
    marker->Add<Image>();
    marker->AddChild("Text")->Add<Text>();
  });
  return slot;
}
