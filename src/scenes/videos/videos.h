#pragma once

#include "scenes/kit/kit.h"

namespace QX {
class FinalWinResultBufflo;
}

namespace scenes {

struct LobbyScene;
struct MachineScene;

// The lobby's two video offers: the single video that the lobby shows by itself, and the three
// packs behind the video button.
// `logo`: the game's logo at the head of the machines, beside which the video button goes.
void BuildLobbyVideos(const LobbyScene& lobby, const Ref<Object>& logo);
// A machine's video, behind its side button.
void AddMachineVideo(MachineScene& scene);
// The bonus result window's offer to double the result by video, under its count, beside
// `collect`. Shown with the window's buttons.
Ref<Object> AddResultVideo(const MachineScene& scene, const ui::DialogParts& window,
                           const Ref<QX::FinalWinResultBufflo>& result, const Ref<Button>& collect);

}  // namespace scenes
