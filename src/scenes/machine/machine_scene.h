#pragma once

#include "core/kit/qx_setting.h"
#include "core/player/user_data.h"
#include "engine/scene/scene_service.h"
#include "scenes/dialogs/dialogs.h"
#include "scenes/kit/kit.h"
#include "scenes/machine/reel_window.h"
#include "slot/controller/scene_slot_game.h"
#include "slot/hud/gate_ad_game.h"
#include "slot/hud/timer.h"
#include "slot/hud/win_filter.h"

namespace QX {
class CleoGame;
}  // namespace QX

namespace scenes {

// Adds a scene for every machine file.
void AddMachines(SceneCatalog& catalog);

// Where things are on a machine's screen.
namespace place {
inline constexpr Vec2 kLogo{0, 660};
inline constexpr Vec2 kStatus{0, 258}, kStatusSize{1000, 66};  // the strip above the reels
// On a machine with a bonus of its own, the strip's left end is the bonus meter.
inline constexpr float kMeterWidth = 400;
inline constexpr Vec2 kWin{0, -504}, kWinSize{580, 130};
inline constexpr Vec2 kSpin{346, -778};
// Six small buttons beside the logo, each kept for its feature.
inline constexpr Vec2 kRewards{-462, 732}, kWheel{-462, 596}, kVideo{-462, 460};
inline constexpr Vec2 kTournament{462, 732}, kVip{462, 596}, kSpare{462, 460};
// As wide as a plate over the logo may be and leave those buttons and their labels clear.
inline constexpr float kBetweenSideButtons = 760;
}  // namespace place

// A machine scene while it is being built: what its pieces share.
struct MachineScene {
  // From back to front, all at the canvas's origin. Within a layer, later pieces lie on top.
  struct Layers {
    Ref<Object> logic;  // components and signals; draws nothing
    Ref<Object> backdrop;
    Ref<Object> header;  // logo, jackpots, side buttons
    Ref<Object> reels;
    Ref<Object> overReels;  // shakes with the reels
    Ref<Object> status;
    Ref<Object> deck;
    Ref<Object> bonusScreens;  // over all of the machine but the top bar
    Ref<Object> hud;
    Ref<Object> celebration;
    Ref<Object> popups;
  };
  struct Jackpots {
    Ref<Object> plates;
    Ref<Text> grand, major, minor;
  };

  // Components wake and start in the order in which they are added, whatever their layer.
  template <class T>
  Ref<T> Add(std::string name) const {
    return ui::Group(layers.logic, std::move(name))->Add<T>();
  }
  // Runs once, when the components added so far have started.
  void AtStart(std::function<void()> action) const;
  Game& game() const { return layers.logic->game(); }

  MachineFile machine;
  Layers layers;
  Ref<QX::QXSetting> settings;  // the kit's, with its balance number
  Ref<QX::SlotGame> slot;
  Ref<QX::SceneSlotGame> controller;
  Ref<QX::CleoGame> cleo;  // the chip and reveal bonuses
  Ref<GateAdGame> bridge;
  Ref<QX::winFilter> levelBar;
  Ref<Timer> timer;
  MachineDialogs dialogs;

  Ref<UserData> player;     // the player's state, in place of the one kept from the lobby
  Ref<Object> refreshGate;  // show it after paying coins
  Ref<Object> bonusCover;   // while it is shown no spin starts and the player cannot leave
  Ref<Object> logo;
  Jackpots jackpots;
  Ref<Object> magicMeter;  // beside the magic picks' prizes
  Ref<Component> soundtrack;
};

// Runs each time the object becomes live.
void WhenShown(const Ref<Object>& object, std::function<void()> action);
// Where the status strip says what the machine is doing: all of it, or what the bonus meter leaves.
struct StripArea {
  Vec2 at, size;
};
StripArea MessageArea(const MachineScene& scene);
// A hidden plate over the strip's message area, or over all of it, and the line of text that fits
// on such a plate.
Ref<Object> StatusPlate(const MachineScene& scene, std::string name, Color color,
                        bool wholeStrip = false);
Ref<Text> StatusText(const Ref<Object>& plate, std::string_view text,
                     float width = place::kStatusSize.x);
// A round button with its name across the foot, for one of the places beside the logo.
Ref<Button> SideButton(const MachineScene& scene, std::string name,
                       const ui::RoundButtonOptions& options);
// The same on a layer of a scene laid over a machine.
Ref<Button> SideButton(const Ref<Object>& parent, std::string name,
                       const ui::RoundButtonOptions& options);

}  // namespace scenes
