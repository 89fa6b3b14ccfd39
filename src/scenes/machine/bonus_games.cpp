// The jackpots and the bonus games of a machine, and what binds them to its controller.

#include "scenes/machine/bonus_pieces.h"
#include "scenes/machine/pieces.h"

namespace scenes {

// One CleoGame component carries the bonus games. It is stored in the scene before anything else,
// and is then given the jackpot texts, gates and controls. Those are read from the scene and its
// controller at this moment, so they have to be filled in before the call.
void AddBonusGames(MachineScene& scene) {
  const auto cleo = scene.cleo = scene.Add<QX::CleoGame>("CleoGame");
  const QX::SceneSlotGame& controller = *scene.controller;
  cleo->JackpotAmountTxt = scene.jackpots.grand;
  cleo->MajorAmountTxt = scene.jackpots.major;
  cleo->MinorAmountTxt = scene.jackpots.minor;
  cleo->toggleAutoSpin = controller.toggleAutoSpin;
  cleo->InBonusGameGate = controller.InBonusGameGate;
  cleo->BalanceRefreshGate = scene.refreshGate;
  cleo->BonusTournmntGate = scene.controller->UpdateGateBonusgAmesNw;
  cleo->SpecialDownBarObj = controller.SpecialDownBarObj;
  cleo->SplashBlinkCommon = controller.SplashBlinkCommon;
  cleo->DoubleWInButtonPack = controller.btnDouble;
  const MachineFile::Features& features = scene.machine.features;
  // The chip and reveal parts depend on the machine's features and build on the component bound
  // above; the classic bonus is added for every machine.
  if (features.classicBonus == ClassicBonusKind::Chips) AddChipBonus(scene, cleo);
  if (features.reveal) AddRevealBonus(scene, cleo);
  AddClassicBonus(scene);
  EXPOSE(cleo, ClassyBonusGameOneBeneCoinsRunFirstCall);
  EXPOSE(cleo, JackpotFuncReloader);
}

}  // namespace scenes
