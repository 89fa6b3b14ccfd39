#pragma once

#include <cstdint>
#include <string_view>

// Plays baked clips, named by their path below assets/sound without the extension.
class AudioOutput {
 public:
  // One playing of a clip. Numbers are never reused, and 0 is no voice.
  using Voice = std::uint64_t;

  virtual ~AudioOutput() = default;
  virtual bool HasClip(std::string_view clip) const = 0;
  virtual Voice Play(std::string_view clip, float volume, bool loop) = 0;
  // These four accept a voice that has already ended.
  virtual void Stop(Voice voice) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  // A voice whose loop is switched off plays to the end of its clip.
  virtual void SetLoop(Voice voice, bool loop) = 0;

  // Holds the voices that play now where they are, or lets them go on; new ones play as usual.
  virtual void SetHeld(bool held) = 0;
  // Scales everything, from 0 to 1.
  virtual void SetListenerVolume(float volume) = 0;
  virtual float ListenerVolume() const = 0;
};
