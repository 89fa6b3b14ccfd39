/*
 * Plays a scene's sounds through three routes: a pool of sources for effects that may overlap, one
 * shared channel for spin sounds and loops, and two sources bound from outside for the music and
 * the main soundtrack. The static calls find the manager through the game's instance slot, which
 * OnWake fills, and pass quietly when it is empty. A Clip is turned into a name through the
 * manager's audioClip list before it reaches a source.
 */
#include "core/kit/qx_audio_manager.h"

#include "core/kit/qx_setting.h"
#include "engine/game.h"

namespace QX {
namespace {

bool SoundIsOn(Game& game) { return QXSetting::Of(game).SoundVolume != 0; }

void Play(const Ref<AudioSource>& source) {
  if (source) source->Play();
}

void Silence(const Ref<AudioSource>& source) {
  if (source) source->Stop();
}

}  // namespace

void QXAudioManager::OnWake() {
  game().Instance<QXAudioManager>() = this;
  channel_ = object().Add<AudioSource>();
  while (AudioSourcePool.size() < kPoolSize) AudioSourcePool.push_back(object().Add<AudioSource>());
}

void QXAudioManager::SoundPlay(Game& game, Clip clip) {
  if (const auto& manager = game.Instance<QXAudioManager>()) {
    // A position beyond the list throws std::out_of_range here, even while the sound is off,
    // because the switch is read in the other overload.
    SoundPlay(game, manager->audioClip.at(static_cast<std::size_t>(clip)));
  }
}

void QXAudioManager::SoundPlay(Game& game, std::string_view clip) {
  const auto& manager = game.Instance<QXAudioManager>();
  if (!manager || !SoundIsOn(game) || clip.empty()) return;
  // Sources are taken in turn, so the effect after the hundredth goes back to source 0 and
  // replaces its clip, whether or not that one has finished.
  AudioSource& source = *manager->AudioSourcePool[manager->nextSource_++ % kPoolSize];
  source.clip = clip;
  source.Play();
}

StepSequence QXAudioManager::SoundPlayIn(Clip clip, float delay) {
  // The sound switch is read after the wait, so an effect scheduled while the sound was on stays
  // silent if it is off by then.
  if (delay > 0.0001f) co_await Seconds{delay};
  SoundPlay(game(), clip);
}

Ref<AudioSource> QXAudioManager::LoadChannel(Game& game, Clip clip, bool loop) {
  const auto& manager = game.Instance<QXAudioManager>();
  if (!manager) return nullptr;
  return LoadChannel(game, manager->audioClip.at(static_cast<std::size_t>(clip)), loop);
}

Ref<AudioSource> QXAudioManager::LoadChannel(Game& game, std::string_view clip, bool loop) {
  const auto& manager = game.Instance<QXAudioManager>();
  if (!manager) return nullptr;
  manager->channel_->Stop();
  manager->channel_->clip = clip;
  manager->channel_->SetLoop(loop);
  return manager->channel_;
}

// The member pointer lets the music and the soundtrack share one check for a manager; the result
// may still be unbound, which Play, Silence and MusicIsPlaying test.
Ref<AudioSource> QXAudioManager::SourceOf(Game& game, Ref<AudioSource> QXAudioManager::*source) {
  const auto& manager = game.Instance<QXAudioManager>();
  return manager ? (*manager).*source : nullptr;
}

void QXAudioManager::SoundPlaySPinSet(Game& game, Clip clip) {
  // The switch is tested before the channel is loaded, so with the sound off a running loop is not
  // cut off.
  if (SoundIsOn(game)) Play(LoadChannel(game, clip, false));
}

void QXAudioManager::SoundStopPLy(Game& game, Clip clip) {
  // Loading without playing is what stops the sound: it ends whatever the channel holds, not only
  // this clip.
  if (SoundIsOn(game)) LoadChannel(game, clip, false);
}

void QXAudioManager::SoundPlayLoper(Game& game) { Play(LoadChannel(game, Clip::CountLoop, true)); }

void QXAudioManager::SoundPlayLoperEnd(Game& game) { LoadChannel(game, Clip::CountLoop, false); }

void QXAudioManager::SoundPlayBonusLoper(Game& game) {
  Play(LoadChannel(game, Clip::BonusLoop, true));
}

void QXAudioManager::SoundPlayBonusLoper(Game& game, std::string_view music) {
  Play(LoadChannel(game, music, true));
}

void QXAudioManager::SoundPlayBonusLoperEnd(Game& game) {
  LoadChannel(game, Clip::BonusLoop, false);
}

void QXAudioManager::SoundPlayMainLoper(Game& game) {
  Play(SourceOf(game, &QXAudioManager::MainSoundTrackSource));
}

void QXAudioManager::SoundPlayMainLoperEnd(Game& game) {
  Silence(SourceOf(game, &QXAudioManager::MainSoundTrackSource));
}

void QXAudioManager::MusicPlay(Game& game) {
  // The switch is read only at this call; music that already plays goes on until MusicStop.
  if (QXSetting::Of(game).MusicVolume != 0) Play(SourceOf(game, &QXAudioManager::AudioSourceBGM));
}

void QXAudioManager::MusicStop(Game& game) {
  Silence(SourceOf(game, &QXAudioManager::AudioSourceBGM));
}

bool QXAudioManager::MusicIsPlaying(Game& game) {
  const auto music = SourceOf(game, &QXAudioManager::AudioSourceBGM);
  return music && music->IsPlaying();
}

}  // namespace QX
