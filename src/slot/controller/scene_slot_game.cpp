/*
 * Starts the machine scene, runs its features frame by frame and keeps the displayed numbers in
 * step with the engine. OnWake makes the controller reachable through the game; OnStart then
 * resets the bonus keys and binds the number texts before the first UpdateUI. After that OnFrame
 * drives the features in a fixed order, and a separate sequence polls for two bonuses running
 * together.
 */
#include "slot/controller/scene_slot_game.h"

#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "core/kit/qx_setting.h"
#include "core/last_call.h"
#include "core/number_text.h"
#include "platform/device_services.h"
#include "slot/dialogs/uisg_message.h"

namespace QX {

void SceneSlotGame::OnWake() {
  game().Instance<SceneSlotGame>() = this;
  store().Set(keys::kAnimalBonusGate, 0);
}

void SceneSlotGame::OnStart() {
  JackpotmachineID = store().Get(keys::kJackpotMachnId);
  ResetBonusKeys();
  Hide(BonustabLockSet, InBonusGameGate, btnDouble);
  mirror.Load();
  // Replaces Win as a whole, so it must come before UpdateUI gives Win its target.
  StartNumbers();
  SetText(board.textInfo, "");
  QXAudioManager::SoundPlayMainLoper(game());
  Slot->BetSet(Slot->Bet);
  UpdateUI();
  Restart(&SceneSlotGame::CheckingBothGamesActivated);
}

void SceneSlotGame::OnFrame() {
  hold.WatchPointer();
  celebration.FollowCount();
  WatchBackKey();
  Win.Update(frameTime());
  AutoSpin();
  board.FollowFreeSpins();
  mirror.WatchGates();
  machineBonus.OnFrame();
}

void SceneSlotGame::ResetBonusKeys() {
  store().Set(keys::kLockAnimalBonusGamesPtre, 0);
  store().Set(keys::kMultiplierWInFInalResultPAss, 0);
  store().Set(keys::kPassingLastWinGlob, 0);
  store().Set(keys::kAnimalBonusGate, 0);
  store().Set(keys::kBonusGameNowLive, 1);  // until the rest of the scene has started
}

void SceneSlotGame::StartNumbers() {
  QXSetting::Of(game()).Gold.AddUIText(textGold);
  Win = QXNumber{IncType::VALUE, "n0", 0, QXSetting::kMostGold, 0};
  Win.AddUIText(textTotalWin);
}

void SceneSlotGame::UpdateUI() {
  // The jackpot tiers match the bet as exact text, so they get the plain digits and not the amount
  // formatted for display.
  const std::string totalBet = PlainText(Slot->TotalBet);
  SetText(textLine, std::to_string(Slot->Line));
  SetText(textBet, AmountText(Slot->RealBet));
  SetText(textTotalBet, AmountText(Slot->TotalBet));
  SetText(textTotalBetREM, totalBet);
  Win.ChangeTo(Slot->gameResult.GameWin);
  jackpotTiers.Select(totalBet);
}

void SceneSlotGame::WatchBackKey() {
  // The back key asks only while the UI state is 0.
  if (!input().backPressed || uiState(game()) != 0) return;
  // The answer may come after the scene is gone, so the callback holds a Ref and checks it.
  UISGMessage::AskToQuit(game(), [self = Ref{this}](int result) {
    if (self) self->MessageQuitResult(result);
  });
}

void SceneSlotGame::MessageQuitResult(int result) {
  if (result == UISGMessage::kOk) platform().device.Quit();
}

StepSequence SceneSlotGame::CheckingBothGamesActivated() {
  while (true) {
    // Looks every two seconds, so the panel can appear up to that long after both flags are set.
    co_await Seconds{2};
    if (AnimalBonusGAtePass && VampGameONGate) Show(BonusResultPanelFInal);
  }
}

void SceneSlotGame::MainBalanceUpdateFUnc() {
  mirror.Sync();
  for (const Ref<Object>& ball : game().scenes().FindAllByTag("Ball2")) {
    ball->Get<Image>()->SetSprite("18/DoneIcons6Set1");
  }
}

// The next press opens a stage with twelve games to play, and its show raises the stored
// multiplier from 1 to 2. The god is whichever one is already stored.
void SceneSlotGame::testbuttonaction() {
  store().Set(keys::kBonusGameAnimStart, 1);
  store().Set(keys::kBonusGMFreeSpinsCount, 12);
  store().Set(keys::kBonusGameMultilerCount, 1);
}

void SceneSlotGame::Sound(Clip clip) const { QXAudioManager::SoundPlay(game(), clip); }

// A machine bonus run waits for the player's presses, so it is no business of its own; but on last
// call the scene stays until the games it owes are played.
bool SceneSlotGame::Busy() const {
  return ReelsCovered() || animal.running() || machineBonus.HoldsSpins() ||
         (machineBonus.RunOn() && game().Shared<LastCall>().on);
}

}  // namespace QX
