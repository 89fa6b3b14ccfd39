#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/audio/limiter.h"
#include "host/sdl.h"
#include "platform/audio_output.h"

class EngineLog;
struct SDL_Thread;

// Plays the baked clips through SDL_mixer; one at a time in a process. Without a sound device it is
// silent, and its voices still take their time. The device opens in the background from
// construction on; whatever needs it first waits for it. Make it after the window and the screen,
// which start SDL's video and set its hints: SDL is not to be started from two threads at once.
class MixerAudio : public AudioOutput {
 public:
  MixerAudio(const std::filesystem::path& assets, EngineLog& log);
  ~MixerAudio() override;

  bool HasClip(std::string_view clip) const override { return clips_.contains(clip); }
  Voice Play(std::string_view clip, float volume, bool loop) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;
  void SetVolume(Voice voice, float volume) override;
  void SetLoop(Voice voice, bool loop) override;
  void SetHeld(bool held) override;
  void SetListenerVolume(float volume) override;
  float ListenerVolume() const override { return listenerVolume_; }

  // Call between frames: frees the channels that have ended, and long clips that nothing plays.
  void Update();
  // Stops all sound while the game is in the background.
  void SetSuspended(bool suspended) { suspended_ = suspended; }

 private:
  struct Clip {
    std::filesystem::path file;
    bool isLong = false;
    sdl::Owned<Mix_Chunk> samples;
  };
  // The mixer repeats every clip for ever and Shape ends it, so that looping can be changed midway.
  struct Channel {
    Voice voice = 0;
    const Mix_Chunk* samples = nullptr;
    std::atomic<float> volume = 1;
    std::atomic<bool> loop = false, ended = false;
    std::size_t position = 0;  // bytes; the audio thread's
    std::string waiting;       // the clip whose file is still on its way
  };

  struct Opened {
    bool open = false;
    std::string failure;  // of the device, when only the silent one opened
  };

  // Waits for the device, once; false when none could be opened.
  bool Open();
  static Opened OpenAnyDevice();
  static void Shape(int number, void* bytes, int count, void* channel);
  static void Master(void* self, std::uint8_t* bytes, int count);
  static bool Fetched(const Clip& clip);
  Mix_Chunk* Load(std::string_view name);
  void Start(int number, Mix_Chunk* samples);
  int Find(Voice voice) const;
  void Free(int number);

  EngineLog& log_;
  std::map<std::string, Clip, std::less<>> clips_;
  std::vector<Channel> channels_;
  Voice lastVoice_ = 0;
  SDL_Thread* opener_ = nullptr;  // until the device is open
  Opened opened_;                 // written by the opener
  bool waiting_ = true;           // for the opener's outcome
  bool open_ = false;
  std::atomic<float> listenerVolume_ = 1;
  std::atomic<bool> suspended_ = false;
  Limiter limiter_;
};
