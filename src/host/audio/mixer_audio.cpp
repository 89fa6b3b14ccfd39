/*
 * Plays clips as numbered voices, each on the SDL_mixer channel with the same index as its entry
 * in channels_. The device opens on a thread of its own, and whatever needs it joins that thread
 * through Open. Play claims a channel and Start hands it to the mixer; from then on the audio
 * thread runs Shape for each channel and Master for their sum. The two sides meet in the atomic
 * fields, and Update, between frames, frees ended channels, starts waiting clips and unloads long
 * ones.
 */
#include "host/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "host/baked_index.h"
#include "platform/engine_log.h"
#include "platform/ranges.h"

#ifdef __EMSCRIPTEN__
#include "host/web/page_files.h"
#endif

namespace {

constexpr int kChannels = 48;
constexpr int kNoChannel = -1;
constexpr double kLongClipSeconds = 5;
// Voices are summed this much quieter, so that the sum reaches the limiter unclipped.
constexpr float kHeadroom = 6;

bool OpenDevice() {
  // Shape and Master read 16-bit samples and the limiter takes them in stereo pairs; allowing no
  // changes makes SDL convert to this format whatever the device has.
  constexpr int kRate = 44'100, kBufferFrames = 1024;
  return Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
}

bool OpenSilentDevice() {
  // SDL picks its driver as the audio subsystem starts, so that must stop before the hint can
  // count.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  return OpenDevice();
}

std::span<std::int16_t> AsSamples(void* bytes, int count) {
  return {static_cast<std::int16_t*>(bytes), count / sizeof(std::int16_t)};
}

}  // namespace

MixerAudio::MixerAudio(const std::filesystem::path& assets, EngineLog& log)
    : log_(log), channels_(kChannels) {
  const std::filesystem::path folder = assets / "sound";
  try {
    ReadBakedIndex(folder, [&](const nlohmann::json& index) {
      for (const auto& [name, entry] : index.items()) {
        clips_[name] = {folder / entry.at("file").get<std::string>(),
                        entry.at("seconds").get<double>() > kLongClipSeconds};
      }
    });
  } catch (const HostError& error) {
    log_.Error(error.what());
  }
  // Opening a device can take a tenth of a second, more where the first driver finds none, so
  // it opens while the first frames are made. The first sound waits for it. The opener is an SDL
  // thread because SDL frees what it keeps for its own threads (an error text, for one) and for no
  // other.
  opener_ = SDL_CreateThread(
      [](void* self) {
        static_cast<MixerAudio*>(self)->opened_ = OpenAnyDevice();
        return 0;
      },
      "sound device", this);
  if (!opener_) opened_ = OpenAnyDevice();
}

MixerAudio::Opened MixerAudio::OpenAnyDevice() {
  if (OpenDevice()) return {.open = true};
  // Copied at once: SDL keeps the error text per thread, and the next attempt may overwrite it.
  std::string failure = SDL_GetError();
  return {OpenSilentDevice(), std::move(failure)};
}

bool MixerAudio::Open() {
  if (!waiting_) return open_;
  waiting_ = false;
  // Joining the thread is what makes opened_ fit to read; nothing may look at it earlier.
  if (opener_) SDL_WaitThread(opener_, nullptr);
  opener_ = nullptr;
  if (!opened_.failure.empty()) {
    log_.Warning(fmt::format("No sound device, so the game is silent ({})", opened_.failure));
  }
  open_ = opened_.open;
  if (open_) {
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(Master, this);
  }
  return open_;
}

