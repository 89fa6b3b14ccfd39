// The cascading line machine's scenes.

#include "core/keys.h"
#include "linemachines/cascade/drop_zevor.h"
#include "linemachines/reels/symbol_sets.h"
#include "scenes/lines/line_scenes.h"

namespace scenes::lines {
namespace {

constexpr float kDoorThickness = 240, kWallThickness = 6, kWallHeight = 4000;

void AddPit(const Ref<Object>& window, const Ref<DropZevor>& machine) {
  const Ref<Object> pit = ui::Group(window, "Pit");
  machine->pit = pit->Add<BodyWorld>();
  const Vec2 cell = machine->cellSize;
  for (int c = 0; c < ::lines::kReels; ++c) {
    const Ref<Object> door = ui::Group(pit, "TrapDoor " + std::to_string(c),
                                       {machine->ColumnX(c), -1.5f * cell.y - kDoorThickness / 2});
    door->size = {cell.x + machine->columnGap, kDoorThickness};
    door->Add<Body>(false);
    machine->trapDoors[c] = door;
  }
  for (int edge = 0; edge <= ::lines::kReels; ++edge) {
    const float x = machine->ColumnX(edge) - (cell.x + machine->columnGap) / 2;
    const Ref<Object> wall =
        ui::Group(pit, "Wall " + std::to_string(edge), {x, kWallHeight / 2 - 2 * cell.y});
    wall->size = {kWallThickness, kWallHeight};
    wall->Add<Body>(false);
  }
}

// Symbols of the set, in the order of the machine's symbols, with the wild of its own.
void ApplyPictures(DropZevor& machine, int set) {
  const symbol_sets::SymbolSet* pictures = symbol_sets::Find(set);
  if (!pictures) return;
  for (std::size_t i = 0; i < symbol_sets::kEntries.size(); ++i) {
    machine.iconInfo[symbol_sets::kEntries[i]].sprite =
        machine.game().sprite(pictures->pictures[i]);
  }
}

// Shows the line of the status strip that fits what the machine does.
class StatusFollower : public Component {
 public:
  Ref<DropZevor> machine;
  StatusParts status;

 protected:
  void OnFrame() override {
    if (!machine) return;
    const bool free = machine->scattersLeft > 0;
    const bool won = !machine->dropping && machine->displayWinningEffects;
    SetShown(status.freeSpins, free && !machine->dropping);
    SetShown(status.spinning, machine->dropping && !machine->displayWinningEffects);
    SetShown(status.win, machine->displayWinningEffects && !free);
    SetShown(status.ready, !machine->dropping && !won && !free);
  }
};

}  // namespace

Ref<DropZevor> BuildDropMachine(const Ref<Object>& root, int symbolSet, const Theme& theme) {
  const Ref<Object> scenery = ui::Group(root, "Scenery");
  ui::Backdrop(scenery);
  ui::Fill(scenery, Rgb(0x080410, 0.45f));
  ui::Sparkles(scenery, {0, 300}, {1000, 1200}, 4);
  AddServices(root, theme);
  const auto logic = ui::Signal(root, "Logic", true);
  const Ref<DropZevor> machine = ui::Group(logic, "DropZevor")->Add<DropZevor>();
  machine->object().position = kReelCentre;
  machine->cellSize = kCell;
  machine->columnGap = kColumnGap;
  AuthorSymbols(*machine, true);
  ApplyPictures(*machine, symbolSet);
  AuthorLines(*machine);
  AuthorSounds(*machine, true);
  machine->camera = ui::Group(logic, "Camera")->Add<Camera>();
  machine->settleLine = 1.5f * kCell.y;
  machine->spawnHeight = 1.5f * kCell.y + 0.7f * kCell.y;
  for (int c = 0; c < ::lines::kReels; ++c) {
    for (int row = 0; row < ::lines::kRows; ++row) {
      machine->elbowPositions[::lines::kRows * c + row] =
          machine->RestPosition(c, ::lines::kRows - 1 - row);
    }
  }
  machine->explosionParticle = MakeTemplate("Explosion", [](const Ref<Object>& burst) {
    ui::StarBurst(burst, {0, 0});
  });
  const Ref<Object> window = AddCabinet(root, machine, theme);
  AddPit(window, machine);
  AddLineGraphics(window, *machine);
  const auto follower = ui::Group(root, "StatusFollower")->Add<StatusFollower>();
  follower->machine = machine;
  follower->status = AddDeck(root, machine, false);
  AddPanels(root, machine, true);
  return machine;
}

}  // namespace scenes::lines
