// The cascading line machine's scenes.

#include "core/keys.h"
#include "linemachines/cascade/drop_zevor.h"
#include "linemachines/reels/symbol_sets.h"
#include "scenes/lines/line_scenes.h"

namespace scenes::lines {
namespace {

// A door's body hangs below its top face, so the face stays in place if the thickness changes. The
// walls stand from two cells below the window's centre up past the height where symbols spawn.
constexpr float kDoorThickness = 240, kWallThickness = 6, kWallHeight = 4000;
// The window shows this much below the symbols, where the trapdoors' leaves hang.
constexpr float kHatchRoom = 36, kLeafThickness = 24;
constexpr float kBurstAfter = 1;                  // seconds from the settle to the winners' burst
constexpr float kLeafOpen = 80, kLeafSpeed = 14;  // degrees; how fast a leaf swings, per second

// The two leaves of a trapdoor, which swing down while its door is open and shut when it closes.
class Hatch : public Component {
 public:
  // The hatch sits beside its door in the pit, not under it, so the leaves stay in view while the
  // door is hidden.
  Ref<Object> door;
  std::array<Ref<Object>, 2> hinges;  // left, right

 protected:
  void OnFrame() override {
    // A hidden door is an open one. Without a door the leaves rest shut.
    const float open = door && !door->shown() ? kLeafOpen : 0;
    // The share of the remaining angle covered this frame, so the swing slows as it nears its end.
    // At 60 frames a second it is 14/60, about 0.23: a shut leaf first turns some 19 of its 80
    // degrees. The cap makes a frame longer than 1/14 s land on the target instead of swinging
    // past it.
    const float step = std::min(1.f, frameTime() * kLeafSpeed);
    for (std::size_t side = 0; side < hinges.size(); ++side) {
      if (!hinges[side]) continue;
      // The leaves reach inwards from opposite sides, so they need opposite signs to swing the
      // same way.
      const float target = side == 0 ? -open : open;
      hinges[side]->rotation += (target - hinges[side]->rotation) * step;
    }
  }
};

// Takes the width between the hinges and the height of the door's top face. For a width of 200 the
// hinges stand at -100 and 100, and each leaf is 98 long, which leaves a gap of 2 in the middle.
void AddHatch(const Ref<Object>& pit, const Ref<Object>& door, float width, float top) {
  const auto hatch = ui::Group(pit, door->name + " Hatch", {door->position.x, top})->Add<Hatch>();
  hatch->door = door;
  for (const float side : {-1.f, 1.f}) {
    const Ref<Object> hinge = ui::Group(hatch, side < 0 ? "Left" : "Right", {side * width / 2, 0});
    ui::Plate(hinge, "Leaf",
              {.at = {-side * width / 4, -kLeafThickness / 2},
               .size = {width / 2 - 2, kLeafThickness},
               .color = Rgb(0x8a6a3a),
               .radius = 6,
               .rim = 3,
               .glossy = true});
    hatch->hinges[side < 0 ? 0 : 1] = hinge;
  }
}

void AddPit(const Ref<Object>& window, const Ref<DropZevor>& machine) {
  const Ref<Object> pit = ui::Group(window, "Pit");
  machine->pit = pit->Add<BodyWorld>();
  const Vec2 cell = machine->cellSize;
  for (int c = 0; c < ::lines::kReels; ++c) {
    // The centre lies half a thickness under the floor line, which puts the top face 1.5 cells
    // below the window's centre.
    const Ref<Object> door = ui::Group(pit, "TrapDoor " + std::to_string(c),
                                       {machine->ColumnX(c), -1.5f * cell.y - kDoorThickness / 2});
    door->size = {cell.x + machine->columnGap, kDoorThickness};
    door->Add<Body>(false);
    machine->trapDoors[c] = door;
    // Two gaps narrower than the door's body, so the hinges sit one gap inside its edges.
    AddHatch(pit, door, cell.x - machine->columnGap, -1.5f * cell.y);
  }
  // One wall more than there are reels, as neighbours share one. The last turn asks ColumnX for
  // the column after the last, so ColumnX has to accept kReels.
  for (int edge = 0; edge <= ::lines::kReels; ++edge) {
    const float x = machine->ColumnX(edge) - (cell.x + machine->columnGap) / 2;
    const Ref<Object> wall =
        ui::Group(pit, "Wall " + std::to_string(edge), {x, kWallHeight / 2 - 2 * cell.y});
    wall->size = {kWallThickness, kWallHeight};
    wall->Add<Body>(false);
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
    const bool free = machine->freeSpins.scattersLeft > 0;
    const bool won = !machine->dropping && machine->displayWinningEffects;
    // The four conditions exclude one another, so at most one line shows. Winning effects replace
    // the spinning line even during a drop, and waiting free spins hold back both the win and the
    // ready line.
    SetShown(status.freeSpins, free && !machine->dropping);
    SetShown(status.spinning, machine->dropping && !machine->displayWinningEffects);
    SetShown(status.win, machine->displayWinningEffects && !free);
    SetShown(status.ready, !machine->dropping && !won && !free);
  }
};

}  // namespace

Ref<DropZevor> BuildDropMachine(const Ref<Object>& root, int symbolSet, const Theme& theme) {
  AddScenery(root, theme);
  AddServices(root, theme);
  const auto logic = ui::Signal(root, "Logic", true);
  const Ref<DropZevor> machine = ui::Group(logic, "DropZevor")->Add<DropZevor>();
  machine->object().position = kReelCentre;
  machine->cellSize = kCell;
  machine->columnGap = kColumnGap;
  AuthorSymbols(*machine, true);
  // AuthorSymbols has given all icons the common wild's picture, and an unknown set number leaves
  // them so.
  if (const auto* set = symbol_sets::Find(symbolSet)) {
    symbol_sets::ApplyPictures(root->game(), *set, machine->iconInfo);
  }
  // A winner stays lit until it bursts, a second after the drop settles.
  for (IconInfo& icon : machine->iconInfo) {
    if (!icon.spriteAnimation.empty()) {
      // Despite its name the field holds seconds per frame: 8 frames over one second give 0.125.
      // This has to follow AuthorSymbols, which sets the same field, and ApplyPictures, since it
      // counts the final frames.
      icon.animatedFramesPerSecond = kBurstAfter / static_cast<float>(icon.spriteAnimation.size());
    }
  }
  AuthorLines(*machine);
  AuthorSounds(*machine, true);
  machine->camera = ui::Group(logic, "Camera")->Add<Camera>();
  machine->settleLine = 1.5f * kCell.y;
  // New symbols start 0.7 of a cell above the settle line, 2.2 cells above the centre.
  machine->spawnHeight = 1.5f * kCell.y + 0.7f * kCell.y;
  for (int c = 0; c < ::lines::kReels; ++c) {
    for (int row = 0; row < ::lines::kRows; ++row) {
      // Stored column by column, with the rows in the reverse of RestPosition's order. With three
      // rows, column 1's row 0 is entry 3 and takes RestPosition(1, 2).
      machine->elbowPositions[::lines::kRows * c + row] =
          machine->RestPosition(c, ::lines::kRows - 1 - row);
    }
  }
  machine->explosionParticle = MakeTemplate("Explosion", [](const Ref<Object>& burst) {
    ui::StarBurst(burst, {0, 0});
  });
  // The cabinet comes before the pit, which is built inside its window.
  const CabinetParts cabinet = AddCabinet(root, machine, theme, kHatchRoom);
  AddPit(cabinet.window, machine);
  AddLineGraphics(*machine);
  const auto follower = ui::Group(root, "StatusFollower")->Add<StatusFollower>();
  follower->machine = machine;
  follower->status = AddDeck(root, machine, false);
  AddPanels(root, machine, true);
  return machine;
}

}  // namespace scenes::lines
