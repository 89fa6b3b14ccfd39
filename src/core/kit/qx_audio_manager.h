#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/kit/clips.h"
#include "engine/widgets/audio_source.h"

namespace QX {

// The sound service of a kit scene. The static operations act on the manager that woke last, and
// do nothing in a scene without one. Effects obey the kit's sound switch and the music its music
// switch; the loops and the main soundtrack obey neither.
class QXAudioManager : public Component {
 public:
  std::vector<std::string> audioClip{kClipList.begin(), kClipList.end()};
  Ref<AudioSource> AudioSourceBGM;
  Ref<AudioSource> MainSoundTrackSource;

  static void SoundPlay(Game& game, Clip clip);
  static void SoundPlay(Game& game, std::string_view clip);
  void SoundPlayCoroutine(Clip clip, float delay) { Run(SoundPlayIn(clip, delay)); }

  // The spin sounds and the two loops share one channel, so each cuts off the one before.
  static void SoundPlaySPinSet(Game& game, Clip clip);
  static void SoundStopPLy(Game& game, Clip clip);
  static void SoundPlayLoper(Game& game);
  static void SoundPlayLoperEnd(Game& game);
  static void SoundPlayBonusLoper(Game& game);
  // The loop channel with a bonus's own music in place of the bonus loop clip, which stays in the
  // list for the effects that play it.
  static void SoundPlayBonusLoper(Game& game, std::string_view music);
  static void SoundPlayBonusLoperEnd(Game& game);

  static void SoundPlayMainLoper(Game& game);
  static void SoundPlayMainLoperEnd(Game& game);
  static void MusicPlay(Game& game);
  static void MusicStop(Game& game);
  static bool MusicIsPlaying(Game& game);

 protected:
  void OnWake() override;
  void OnStart() override { MusicPlay(game()); }

 private:
  static constexpr std::size_t kPoolSize = 100;

  StepSequence SoundPlayIn(Clip clip, float delay);
  // Stops the shared channel, gives it the clip and returns it; unbound without a manager.
  static Ref<AudioSource> LoadChannel(Game& game, Clip clip, bool loop);
  static Ref<AudioSource> LoadChannel(Game& game, std::string_view clip, bool loop);
  static Ref<AudioSource> SourceOf(Game& game, Ref<AudioSource> QXAudioManager::*source);

  Ref<AudioSource> channel_;
  std::vector<Ref<AudioSource>> AudioSourcePool;
  std::size_t nextSource_ = 0;
};

}  // namespace QX
