/*
 * Leads components and features to the game's services by way of the owner's object, so nothing
 * here works until the owner is attached to one.
 */
#include "engine/scene/behaviour.h"

#include "engine/game.h"
#include "engine/scene/scheduler.h"

Game& Behaviour::game() const { return owner_.object().game(); }
const Platform& Behaviour::platform() const { return game().platform(); }
PreferenceStore& Behaviour::store() const { return platform().store; }
RandomSource& Behaviour::random() const { return platform().random; }
EngineLog& Behaviour::log() const { return platform().log; }
const Input& Behaviour::input() const { return game().input(); }
float Behaviour::frameTime() const { return game().frameTime(); }

// The name holds this behaviour but no method, so Stop and IsRunning, which match on a method,
// cannot single out such a run.
void Behaviour::Run(StepSequence sequence) { RunNamed({this}, std::move(sequence)); }

void Behaviour::RunNamed(const SequenceName& name, StepSequence sequence) {
  game().scheduler().Run(owner_, name, std::move(sequence));
}

void Behaviour::StopNamed(const SequenceName& name) { game().scheduler().Stop(name); }

bool Behaviour::IsRunningNamed(const SequenceName& name) const {
  return game().scheduler().IsRunning(name);
}
