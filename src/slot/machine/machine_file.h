#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "slot/machine_bonus/run_rules.h"
#include "slot/reels/deck_draw.h"

class Pictures;

// The run of free games that a machine draws for at a spin press.
enum class MachineBonusKind {
  None,
  FastChips,
  Locked,
  LockedEmblem,
  LockedTimesFive,
  RevealedCells,
  Shells,
  Vault,
  RandomMultiplier,
  RisingMultiplier,
};

// Its name in a machine file, such as "fast_chips".
std::string_view MachineBonusName(MachineBonusKind kind);

// What three bonus symbols open.
enum class ClassicBonusKind { Chips, Animal };

// One reel machine as assets/machines/<scene>.toml describes it, over the defaults of _shared.toml.
struct MachineFile {
  struct Theme {
    std::string sheet;  // its art, such as "machines/7"
    std::string music;
    Color panel;   // dark: bars, decks and dialogs
    Color accent;  // bright: buttons and plates
    Color reel;    // the middle of the reel strips
    Color glow;    // the light around winners
  };
  struct Features {
    MachineBonusKind machineBonus = MachineBonusKind::None;
    QX::machine_bonus::ExtraGames extraGames;  // once a run, more games
    ClassicBonusKind classicBonus = ClassicBonusKind::Chips;
    bool pickAGod = false;
    bool magicPicks = false;
    bool reveal = false;
    bool multipliers = false;  // x2 and x3 objects, for BonusTwo and BonusTree cells
    std::string checkBlink;    // the symbol that flashes with fire when it wins, if any
  };

  std::string scene;  // "7"
  std::string name;   // "Lantern Pond"
  int id = 0;         // "JackpotMachnId"
  int themeId = 0;    // "GameThemeID"
  Theme theme;
  std::vector<QX::Symbol> symbols;  // without views
  std::vector<QX::Line> lines;
  int lineMin = 1;
  std::vector<double> bets;  // per line
  QX::RNGType rng = QX::RNGType::EngineRandom;
  Features features;

  // The path of a sprite of its sheet. Every sheet has "backdrop", "logo", "frame" and "emblem".
  std::string Art(std::string_view sprite) const { return theme.sheet + "/" + std::string{sprite}; }
};

// Its text names the file and the key at fault.
class MachineFileError : public std::runtime_error {
 public:
  MachineFileError(std::string_view scene, std::string_view key, std::string_view problem);
};

// The scenes that have a machine file, numbered ones first.
std::vector<std::string> MachineScenes();
// These three throw MachineFileError.
MachineFile LoadMachine(std::string_view scene);
MachineFile ParseMachine(std::string_view scene, std::string_view text);
void CheckPictures(const MachineFile& machine, Pictures& pictures);
