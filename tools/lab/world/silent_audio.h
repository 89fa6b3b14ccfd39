#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/audio_output.h"

namespace lab {

// Knows the baked clips and lets each voice last as long as its clip, in game time.
class SilentAudio : public AudioOutput {
 public:
  explicit SilentAudio(const std::filesystem::path& assets);

  void Advance(double seconds);
  // As at a launch.
  void Reset();

  bool HasClip(std::string_view clip) const override { return lengths_.contains(clip); }
  Voice Play(std::string_view clip, float volume, bool loop) override;
  void Stop(Voice voice) override { voices_.erase(voice); }
  bool IsPlaying(Voice voice) const override { return voices_.contains(voice); }
  void SetVolume(Voice /*voice*/, float /*volume*/) override {}
  void SetLoop(Voice voice, bool loop) override;
  void SetHeld(bool held) override;
  void SetListenerVolume(float volume) override { listenerVolume_ = volume; }
  float ListenerVolume() const override { return listenerVolume_; }

 private:
  struct Playing {
    double length;  // seconds
    bool loop;
    double position = 0;
    bool held = false;
  };

  std::map<std::string, double, std::less<>> lengths_;
  std::map<Voice, Playing> voices_;
  Voice lastVoice_ = 0;
  float listenerVolume_ = 1;
};

}  // namespace lab
