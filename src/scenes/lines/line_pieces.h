#pragma once

#include "linemachines/line_machine.h"
#include "scenes/kit/kit.h"

// The parts of a line machine's screen that both line machines use alike.
namespace scenes::lines {

inline constexpr Vec2 kReelCentre{0, 150};
inline constexpr Vec2 kCell{176, 176};
inline constexpr float kColumnGap = 6;
inline constexpr Vec2 kWindow{5 * 176 + 4 * 6, 3 * 176};

struct Theme {
  std::string title;
  std::string music;  // a clip of music/
  Color frame = ui::kPanel;
  Color glow = ui::kGold;
  std::string look = "line_looks/multi";  // the sheet with its backdrop and logo
  Vec2 logoAt{0, 650};
  float logoWidth = 800;
};

// The symbols with their pays, without pictures, and the shapes of the twenty lines.
std::vector<IconInfo> SymbolTable(bool cascade);
std::vector<LineNumbersInfo> LineTable();
// The records the machine is authored with: symbols with their pays, twenty lines and the bets.
void AuthorSymbols(LineMachine& machine, bool cascade);
void AuthorLines(LineMachine& machine);
void AuthorSounds(LineMachine& machine, bool cascade);

// The kit services, the player's state with the balance on the top bar, the music and a camera.
void AddServices(const Ref<Object>& root, const Theme& theme);
// Frame, title and the number box of every line around the reel window, which it returns.
// The room behind the machine, from its look.
Ref<Object> AddScenery(const Ref<Object>& root, const Theme& theme);
struct CabinetParts {
  Ref<Object> cabinet;
  Ref<Object> window;                      // what shows through it, in the machine's coordinates
  Ref<Object> calmLights, spinningLights;  // the frame's lamps at rest and while reels turn
};
// Frame, logo, the lines' manager and the number box of every line around the reel window; the
// window shows `below` more under the symbols.
CabinetParts AddCabinet(const Ref<Object>& root, const Ref<LineMachine>& machine,
                        const Theme& theme, float below = 0);
// The line graphics, as children of the machine's "LineManager".
void AddLineGraphics(LineMachine& machine);
// The strip under the reels, one line of which shows at a time.
struct StatusParts {
  Ref<Object> ready, spinning, win, freeSpins;
  Ref<Object> deck;
  Ref<Object> betWell, totalBetWell;  // the bet with its steppers; the total bet
};
// Where the deck has the bet.
inline constexpr Vec2 kBetWellAt{270, -415};
// Where the reel machine's double button stands, right of a narrower win.
inline constexpr Vec2 kDoubleAt{440, -590};
// Lines, bet, totals and the sprite buttons along the bottom; with `roomForDouble`, the win leaves
// kDoubleAt free.
StatusParts AddDeck(const Ref<Object>& root, const Ref<LineMachine>& machine, bool roomForDouble);
// The pay table, the not-enough panel, the free-spin sign, the coin shower, the tournament gates.
void AddPanels(const Ref<Object>& root, const Ref<LineMachine>& machine, bool cascade);

// A plate that rays from the camera can strike, named after what the machine does when it is.
Ref<Collider> SpriteButton(const Ref<Object>& parent, const Ref<LineMachine>& machine,
                           ButtonInfo::FunctionType function, const ui::ButtonOptions& options);

}  // namespace scenes::lines
