#include "core/number_text.h"
#include "scenes/shell/lobby.h"
#include "scenes/shell/lobby_machines.h"

namespace scenes {
namespace {

using namespace ui;

constexpr Vec2 kTile{500, 404}, kPitch{524, 476};
constexpr float kLogoHeight = 176;
// Small enough for the video button to stand clear beside it.
constexpr float kLogoScale = 0.76f, kLogoShift = 70;
// Two columns of tiles at this size show three rows with their names above the dock.
constexpr float kGridZoom = 0.94f, kColumnZoom = 1.38f;
// Of a card as baked, how far its opaque face keeps inside the rounded corners of its rim.
constexpr float kCardSolidInset = 20;

// The eight machines of the scene "2", in the order of their live ids.
constexpr std::array<std::string_view, 8> kMultiTitles{
    "HONEY HIVE", "PANDA GROVE", "FOX FOREST",    "OCTO REEF",
    "WOLF WOODS", "CANDY CLOUD", "SPOOKY HOLLOW", "UNICORN SKY"};

// A tile with a plate on its top edge; `art` names its card and mascot.
Ref<Button> Tile(Parent list, const std::string& art, std::string_view title) {
  const float phase = Scatter(static_cast<int>(list->children().size()));
  Ref<Button> tile = BareButton(list, "Tile" + art, {0, 0}, kTile);
  const Ref<Object> face = FaceOf(tile);
  Picture(face, "lobby/tiles/card-" + art)->solidInset = kCardSolidInset;
  Animate(Picture(face, "lobby/tiles/mascot-" + art, {.at = {0, 16}}),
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

// The small plate on the bottom edge.
void FootPlate(const Ref<Button>& tile, std::string_view text) {
  const auto foot = Plate(FaceOf(tile), "Minimum", {{0, -198}, {270, 46}, kWell, kRound, 3});
  Label(foot, text, {.box = {240, 0}, .style = Caption(28)});
}

void KitTile(const Ref<MenuButtons>& hub, const Ref<Button>& tile, const KitMachine& machine) {
  const auto marker = static_cast<std::size_t>(machine.marker - 1);
  if (machine.ticker > 0) {
    hub->JackpotAmountTxtSet.at(static_cast<std::size_t>(machine.ticker - 1))
        .push_back(TopPlate(tile, ""));
  } else {
    TopPlate(tile, "NEW MACHINE");
  }
  FootPlate(tile, "MIN " + AmountText(machine.minimum));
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
  const float zoom = columns == 1 ? kColumnZoom : kGridZoom;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const std::size_t row = i / columns;
    const float column = static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2;
    const float top = kLogoHeight + static_cast<float>(row) * kPitch.y * zoom;
    tiles[i]->scale = Vec2{zoom};
    tiles[i]->position = {column * kPitch.x * zoom, -top - kPitch.y * zoom / 2};
    content.size.y = top + kPitch.y * zoom + 40;
  }
}

// Any other machine file has a tile too. It opens at the balance of its least total bet.
void AddMoreMachines(const Ref<MenuButtons>& hub, const Ref<ScrollView>& list,
                     std::vector<Ref<Object>>& tiles) {
  for (const MoreMachine& more : MoreMachines(hub->game().scenes())) {
    hub->moreMachines.push_back(more.entry);
    const Ref<Button> tile = Tile(list->content, std::to_string(more.entry.id), more.title);
    tile->OnPress(OPERATION(hub, GoToKitMachine, more.entry.id));
    TopPlate(tile, "NEW MACHINE");
    FootPlate(tile, "MIN " + AmountText(more.entry.minimum));
    tiles.emplace_back(tile);
  }
}

}  // namespace

Ref<Object> BuildTiles(const LobbyScene& lobby, const Ref<ScrollView>& list) {
  const Ref<MenuButtons>& hub = lobby.hub;
  const SceneService& scenes = lobby.root->game().scenes();
  const Ref<Object> logo = GameLogo(list->content, {-kLogoShift, -kLogoHeight / 2 - 6});
  logo->scale = Vec2{kLogoScale};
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
  AddMoreMachines(hub, list, tiles);

  // The other ways out; each tile stands once its scene is in the game.
  const auto route = [&](std::string_view scene, const std::string& art, std::string_view title,
                         std::string_view top, std::string_view foot, auto enter) {
    if (!scenes.Has(std::string{scene})) return;
    const Ref<Button> tile = Tile(list->content, art, title);
    TopPlate(tile, top);
    FootPlate(tile, foot);
    tile->OnPress(enter);
    tiles.emplace_back(tile);
  };
  const auto multi = [&](std::size_t index, auto enter) {
    route(kMultiScene, "multi-" + std::to_string(kMultiMachines.at(index)), kMultiTitles.at(index),
          "MULTI PLAY", "ANY BALANCE", enter);
  };
  multi(0, OPERATION(hub, GoToGameMchnEleven));
  multi(1, OPERATION(hub, GoToGameMchnTwelve));
  multi(2, OPERATION(hub, GoToGameMchnThirteen));
  multi(3, OPERATION(hub, GoToGameMchnFourteen));
  multi(4, OPERATION(hub, GoToGameMchnFifteen));
  multi(5, OPERATION(hub, GoToGameMchnSixteen));
  multi(6, OPERATION(hub, GoToGameMchnSeventeen));
  multi(7, OPERATION(hub, GoToGameMchnEighteen));
  // Each foot plate says what is behind the tile: the club's power, the one machine that the
  // hall's choice opens, the classic machine's hall of five line machines.
  route(kVipClubScene, "VIPClub", "VIP CLUB", "POWER BAR", "WINS PAID TWICE",
        OPERATION(hub, VIPOpen));
  route(kChoiceScene, "InterGameMoods", "GRAND HALL", "20 LINES", "VAZERE RID",
        OPERATION(hub, ToGameOne));
  route(kOlderMachineScene, "RoruRoride", "CRYSTAL DROP", "CASCADES", "ANY BALANCE",
        OPERATION(hub, ToGameTree));
  route("Intro", "Intro", "CLASSIC FRUITS", "OLD SCHOOL", "+ 5 LINE MACHINES",
        OPERATION(hub, GoToKitIntro));
  Arrange(tiles, *list->content);
  return logo;
}

}  // namespace scenes
