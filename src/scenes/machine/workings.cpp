// The parts of a machine that make it run: kit services, engine, controller and dialogs.

#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "core/kit/qx_setting.h"
#include "platform/ranges.h"
#include "scenes/machine/pieces.h"
#include "slot/dialogs/departure.h"
#include "slot/dialogs/uisg_splash.h"
#include "slot/double_up/ui_double_game.h"

namespace scenes {
namespace {

// The controller starts and stops the soundtrack whatever the options say, so the source itself
// keeps quiet while music is switched off.
class Soundtrack : public AudioSource {
 public:
  std::vector<Ref<Object>> hushedBy;  // a bonus's own music plays while one of these is live

 protected:
  void OnWake() override { OnFrame(); }
  void OnFrame() override {
    const bool hushed = rng::any_of(hushedBy, [](const auto& o) { return o && o->live(); });
    const float wanted = QX::QXSetting::Of(game()).MusicVolume != 0 && !hushed ? 1 : 0;
    if (volume() != wanted) SetVolume(wanted);
  }
};

void BindEngine(const Ref<QX::SceneSlotGame>& controller, const Ref<QX::SlotGame>& slot) {
  controller->Slot = slot;
  slot->ReelStopCallback.Add(OPERATION(controller, OnReelStop));
  slot->SpinEndCallback.Add(OPERATION(controller, OnSpinEnd));
  slot->SplashShowCallback.Add(OPERATION(controller, OnSplashShow));
  slot->SplashEndCallback.Add(OPERATION(controller, OnSplashEnd));
}

void AddSignals(MachineScene& scene) {
  QX::SceneSlotGame& controller = *scene.controller;
  const Ref<Object>& logic = scene.layers.logic;
  scene.refreshGate = ui::Signal(logic, "BalanceRefreshGate");
  controller.BalanceRefreshGate = controller.mirror.PurchaseDoneGate = scene.refreshGate;
  scene.player = scene.Add<UserData>("UserData");
  scene.player->purchaseDoneGate = scene.refreshGate;
  controller.InBonusGameGate = scene.bonusCover = ui::Signal(logic, "InBonusGameGate");
  controller.BoosterRunnerReel = ui::Signal(logic, "BoosterRunnerReel");
  controller.MainGateForLiveUpdate = ui::Signal(logic, "MainGateForLiveUpdate");
  controller.GateUpdateScoreLive = ui::Signal(logic, "GateUpdateScoreLive");
  controller.WinamountFOrLiveUpdate = ui::SignalText(logic, "SpinWin", "0");
  controller.UpdateGateBonusgAmesNw = ui::Signal(logic, "UpdateGateBonusgAmesNw");
  controller.ViPPowerGateOPen = ui::Signal(logic, "ViPPowerGateOPen");
  controller.WildbonusIcoSet[QX::bonus_icon::kRunOver] = ui::Signal(logic, "RunOver");
}

// The controller writes these, and the bridge passes them on to the HUD.
void AddKitLabels(MachineScene& scene) {
  QX::SceneSlotGame& controller = *scene.controller;
  GateAdGame& bridge = *scene.bridge;
  const Ref<Object>& logic = scene.layers.logic;
  bridge.TotalBetfromMain = controller.textTotalBetREM = ui::SignalText(logic, "KitTotalBet");
  bridge.WinamountFromBackEnd = controller.textTotalWin = ui::SignalText(logic, "KitWin");
  bridge.WinAmountfromMain = ui::SignalText(logic, "PlainWin");
  bridge.TotalWinBalanceFrom = controller.textGold = ui::SignalText(logic, "KitBalance", "-");
}

}  // namespace

void AddKitServices(MachineScene& scene) {
  scene.settings = scene.Add<QX::QXSetting>("Setting");
  const auto music = scene.Add<Soundtrack>("Music");
  scene.soundtrack = music;
  music->clip = scene.machine.theme.music;
  music->SetLoop(true);
  const auto audio = scene.Add<QX::QXAudioManager>("AudioManager");
  audio->AudioSourceBGM = audio->MainSoundTrackSource = music;

  // Not every road to a machine leads through the lobby, which would have written these.
  scene.AtStart(
      [&store = scene.game().store(), id = scene.machine.id, theme = scene.machine.themeId] {
        store.Set(keys::kJackpotMachnId, id);
        store.Set(keys::kGameThemeID, theme);
        store.Set(keys::kSystemBonusGame, 1);
      });
}

void HushSoundtrack(const MachineScene& scene, const Ref<Object>& whileLive) {
  static_cast<Soundtrack&>(*scene.soundtrack).hushedBy.push_back(whileLive);
}

void AddReels(MachineScene& scene) {
  scene.slot = BuildReelWindow(scene.layers.reels, scene.machine).slot;
  scene.AtStart([slot = scene.slot] { slot->LineSet(static_cast<int>(slot->Lines.size())); });
}

void AddController(MachineScene& scene) {
  const auto controller = scene.controller = scene.Add<QX::SceneSlotGame>("SceneSlotGame");
  scene.bridge = scene.Add<GateAdGame>("GateAdGame");
  BindEngine(controller, scene.slot);
  AddSignals(scene);
  AddKitLabels(scene);
  EXPOSE(controller, UpdateUI);
  EXPOSE(controller, CommonWinAnimFuncMainSpecial);
  EXPOSE(controller, ActiveCardButtonMain);
  EXPOSE(controller, DeactiveCardButtonMain);
  EXPOSE(controller, EndingALlWInANimationsSlower);
  EXPOSE(controller, testbuttonaction);
}

void AddDialogs(MachineScene& scene) {
  scene.dialogs = BuildMachineDialogs(scene.layers.popups, scene.machine, scene.refreshGate);
  const MachineDialogs& dialogs = scene.dialogs;
  dialogs.splash->SplashHideCallback.Add(OPERATION(scene.controller, OnSplashHide));
  dialogs.cards->DoubleGameEndCallback.Add(OPERATION(scene.controller, OnDoubleGameEnd));
  dialogs.departure->bonusSigns.push_back(scene.bonusCover);
  scene.controller->ResultWindow = dialogs.cards->ResultWindowPack;
  scene.controller->LoseResultWindowPack = dialogs.cards->LoseResultWindowPack;
  // The machine and the player's copy take up the coins at once, not a frame later by the gate.
  dialogs.buyCoins->OnPress(OPERATION(scene.controller, MainBalanceUpdateFUnc),
                            OPERATION(scene.player, PurchesedCOinsFUnc));
}

}  // namespace scenes
