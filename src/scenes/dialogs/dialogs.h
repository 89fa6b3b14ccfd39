#pragma once

#include "engine/widgets/control.h"

struct MachineFile;
class Timer;

namespace QX {
class Departure;
class UIDoubleGame;
class UISGMessage;
class UISGOption;
class UISGPayTable;
class UISGShop;
class UISGSplash;
}  // namespace QX

// The kit's dialogs. Each is built shown, and hides itself when the scene wakes.
namespace scenes {

Ref<QX::UISGMessage> BuildMessageBox(const Ref<Object>& root);
// On a screen with nothing behind it, the back key asks the kit's question whether to quit, in a
// message box of its own.
void AskToQuitOnBack(const Ref<Object>& root);
// `withMenu`: it offers the way to the kit's lobby.
Ref<QX::UISGOption> BuildOptions(const Ref<Object>& root, bool withMenu);
struct ShopParts {
  Ref<QX::UISGShop> shop;
  Ref<Button> buy;  // bind more to it: what should follow a buy at once
};
ShopParts BuildShop(const Ref<Object>& root);
Ref<QX::UISGPayTable> BuildPayTable(const Ref<Object>& root, const MachineFile& machine);
Ref<QX::UISGSplash> BuildSplash(const Ref<Object>& root, const MachineFile& machine);
Ref<QX::UIDoubleGame> BuildDoubleUp(const Ref<Object>& root);

struct MachineDialogs {
  Ref<QX::UISGSplash> splash;   // bind its SplashHideCallback
  Ref<QX::UIDoubleGame> cards;  // bind its DoubleGameEndCallback
  Ref<QX::Departure> departure;
  Ref<Button> buyCoins;  // the shop's
};
// All of the above. `refreshGate` is the scene's balance refresh gate.
MachineDialogs BuildMachineDialogs(const Ref<Object>& root, const MachineFile& machine,
                                   const Ref<Object>& refreshGate);

// The countdown with its collect button (210 by 130, at `at`), its tutorial and the loading screen
// of the way back. Build it after the reels, over which the tutorial lies.
Ref<Timer> BuildTimeBonus(const Ref<Object>& root, Vec2 at, const Ref<Object>& refreshGate);

}  // namespace scenes
