/*
 * Gives a feature short ways to the engine, its latest result and the sound player through the
 * scene.
 */
#include "slot/controller/controller_feature.h"

#include "core/kit/qx_audio_manager.h"
#include "slot/controller/scene_slot_game.h"

namespace QX {

ControllerFeature::ControllerFeature(SceneSlotGame& controller)
    : Feature(controller), scene(controller) {}

// Slot must be bound before this is called.
SlotGame& ControllerFeature::slot() const { return *scene.Slot; }

const GameResult& ControllerFeature::result() const { return slot().gameResult; }

void ControllerFeature::Sound(Clip clip) const { QXAudioManager::SoundPlay(game(), clip); }

}  // namespace QX
