#include "core/number_text.h"
#include "scenes/shell/lobby.h"

namespace scenes {
namespace {

using namespace ui;

constexpr Vec2 kTile{500, 404}, kPitch{524, 476};
constexpr float kLogoHeight = 190;

// A tile with a plate on its top edge; the scene's name selects its art.
Ref<Button> Tile(Parent list, const std::string& scene, std::string_view title) {
  const float phase = Scatter(static_cast<int>(list->children().size()));
  Ref<Button> tile = BareButton(list, "Tile" + scene, {0, 0}, kTile);
  const Ref<Object> face = FaceOf(tile);
  Picture(face, "lobby/tiles/card-" + scene);
  Animate(Picture(face, "lobby/tiles/mascot-" + scene, {.at = {0, 16}}),
          motion::Bob(6, 2.6f, phase) + motion::Sway(2.5f, 3.7f, phase));
  Sparkles(face, {0, 40}, {420, 220}, 1.2f);
  Label(face, title, {.at = {0, -136}, .box = {450, 0}, .style = Title(54)});
  return tile;
}

Ref<Text> TopPlate(const Ref<Button>& tile, std::string_view text) {
  const auto plate =
      Plate(FaceOf(tile), "Top", {.at = {0, 194}, .size = {356, 68}, .radius = kRound, .rim = 4});
  return Label(plate, text, {.box = {310, 0}, .style = Gold(42)});
}

void KitTile(const Ref<MenuButtons>& hub, const Ref<Button>& tile, const KitMachine& machine) {
  const auto marker = static_cast<std::size_t>(machine.marker - 1);
  hub->JackpotAmountTxtSet.at(marker).push_back(TopPlate(tile, ""));
  const auto least = Plate(FaceOf(tile), "Minimum", {{0, -198}, {270, 46}, kWell, kRound, 3});
  Label(least, "MIN " + AmountText(machine.minimum), {.box = {240, 0}, .style = Caption(28)});
  if (marker >= hub->entry.MchnResntTXtSet.size()) return;
  const Ref<Object> recent =
      Plate(FaceOf(tile), "Recent", {{-156, 124}, {176, 50}, kGreen, kRound, 4, true});
  recent->rotation = 10;
  Label(recent, "LAST PLAYED", {.box = {150, 0}, .style = Heading(26)});
  hub->entry.MchnResntTXtSet[marker] = recent;
}

// Two columns; a short list gets one column of larger tiles.
void Arrange(const std::vector<Ref<Object>>& tiles, Object& content) {
  const std::size_t columns = tiles.size() > 3 ? 2 : 1;
  const float zoom = columns == 1 ? 1.38f : 1;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const std::size_t row = i / columns;
    const float column = static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2;
    const float top = kLogoHeight + static_cast<float>(row) * kPitch.y * zoom;
    tiles[i]->scale = Vec2{zoom};
    tiles[i]->position = {column * kPitch.x, -top - kPitch.y * zoom / 2};
    content.size.y = top + kPitch.y * zoom + 40;
  }
}

}  // namespace

void BuildTiles(const LobbyScene& lobby, const Ref<ScrollView>& list) {
  const Ref<MenuButtons>& hub = lobby.hub;
  const SceneService& scenes = lobby.root->game().scenes();
  GameLogo(list->content, {0, -kLogoHeight / 2 - 6});
  std::vector<Ref<Object>> tiles;
  std::size_t next = 0;
  // In the order of kKitMachines.
  const auto add = [&](std::string_view title, auto enter) {
    const KitMachine& machine = kKitMachines.at(next++);
    const std::string scene = std::to_string(machine.id);
    if (!scenes.Has(scene)) return;
    const Ref<Button> tile = Tile(list->content, scene, title);
    tile->OnPress(enter);
    KitTile(hub, tile, machine);
    tiles.emplace_back(tile);
  };
  add("LANTERN POND", OPERATION(hub, GoToGameMchnOne));
  add("SAVANNA SUN", OPERATION(hub, GoToGameMchnTwo));
  add("IRON PHALANX", OPERATION(hub, GoToGameMchnTree));
  add("HIGH SOCIETY", OPERATION(hub, GoToGameMchnFour));
  add("MAGMA PEAK", OPERATION(hub, GoToGameMchnFive));
  add("DRAGON KEEP", OPERATION(hub, GoToGameMchnSix));
  add("THUNDER PLAINS", OPERATION(hub, GoToGameMchnSeven));
  add("MARBLE THRONE", OPERATION(hub, GoToGameMchnEight));
  add("PEARL LAGOON", OPERATION(hub, GoToGameMchnNine));
  add("MIDNIGHT VAULT", OPERATION(hub, GoToGameMchnTen));
  add("NILE NIGHTS", OPERATION(hub, GoToGameMchnElevenNew));
  add("CRIMSON MANOR", OPERATION(hub, GoToGameMchnTwelveNew));
  add("STAR LADDER", OPERATION(hub, GoToGameMchnThrteenNew));
  if (scenes.Has("Intro")) {
    const Ref<Button> tile = Tile(list->content, "Intro", "CLASSIC FRUITS");
    TopPlate(tile, "OLD SCHOOL");
    tile->OnPress(OPERATION(hub, GoToKitIntro));
    tiles.emplace_back(tile);
  }
  Arrange(tiles, *list->content);
}

}  // namespace scenes
