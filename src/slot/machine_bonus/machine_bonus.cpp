#include "slot/machine_bonus/machine_bonus.h"

#include "core/keys.h"
#include "core/last_call.h"
#include "core/ledger.h"
#include "engine/game.h"
#include "platform/ranges.h"
#include "slot/controller/scene_slot_game.h"

namespace QX {

using namespace machine_bonus;
using vamp_icon::kIntro, vamp_icon::kRunFrame;

namespace {

// These begin each game with no symbol locked; the others keep what an earlier game locked.
bool ClearsLockEachGame(MachineBonusKind kind) {
  using enum MachineBonusKind;
  return kind == FastChips || kind == Locked || kind == LockedTimesFive || kind == Vault;
}

}  // namespace

bool MachineBonus::RunOn() const { return scene.VampGameONGate; }

const Ref<Object>& MachineBonus::Teaser(int index) const {
  return scene.LongVampIConsSymbols.at(index);
}

bool MachineBonus::WindowShown() const { return BuffaloWindow && BuffaloWindow->object().shown(); }

bool MachineBonus::IsLockedKind() const {
  return kind != MachineBonusKind::None && kind != MachineBonusKind::RandomMultiplier &&
         kind != MachineBonusKind::RisingMultiplier;
}

std::span<const Ref<Object>> MachineBonus::Cells() const {
  return std::span{LuxeryLifeBonusSystemIcons}.first(kCells);
}

bool MachineBonus::HoldsSpins() const {
  return IsShown(curtain) || WindowShown() ||
         rng::any_of(chips, [](const Ref<ChipAdd>& chip) { return chip && chip->Pending(); }) ||
         IsRunning(&MachineBonus::VampBonusRunResultCallFunc) ||
         IsRunning(&MachineBonus::GoldenFrogFastBonusFinalResult) ||
         rng::any_of(
             multipliers_,
             [](const Ref<MultiplierBonusz>& placed) { return placed && placed->Pending(); }) ||
         store().IsSet(keys::kBuffaloWindowGate);
}

// Runs when the engine has agreed to spin, so a press that starts nothing counts nothing. It never
// runs beside the animal bonus: no draw is made while that runs, and the spin that starts a run
// opens no other bonus.
void MachineBonus::OnPress() {
  ClearMultipliers();
  if (kind == MachineBonusKind::None) return;
  // A run whose last game is played ends at the next press. When its last game opened the animal
  // bonus, that press is the first animal game's, and the run must not stand beside the games.
  if (EndsAtNextPress()) return EndRun();
  if (scene.AnimalBonusGAtePass || store().IsSet(keys::kAnimalBonusGate)) return;
  // Nor does it draw for a start while a pick-a-god bonus has the reels.
  if (!scene.VampGameONGate && scene.gods.BonusRuns()) return;
  if (scene.VampGameONGate) return PlayGame();
  // On last call the scene is on its way out: the games owed are played, and no new run begins.
  if (game().Shared<LastCall>().on) return;
  DrawForStart();
}

void MachineBonus::DrawForStart() {
  Hide(Teaser(kIntro));
  const int presses = ++TwoSpinCountVampGame;
  if (presses > 1) {
    SpinCountVampGame = random().Between(0, kMostDraw);
    if (presses == kPressesPerRound) {
      StopTeasers();
      TwoSpinCountVampGame = RandomVampIcoNumb = SpinCountVampGame = 0;
      Hide(Entries(scene.LongVampIConsSymbols, vamp_icon::kTeasers, kTeasers));
      return;
    }
  }
  if (SpinCountVampGame == kStartDraw) {
    RandomVampIcoNumb = kStartDraw;
    SpinCountVampGame = TwoSpinCountVampGame = 0;
    scene.VampGameONGate = true;
    store().Set(keys::kLockAnimalBonusGamesPtre, 1);
  } else if (Teases(SpinCountVampGame)) {
    RandomVampIcoNumb = SpinCountVampGame;
    TwoSpinCountVampGame = 1;
  }
  LightTeasers();
}

void MachineBonus::LightTeasers() {
  for (int teaser = 0; teaser < kTeasers; ++teaser) {
    if (!TeaserLit(teaser, RandomVampIcoNumb)) continue;
    Restart(SwapOf(teaser));
  }
}

void MachineBonus::StopTeasers() {
  for (int teaser = 0; teaser < kTeasers; ++teaser) Stop(SwapOf(teaser));
}

void MachineBonus::PlayGame() {
  store().Set(keys::kLockAnimalBonusGamesPtre, 1);
  if (!VampGameRUNGate) SetUpRun();
  if (VampMultiplyFreeSpinsCount <= 0) return EndRun();
  if (ClearsLockEachGame(kind)) GotfastBonusLockedChipGate = false;
  RunStep();
  GiveExtraGames();
  Show(Teaser(kRunFrame));
  if (IsLockedKind()) Show(Icon(bonus_cell::kBonusFrame));
  game().Shared<Ledger>().PlayFreeGame(run);
  SetText(VampFreeSpinsCount, std::to_string(--VampMultiplyFreeSpinsCount));
}

// The fast chips start each run with no total and every chip kind ready to land.
void MachineBonus::ClearFastChips() {
  for (const keys::Float& key :
       {keys::kGoldenFastBonusStartedBalance, keys::kPassingGoldenFastBonusValue,
        keys::kGoldenFrogFastBonusTotal}) {
    store().Set(key, 0);
  }
  for (const keys::Int& key :
       {keys::kCommonFuncGateGoldChinaGold, keys::kCommonFuncGateGoldChinaGreen,
        keys::kCommonFuncGateGoldChinaNormal}) {
    store().Set(key, 1);
  }
}

void MachineBonus::SetUpRun() {
  const bool ladder = kind == MachineBonusKind::RisingMultiplier;
  VampMultiplyFreeSpinsCount = ladder ? kLadderGames : kGamesInRun;
  Ledger& ledger = game().Shared<Ledger>();
  run = ledger.Begin(Earning::Kind::Run);
  ledger.Award(run, VampMultiplyFreeSpinsCount);
  Show(ReelCoverBlackShaderCommon);
  GoldenRecallLockedGate.fill(true);
  ClearFastChips();
  Hide(Entries(scene.LongVampIConsSymbols, vamp_icon::kTeasers, kTeasers), Teaser(kIntro));
  Show(Teaser(kIntro));
  VampGameRUNGate = true;
  LuxryAddFreeSpinGate = true;
  if (ladder) Hide(std::span{ProgressiveMutyplyLines}.subspan(1));
}

void MachineBonus::GiveExtraGames() {
  if (!LuxryAddFreeSpinGate || extraGames.at == 0) return;
  if (VampMultiplyFreeSpinsCount != extraGames.at) return;
  game().Shared<Ledger>().Award(run, extraGames.to - VampMultiplyFreeSpinsCount);
  VampMultiplyFreeSpinsCount = extraGames.to;
  LuxryAddFreeSpinGate = false;
  Replay(Icon(bonus_cell::kExtraFlash));
  Show(Icon(bonus_cell::kExtraBanner));
}

void MachineBonus::EndRun() {
  scene.VampGameONGate = VampGameRUNGate = false;
  VampMultiplyRandomPicker = 0;
  store().Set(keys::kLockAnimalBonusGamesPtre, 0);
  if (kind == MachineBonusKind::Shells) {
    Hide(Entries(LuxeryLifeBonusSystemIcons, bonus_cell::kSideLights, bonus_cell::kSideLightCount));
  }
  Hide(ReelCoverBlackShaderCommon);
  LuxryAddFreeSpinGate = false;
  GoldenFrockBonusReadyGate = false;
  if (kind == MachineBonusKind::RisingMultiplier) {
    Hide(std::span{ProgressiveMutyplyLines}.subspan(1));
  }
  Hide(Teaser(kRunFrame));
  StopTeasers();
  TwoSpinCountVampGame = RandomVampIcoNumb = SpinCountVampGame = 0;
  Hide(Entries(scene.LongVampIConsSymbols, vamp_icon::kTeasers, kTeasers));
  if (kind == MachineBonusKind::FastChips && !store().IsSet(keys::kAnimalBonusGate)) {
    scene.StopSpinButtonHideFunc();
  }
  if (IsLockedKind()) AEndOFLuxVampBonusRunFunc();
  // The fast chips are finished once their total is paid.
  if (kind != MachineBonusKind::FastChips) {
    game().Shared<Ledger>().Finished(Played::MachineBonus, std::exchange(run, {}));
  }
}

void MachineBonus::AEndOFLuxVampBonusRunFunc() {
  const bool frog = kind == MachineBonusKind::FastChips;
  Replay(Teaser(kIntro));
  if (frog) {
    Show(curtain);
    for (const Ref<ChipAdd>& chip : chips) {
      if (chip) chip->ResetGateValueFunc();
    }
  }
  Hide(Entries(LuxeryLifeBonusSystemIcons, bonus_cell::kCells, bonus_cell::kBonusFrame + 1));
  if (!frog) Hide(Icon(bonus_cell::kEmblem));
  store().Set(keys::kLockAnimalBonusGamesPtre, 0);
  if (frog) {
    Restart(&MachineBonus::GoldenFrogFastBonusFinalResult);
    if (!store().IsSet(keys::kAnimalBonusGate)) scene.StopSpinButtonHideFunc();
  }
}

void MachineBonus::OnSpinEnd() {
  if (!scene.VampGameONGate || slot().LastCharge <= 0) return;
  Credit(slot().LastCharge, "machine bonus refund", slot().spinEarning);
}

void MachineBonus::OnWin(double win) {
  if (!scene.VampGameONGate) return;
  if (kind == MachineBonusKind::RevealedCells) {
    Replay(Icon(bonus_cell::kEmblem));
    Restart(&MachineBonus::EraGodsParaoVampBonusSymbolSpliter);
  }
  if (!VampGameRUNGate || win <= 0 || !BuffaloWindow || WindowShown()) return;
  Show(curtain);
  scene.StopSpinButtonHideFunc();
  Restart(&MachineBonus::VampBonusRunResultCallFunc, win);
}

void MachineBonus::OnFrame() {
  const auto teasers = Entries(scene.LongVampIConsSymbols, vamp_icon::kTeasers, kTeasers);
  if (kind != MachineBonusKind::None && teasers[0] && rng::all_of(teasers, IsShown) &&
      !store().IsSet(keys::kAnimalBonusGate)) {
    scene.StopSpinButtonHideFunc();
  }
  FollowMultiplierGates();
}

}  // namespace QX
