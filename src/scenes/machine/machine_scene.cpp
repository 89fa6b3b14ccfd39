/*
 * Registers a builder for each machine name, and on demand turns that machine's file into a tree
 * of objects. The builder loads the file and checks its pictures first, then makes the layers and
 * runs the pieces in list order over one shared MachineScene, so a piece can use what earlier ones
 * stored there. A MachineFileError in the first two steps leads to an out-of-order dialog instead.
 * Work that must wait for a start or a show is kept in small components that run a stored
 * function.
 */
#include "scenes/machine/machine_scene.h"

#include "scenes/machine/pieces.h"
#include "scenes/videos/videos.h"

namespace scenes {
namespace {

// The tournament lies over every machine.
void AddTournament(MachineScene& scene) {
  scene.AtStart([&game = scene.game()] {
    if (game.scenes().Has("Live")) game.scenes().LoadAdditive("Live");
  });
}

// This is also the order in which their components start.
// clang-format off
constexpr std::array kPieces{
    AddKitServices,
    AddReels,
    AddController,
    AddDialogs,
    AddHeader,
    AddReelLights,
    AddStatusStrip,
    AddWinRow,
    AddDeck,
    AddFreeSpinDressing,
    AddTopBar,
    AddLevelBar,
    AddBonusGames,
    AddCelebration,
    AddFirstRunGift,
    AddMachineBonus,
    AddLowBalancePanel,
    AddRewards,
    AddPrizeWheel,
    AddMachineVideo,
    AddMagicPicks,
    AddPickAGod,  // starts after the controller, which holds the reels until then
    AddAdBreaks,  // watches what the pieces before it show
    AddTournament,
};
// clang-format on

class Cue : public Component {
 public:
  // AtStart and WhenShown each fill just one of these, so the hooks test before calling: an empty
  // std::function would throw.
  std::function<void()> atStart, whenShown;

 protected:
  void OnStart() override {
    if (atStart) atStart();
  }
  void OnShow() override {
    if (whenShown) whenShown();
  }
};

MachineScene::Layers MakeLayers(const Ref<Object>& root) {
  MachineScene::Layers layers;
  layers.logic = ui::Signal(root, "Logic", true);
  layers.backdrop = ui::Group(root, "Backdrop");
  layers.header = ui::Group(root, "Header");
  const Ref<Object> cabinet = ui::Group(root, "Cabinet");
  layers.reels = ui::Group(cabinet, "Reels");
  layers.overReels = ui::Group(cabinet, "OverReels");
  layers.status = ui::Group(root, "Status");
  layers.deck = ui::Group(root, "Deck");
  layers.bonusScreens = ui::Group(root, "BonusScreens");
  layers.hud = ui::Group(root, "Hud");
  layers.celebration = ui::Group(root, "Celebration");
  layers.popups = ui::Group(root, "Popups");
  return layers;
}

void TurnAway(const Ref<Object>& root, std::string_view reason) {
  root->game().platform().log.Error(reason);
  ui::Backdrop(root);
  const auto dialog =
      ui::Dialog(root, "OutOfOrder", {.size = {940, 700}, .title = "OUT OF ORDER", .shown = true});
  ui::Label(dialog.body, reason, {.at = {0, 60}, .box = {820, 360}, .style = ui::Body()});
  ui::PushButton(dialog.body, "Lobby", {.at = {0, -230}, .label = "LOBBY"})
      ->OnPress(Loading(root, "MainMenu"));
}

void BuildMachine(const Ref<Object>& root, const std::string& name) {
  // This struct is gone when the function returns. Callbacks made by the pieces must therefore
  // capture copies of the Refs they need, not the scene itself.
  MachineScene scene;
  try {
    scene.machine = LoadMachine(name);
    CheckPictures(scene.machine, root->game().platform().pictures);
  } catch (const MachineFileError& error) {
    return TurnAway(root, error.what());
  }
  scene.layers = MakeLayers(root);
  for (const auto addPiece : kPieces) addPiece(scene);
}

}  // namespace

void AddMachines(SceneCatalog& catalog) {
  for (const std::string& name : MachineScenes()) {
    // The name is captured by value because the builder outlives the loop.
    catalog.builders[name] = [name](const Ref<Object>& root) { BuildMachine(root, name); };
  }
}

void MachineScene::AtStart(std::function<void()> action) const {
  Add<Cue>("AtStart")->atStart = std::move(action);
}

void WhenShown(const Ref<Object>& object, std::function<void()> action) {
  // The Cue sits on the object itself, so it follows that object's shows; AtStart puts its Cue in
  // the logic layer instead, where the order of adding decides.
  object->Add<Cue>()->whenShown = std::move(action);
}

}  // namespace scenes
