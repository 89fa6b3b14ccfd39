/*
 * Plays no sound but keeps the time of each voice, so that the game sees clips end as they would.
 * Lengths come from the baked index, and Advance moves the voices on and removes those that are
 * done.
 */
#include "lab/world/silent_audio.h"

#include "host/baked_index.h"

namespace lab {

SilentAudio::SilentAudio(const std::filesystem::path& assets) {
  ReadBakedIndex(assets / "sound", [this](const nlohmann::json& index) {
    for (const auto& clip : index.items()) lengths_[clip.key()] = clip.value().at("seconds");
  });
}

void SilentAudio::Advance(double seconds) {
  for (auto next = voices_.begin(); next != voices_.end();) {
    Playing& voice = next->second;
    if (!voice.held) voice.position += seconds;
    // The overshoot is dropped: a 2 second loop at 2.01 restarts at 0.
    if (voice.loop && voice.position >= voice.length) voice.position = 0;
    next = voice.position < voice.length ? std::next(next) : voices_.erase(next);
  }
}

void SilentAudio::Reset() {
  // The voice counter runs on, so a handle from before cannot match a new voice.
  voices_.clear();
  listenerVolume_ = 1;
}

AudioOutput::Voice SilentAudio::Play(std::string_view clip, float /*volume*/, bool loop) {
  const auto length = lengths_.find(clip);
  if (length == lengths_.end()) return 0;
  // Counting starts at 1, which leaves 0 to mean that nothing plays.
  voices_.emplace(++lastVoice_, Playing{length->second, loop});
  return lastVoice_;
}

void SilentAudio::SetLoop(Voice voice, bool loop) {
  if (IsPlaying(voice)) voices_.at(voice).loop = loop;
}

void SilentAudio::SetHeld(bool held) {
  for (auto& voice : voices_) voice.second.held = held;
}

}  // namespace lab
