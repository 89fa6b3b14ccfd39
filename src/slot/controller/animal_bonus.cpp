#include "slot/controller/animal_bonus.h"

#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "core/ledger.h"
#include "core/number_text.h"
#include "engine/engine.h"
#include "slot/controller/scene_slot_game.h"

namespace QX {

void AnimalBonus::FreeBonusSPinSTartFUnc() {
  if (running_ || !store().IsSet(keys::kAnimalBonusGate)) return;
  running_ = true;
  scene.toggleAutoSpin->SetOn(true);
  COllectBonusTimeWins = 0;
  scene.AutoSpinToggled(true);
  Hide(BonusResultPanelANimal);
  store().Set(keys::kAnimalBonusGate, 1);
  Show(scene.SpecialDownBarObj, Strip);
  scene.celebration.HideWInLabelGateANimal = true;
  ANimalBonusFreeSpinCount = kGames;
  Ledger& ledger = game().Shared<Ledger>();
  run_ = ledger.Begin(Earning::Kind::Run);
  ledger.Award(run_, kGames);
  ShowGamesLeft();
  SetText(TotalANimalBonusWInsPass, "0");
  TotalBetTempSave = slot().TotalBet;
  // The games cost nothing, so they play every line: on one line the first win, from which they
  // are counted, can take minutes to come.
  linesBefore_ = slot().Line;
  slot().LineSet(static_cast<int>(slot().Lines.size()));
  slot().TotalBet = 0;
  scene.UpdateUI();
  // The trigger covered the reels, and in a free-spin series marked a bonus as running.
  Hide(scene.InBonusGameGate);
  store().Set(keys::kBonusGameNowLive, 0);
}

void AnimalBonus::OnSpinAccepted() {
  if (!running_ || !scene.AnimalBonusGAtePass || ANimalBonusFreeSpinCount <= 0) return;
  --ANimalBonusFreeSpinCount;
  game().Shared<Ledger>().PlayFreeGame(run_);
  ShowGamesLeft();
}

// Every game's win counts toward the total, and play stops as the last one ends.
void AnimalBonus::OnSpinEnd(double win) {
  if (!running_) return;
  // The first win starts the count even when nothing celebrates it, as in a magic bonus; the
  // machine bonus's multipliers then ask for no window either.
  if (win > 0) scene.AnimalBonusGAtePass = true;
  COllectBonusTimeWins += win;
  SetText(TotalANimalBonusWInsPass, AmountText(COllectBonusTimeWins));
  SetText(resultTotal, AmountText(COllectBonusTimeWins));
  if (ANimalBonusFreeSpinCount > 0) return;
  scene.AutoSpinToggledOutCall();
  Show(scene.BonusResultPanelFInal);
}

// The result panel also shows early when a machine bonus runs beside the games; its button then
// ends them there.
void AnimalBonus::FreeBonusSPinENDFUnc() {
  if (!running_ || !IsShown(scene.BonusResultPanelFInal)) return;
  running_ = false;
  Hide(scene.WInCommenPackAnimSet[win_anim::kBanner], scene.WildbonusIcoSet[bonus_icon::kCurtain],
       scene.BonusResultPanelFInal, Strip, scene.SpecialDownBarObj);
  Restart(&AnimalBonus::FreeBonusSPinENDFUncAfterService);
  scene.AnimalBonusGAtePass = false;
  scene.celebration.HideWInLabelGateANimal = false;
  store().Set(keys::kAnimalBonusGate, 0);
  slot().LineSet(linesBefore_);
  slot().BetSet(slot().Bet);  // bet times lines again, whatever was saved
  Show(PassingBlackCOmmonShader);
  scene.AutoSpinToggledOutCall();
  QXAudioManager::SoundPlayBonusLoperEnd(game());
  QXAudioManager::SoundPlayMainLoper(game());
  scene.UpdateUI();
  game().Shared<Ledger>().Finished(Played::Animal, std::exchange(run_, {}));
  scene.classic.ResumeWaiting();
}

StepSequence AnimalBonus::FreeBonusSPinENDFUncAfterService() {
  const Ref<Object>& banner = scene.WInCommenPackAnimSet[win_anim::kBanner];
  co_await Seconds{1};
  Hide(banner);
  co_await Seconds{0.5};
  Hide(banner);
  co_await Seconds{1.5};
  Hide(PassingBlackCOmmonShader);
}

void AnimalBonus::ShowGamesLeft() const {
  SetText(BonusFreeSpinCountAnimal, std::to_string(ANimalBonusFreeSpinCount));
}

}  // namespace QX
