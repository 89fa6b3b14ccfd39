/*
 * Plays the clip through a voice that it remembers, so that later calls can stop or adjust it.
 */
#include "engine/widgets/audio_source.h"

#include <stdexcept>

#include "platform/platform.h"

AudioOutput::Voice AudioSource::Begin(std::string_view path, float volume, bool loop) {
  // Voice 0 stands for none. An object that is not live stays silent, even with an unknown path.
  if (path.empty() || !object().live()) return 0;
  if (!platform().audio.HasClip(path)) {
    throw std::invalid_argument("there is no sound \"" + std::string{path} + "\"");
  }
  return platform().audio.Play(path, volume, loop);
}

void AudioSource::Play() {
  Stop();
  voice_ = Begin(clip, volume_, loop_);
}

void AudioSource::Stop() {
  if (voice_) platform().audio.Stop(std::exchange(voice_, 0));
}

bool AudioSource::IsPlaying() const { return voice_ && platform().audio.IsPlaying(voice_); }

void AudioSource::PlayOneShot(std::string_view oneShot, float volume) {
  // The voice is not kept, so Stop and later volume changes do not reach a one-shot.
  Begin(oneShot, volume * volume_, false);
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (voice_) platform().audio.SetVolume(voice_, volume);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (voice_) platform().audio.SetLoop(voice_, loop);
}

void AudioSource::OnShow() {
  if (playsOnShow) Play();
}