MixerAudio::~MixerAudio() {
  // This also waits for the opener, which would otherwise write into a destroyed object. The clips
  // are freed before the mixer closes, while it can still stop what plays them.
  if (!Open()) return;
  Mix_SetPostMix(nullptr, nullptr);
  clips_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::Shape(int, void* bytes, int count, void* shaped) {
  Channel& channel = *static_cast<Channel*>(shaped);
  // At volume 0.5 a sample of 12000 becomes 1000 here, and Master's gain of 6 makes it 6000 at
  // full listener volume. An ended channel is muted because the mixer goes on repeating the clip
  // until Update frees it.
  const float gain = channel.ended ? 0 : std::clamp(channel.volume.load(), 0.f, 1.f) / kHeadroom;
  for (std::int16_t& sample : AsSamples(bytes, count)) {
    sample = static_cast<std::int16_t>(static_cast<float>(sample) * gain);
  }
  // The mixer never hands over a stretch that runs across the clip's end.
  channel.position = (channel.position + count) % channel.samples->alen;
  // A clip of 10000 bytes handed over as 4096, 4096 and 1808 brings the position to 10000, which
  // wraps to 0: the end. Since loop is read only there, SetLoop works at any time before it.
  if (channel.position == 0 && !channel.loop) channel.ended = true;
}

void MixerAudio::Master(void* self, std::uint8_t* bytes, int count) {
  MixerAudio& audio = *static_cast<MixerAudio*>(self);
  const float gain = audio.suspended_ ? 0 : kHeadroom * audio.listenerVolume_;
  audio.limiter_.Amplify(AsSamples(bytes, count), gain);
}

// In a page a clip's file comes when it is first played: until then a long one or a loop waits,
// and a short one is not heard.
bool MixerAudio::Fetched(const Clip& clip) {
#ifdef __EMSCRIPTEN__
  return clip.samples || page_files::Ready(clip.file);
#else
  return !clip.file.empty();
#endif
}

// Null has several causes, but only an unreadable file removes the clip. Update relies on that to
// tell a lost clip from one still on its way.
Mix_Chunk* MixerAudio::Load(std::string_view name) {
  const auto found = clips_.find(name);
  if (!Open() || found == clips_.end()) return nullptr;
  Clip& clip = found->second;
  if (!Fetched(clip)) return nullptr;
  if (!clip.samples) clip.samples.reset(Mix_LoadWAV(clip.file.c_str()));
  if (clip.samples) return clip.samples.get();
  log_.Error(fmt::format("cannot read {} ({})", clip.file.string(), SDL_GetError()));
  clips_.erase(found);
  return nullptr;
}

AudioOutput::Voice MixerAudio::Play(std::string_view clip, float volume, bool loop) {
  Mix_Chunk* samples = Load(clip);
  // Looked up after Load, which may have erased the entry.
  const auto found = clips_.find(clip);
  const bool waits = !samples && found != clips_.end() && (found->second.isLong || loop) &&
                     !Fetched(found->second);
  const auto idle = rng::find(channels_, Voice{0}, &Channel::voice);
  // With all channels taken the new sound is dropped and 0 returned; no playing voice is cut off.
  if ((!samples && !waits) || idle == channels_.end()) return 0;
  const auto number = static_cast<int>(idle - channels_.begin());
  Channel& channel = *idle;
  // A fresh number for each sound keeps an old voice from reaching whatever plays on its channel
  // later.
  channel.voice = ++lastVoice_;
  channel.volume = volume;
  channel.loop = loop;
  channel.ended = false;
  channel.position = 0;
  channel.waiting = waits ? found->first : "";
  if (samples) Start(number, samples);
  // Reads 0 if Start failed, because Free has cleared it.
  return channel.voice;
}

void MixerAudio::Start(int number, Mix_Chunk* samples) {
  Channel& channel = channels_[number];
  channel.samples = samples;
  channel.waiting.clear();
  // Registered before playing, so that the first stretch already passes through Shape.
  Mix_RegisterEffect(number, Shape, nullptr, &channel);
  if (Mix_PlayChannel(number, samples, /*loops=*/-1) != number) Free(number);
}

int MixerAudio::Find(Voice voice) const {
  const auto found = rng::find(channels_, voice, &Channel::voice);
  // Voice 0 marks idle channels and would match one, so it is refused. An ended voice counts as
  // gone even before Update frees it.
  if (voice == 0 || found == channels_.end() || found->ended) return kNoChannel;
  return static_cast<int>(found - channels_.begin());
}

void MixerAudio::Free(int number) {
  // Halting comes first, since Shape reads the samples' length on the audio thread until the
  // channel stops.
  Mix_HaltChannel(number);
  Mix_UnregisterAllEffects(number);
  channels_[number].voice = 0;
  channels_[number].samples = nullptr;
  channels_[number].waiting.clear();
}

void MixerAudio::Stop(Voice voice) {
  if (const int number = Find(voice); number != kNoChannel) Free(number);
}

bool MixerAudio::IsPlaying(Voice voice) const { return Find(voice) != kNoChannel; }

void MixerAudio::SetVolume(Voice voice, float volume) {
  if (const int number = Find(voice); number != kNoChannel) channels_[number].volume = volume;
}

void MixerAudio::SetLoop(Voice voice, bool loop) {
  if (const int number = Find(voice); number != kNoChannel) channels_[number].loop = loop;
}

void MixerAudio::SetHeld(bool held) {
  constexpr int kEveryChannel = -1;
  // Pausing affects the channels in play at this moment; a voice started later is heard, such as
  // an ad's tune over a held game.
  if (Open()) held ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel);
}

void MixerAudio::SetListenerVolume(float volume) { listenerVolume_ = std::clamp(volume, 0.f, 1.f); }

void MixerAudio::Update() {
  for (int number = 0; number < kChannels; ++number) {
    Channel& channel = channels_[number];
    if (channel.voice != 0 && channel.ended) Free(number);
    if (channel.voice == 0 || channel.waiting.empty()) continue;
    if (Mix_Chunk* samples = Load(channel.waiting)) {
      Start(number, samples);
    } else if (!clips_.contains(channel.waiting)) {
      Free(number);  // it could not be read
    }
  }
  for (auto& [name, clip] : clips_) {
    // Done after the waiting clips have started, so one just loaded is in use and stays. Short
    // clips are kept once read.
    if (clip.isLong && clip.samples &&
        rng::count(channels_, clip.samples.get(), &Channel::samples) == 0) {
      clip.samples.reset();
    }
  }
}
