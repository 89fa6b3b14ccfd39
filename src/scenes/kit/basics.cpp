/*
 * Makes the simplest pieces of a scene: groups, pictures, plates, labels, sounds and small
 * per-frame actions. Most functions create a child through Group(), add one component and copy the
 * options into it, and return a reference for further changes. Sound passes two gates: the clip
 * must exist, which is checked at once, and the player's switch must be on, which is read from the
 * store when it matters.
 */
#include "scenes/kit/basics.h"

#include <stdexcept>

#include "core/keys.h"

namespace ui {
namespace {

// The kit's switches are missing from the store until its first run, and on until then.
bool IsOn(const PreferenceStore& store, const keys::Int& volume) {
  return !store.Has(volume) || store.Get(volume) != 0;
}

// Throwing while a scene is being built brings out a misspelt clip name at once, and not when the
// sound falls due.
void RequireClip(const Game& game, std::string_view clip) {
  if (!game.platform().audio.HasClip(clip)) {
    throw std::invalid_argument("there is no sound \"" + std::string{clip} + "\"");
  }
}

class ShowSound : public Component {
 public:
  ShowSound(std::string clip, float delay) : clip_(std::move(clip)), delay_(delay) {}

 protected:
  void OnShow() override { Run(Sound()); }

 private:
  // Waiting at least a frame keeps quiet what hides itself as its scene starts.
  StepSequence Sound() {
    co_await Seconds{delay_};
    // The switch is read inside PlaySound(), after the delay, so turning effects off during the
    // wait silences this one too.
    PlaySound(game(), clip_);
  }

  std::string clip_;
  float delay_;
};

class MusicLoop : public AudioSource {
 protected:
  // on_ holds what was last asked of the source. Clearing it makes the next frame see a difference
  // and call Play() again if music is switched on.
  void OnShow() override { on_ = false; }
  void OnFrame() override {
    // Polling the store lets the music follow the switch with no message from the options. Play()
    // and Stop() are called on a change only, not at every frame, which would keep restarting the
    // clip.
    if (IsOn(store(), keys::kMusicVolume) == on_) return;
    on_ = !on_;
    on_ ? Play() : Stop();
  }

 private:
  bool on_ = false;
};

}  // namespace

Ref<Object> Group(Parent parent, std::string name, Vec2 at) {
  return parent->AddChild(std::move(name), at);
}

Ref<Object> HiddenGroup(Parent parent, std::string name, Vec2 at) {
  Ref<Object> group = Group(parent, std::move(name), at);
  Hide(group);
  return group;
}

Ref<Object> Signal(Parent parent, std::string name, bool shown) {
  Ref<Object> signal = Group(parent, std::move(name));
  // Transparency and the shown state are separate: a signal can be shown, and so be live for its
  // components, without being seen.
  signal->alpha = 0;
  signal->SetShown(shown);
  return signal;
}

Ref<Text> SignalText(Parent parent, std::string name, std::string_view text) {
  Ref<Text> label = Signal(parent, std::move(name), true)->Add<Text>();
  label->SetText(text);
  return label;
}

Ref<Image> Picture(Parent parent, std::string_view path, const PictureOptions& options) {
  // The name is what follows the last slash: "kit_lobby/lemon" gives "lemon". With no slash,
  // rfind() returns npos, adding 1 wraps to 0, and the whole path is the name.
  const auto object = Group(parent, std::string{path.substr(path.rfind('/') + 1)}, options.at);
  Ref<Image> image = object->Add<Image>();
  // The sprite has to be set first, because the size below is worked out from its own.
  image->SetSprite(path);
  image->color = options.tint;
  image->blend = options.blend;
  image->keepsShape = options.box == Vec2{0};
  const Vec2 drawn = image->sprite->size;
  // Scales by the longer side: a sprite of 300 by 150 with a size of 100 becomes 100 by 50. A size
  // of 0 keeps the drawn size, and a box that isn't zero overrides both.
  const float zoom = options.size > 0 ? options.size / std::max(drawn.x, drawn.y) : 1;
  object->size = image->keepsShape ? drawn * zoom : options.box;
  object->rotation = options.rotation;
  // A negative scale flips the object, and with it whatever is later added as its child.
  if (options.mirrored) object->scale.x = -1;
  return image;
}

Ref<Image> Backdrop(Parent parent, std::string_view path) {
  return Picture(parent, path, {.box = kTallCanvas});
}

Ref<Image> Fill(Parent parent, Color color, Vec2 at, Vec2 size) {
  Ref<Image> image = Group(parent, "Fill", at)->Add<Image>();
  image->object().size = size;
  image->color = color;
  return image;
}

namespace {

class EachFrameAction : public Component {
 public:
  explicit EachFrameAction(std::function<void()> action) : action_(std::move(action)) {}

 protected:
  void OnFrame() override { action_(); }

 private:
  std::function<void()> action_;
};

class BackKeyAction : public Component {
 public:
  explicit BackKeyAction(std::function<void()> action) : action_(std::move(action)) {}

 protected:
  void OnFrame() override {
    if (input().backPressed) action_();
  }

 private:
  std::function<void()> action_;
};

}  // namespace

// The component goes on `parent` itself and no child is made. Calling this twice gives two actions
// that both run.
void EachFrame(Parent parent, std::function<void()> action) {
  parent->Add<EachFrameAction>(std::move(action));
}

void OnBackKey(Parent parent, std::function<void()> action) {
  parent->Add<BackKeyAction>(std::move(action));
}

Ref<Object> TouchCover(Parent parent, std::string name, Vec2 at, Vec2 size) {
  Ref<Object> cover = Group(parent, std::move(name), at);
  cover->size = size;
  cover->Add<Cover>();
  return cover;
}

Ref<PlateImage> Plate(Parent parent, std::string name, const PlateOptions& options) {
  Ref<PlateImage> plate =
      Group(parent, std::move(name), options.at)->Add<PlateImage>(parent->game());
  plate->object().size = options.size;
  plate->color = options.color;
  plate->radius = options.radius;
  plate->rim = options.rim;
  plate->glossy = options.glossy;
  return plate;
}

Ref<Text> Label(Parent parent, std::string_view text, const LabelOptions& options) {
  Ref<Text> label = Group(parent, options.name, options.at)->Add<Text>();
  // The style is copied so that the label's own align can replace the one in the style; setting
  // align inside options.style has no effect.
  TextStyle style = options.style;
  style.align = options.align;
  label->object().size = options.box;
  label->SetStyle(style);
  label->SetText(text);
  return label;
}

void PlaySound(Game& game, std::string_view clip) {
  // The check comes before the switch, so a wrong name throws even for a player who has effects
  // turned off.
  RequireClip(game, clip);
  if (IsOn(game.store(), keys::kSoundVolume)) game.platform().audio.Play(clip, 1, false);
}

void SoundOnShow(const Ref<Object>& object, std::string clip, float delay) {
  RequireClip(object->game(), clip);
  object->Add<ShowSound>(std::move(clip), delay);
}

Ref<AudioSource> Music(Parent parent, std::string clip) {
  RequireClip(parent->game(), clip);
  Ref<AudioSource> music = Group(parent, "Music")->Add<MusicLoop>();
  music->clip = std::move(clip);
  music->SetLoop(true);
  return music;
}

}  // namespace ui
