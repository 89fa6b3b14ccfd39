#pragma once

#include "engine/scene/object.h"
#include "platform/audio_output.h"

// Plays one clip at a time, and any number of one-shots. Hiding its object stops the clip.
class AudioSource : public Component {
 public:
  std::string clip;  // a resource path; empty plays nothing, an unknown one throws
  bool playsOnShow = false;

  // From the beginning.
  void Play();
  void Stop();
  bool IsPlaying() const;
  // Plays beside the clip, to its end.
  void PlayOneShot(std::string_view oneShot, float volume = 1);

  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);

 protected:
  void OnShow() override;
  void OnHide() override { Stop(); }

 private:
  AudioOutput::Voice Begin(std::string_view path, float volume, bool loop);

  AudioOutput::Voice voice_ = 0;
  float volume_ = 1;
  bool loop_ = false;
};
