/*
 * Gives the dialog tests a game with bare reels, the time bonus and the machine dialogs, all built
 * by Enter. Tests act through Press and Back, then compare the stored coins with the start through
 * Gained and read the ledger's net through Reported.
 */
#pragma once

#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "core/kit/qx_setting.h"
#include "core/ledger.h"
#include "scenes/dialogs/dialogs.h"
#include "slot/dialogs/departure.h"
#include "slot/dialogs/kit_dialog.h"
#include "slot/hud/timer.h"
#include "slot/reels/test_reels.h"
#include "support/test_game.h"

// The real dialogs and time bonus over bare reels.
class DialogGame : public TestGame {
 public:
  static constexpr double kStart = 100'000;

  DialogGame() {
    store.Set(keys::kMusicVolume, QX::QXSetting::kOn);
    store.Set(keys::kSoundVolume, QX::QXSetting::kOn);
    store.Set(keys::kCoins, kStart);
    // Empty scenes are enough for a dialog that leaves the machine; a test that needs the real
    // lobby replaces the builder before it launches.
    catalog.builders["MainMenu"] = catalog.builders["Lobby"] = [](const Ref<Object>&) {};
  }

  // Has to run before slot, gate, timer or dialogs are used, since the scene builder fills them.
  void Enter() {
    Launch([this](const Ref<Object>& root) {
      root->Add<QX::QXSetting>();
      root->Add<QX::QXAudioManager>();
      slot = AddTestReels(root);
      // Matches the coins in the store, so the reels and Gained start from the same balance.
      slot->Gold = kStart;
      gate = root->AddChild("Gate");
      // Starts hidden, so a test can tell by its showing that something was paid.
      Hide(gate);
      timer = scenes::BuildTimeBonus(root, {0, 0}, gate);
      dialogs = scenes::BuildMachineDialogs(root, TestMachine(), gate);
    });
    Frames(1);
  }
  Ref<Object> Find(std::string_view name) const { return game->scenes().FindByName(name); }
  // Touches the live object of that name.
  void Press(std::string_view name) { Tap(Find(name)->CanvasPosition()); }
  void Back() {
    game->Post({InputEvent::Kind::Back});
    Frames(1);
  }
  double Gained() const { return store.Get(keys::kCoins) - kStart; }
  double Reported() const { return game->Shared<Ledger>().net(); }

  Ref<QX::SlotGame> slot;
  Ref<Object> gate;
  Ref<Timer> timer;
  scenes::MachineDialogs dialogs;
};
