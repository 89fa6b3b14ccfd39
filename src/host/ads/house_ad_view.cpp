#include "host/ads/house_ad_view.h"

#include <cmath>
#include <string>

#include "engine/animation/animator.h"
#include "engine/game.h"
#include "engine/widgets/audio_source.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/text.h"

namespace {

constexpr Color kNight = Rgb(0x12061e);
constexpr Color kGold = Rgb(0xffd34d);
constexpr Color kCream = Rgb(0xfffbd8);
constexpr Color kAmber = Rgb(0xffa310);
constexpr Color kInk = Rgb(0x24082c);
constexpr Color kGreen = Rgb(0x5fd83c);
constexpr Color kDeepGreen = Rgb(0x23861a);
constexpr float kCloseSize = 150;  // the countdown ring and the close button
constexpr Vec2 kCorner{430, 830};  // their place, top right
constexpr Vec2 kBadge{-440, 850};  // the mark "Ad", top left
constexpr Vec2 kCover{4000, 6000};
constexpr float kProgressY = -925, kProgressWidth = 1080;  // more than any screen shows
constexpr float kMusicVolume = 0.7f;
constexpr float kPopupDim = 1;  // the game is not seen behind an ad
constexpr std::string_view kSymbols[] = {"wild", "scatter", "bonus"};
// A video's line at the top, while it plays and once it has played to its end.
constexpr std::string_view kWatchPrompt = "Watch to the end for your reward";
constexpr std::string_view kEarned = "Reward earned! Close to go on";

std::string MachineArt(int machine, std::string_view piece) {
  return "machines/" + std::to_string(machine) + "/" + std::string{piece};
}

Ref<Object> Picture(Object& parent, const std::string& sprite, Vec2 at, Vec2 size) {
  Ref<Object> object = parent.AddChild(sprite, at);
  object->size = size;
  Ref<Image> image = object->Add<Image>();
  image->SetSprite(sprite);
  image->keepsShape = true;
  return object;
}

Ref<Text> Label(Object& parent, std::string_view text, Vec2 at, Vec2 box, TextStyle style) {
  Ref<Object> object = parent.AddChild(std::string{text}, at);
  object->size = box;
  Ref<Text> label = object->Add<Text>();
  label->SetStyle(style);
  label->SetText(text);
  return label;
}

TextStyle Lettering(float size, Font font = Font::Display) {
  return {.font = font,
          .size = size,
          .color = kCream,
          .lowerColor = kAmber,
          .outline = 0.12f,
          .outlineColor = kInk,
          .drop = 0.08f};
}

// A round plate filling `share` of its parent's box.
void Disc(Object& parent, std::string_view sprite, Color color, float share) {
  constexpr float kDrawn = 98;  // the sprite is a circle at this size
  Ref<Object> disc = parent.AddChild(std::string{sprite});
  disc->size = {kDrawn, kDrawn};
  disc->scale = Vec2{parent.size.x * share / kDrawn};
  Ref<Image> image = disc->Add<Image>();
  image->SetSprite(sprite);
  image->color = color;
}

void Animate(Object& object, Motion motion) {
  object.Add<Animator>()->AddState({.name = "play", .motion = std::move(motion)});
}

// A gold-rimmed dark disc in the top right corner.
Ref<Object> CornerRing(Object& parent, const std::string& name) {
  Ref<Object> ring = parent.AddChild(name, kCorner);
  ring->size = {kCloseSize, kCloseSize};
  Disc(*ring, "ui/gold-disc-m", kWhite, 1);
  Disc(*ring, "ui/disc-m", kNight, 0.84f);
  return ring;
}

// The machine's backdrop, emblem, tile and best symbols, each in motion.
void AddShowcase(Object& root, int machine) {
  const Ref<Object> backdrop = Picture(root, MachineArt(machine, "backdrop"), {0, 0}, {1080, 2520});
  backdrop->Get<Image>()->keepsShape = false;
  // A slow push in across the whole page.
  Animate(*backdrop, motion::Keyframes(
                         {{0, {.scale = {1.0f, 1.0f}}},
                          {HouseAdView::kVideoSeconds, {.scale = {1.12f, 1.12f}}, ease::Linear}}));

  const Ref<Object> logo = Picture(root, MachineArt(machine, "logo"), {0, 470}, {940, 540});
  Animate(*logo, motion::PopIn(0.6f) + motion::After(0.6f, motion::Pulse(0.04f, 1.6f)));

  // Its tile from the lobby, with the mascot stepping out of it.
  const std::string number = std::to_string(machine);
  const Ref<Object> glow = Picture(root, "ui/glow", {0, -60}, {760, 760});
  glow->Get<Image>()->blend = Blend::Add;
  Animate(*glow, motion::Glimmer(0.45f, 2.4f));
  const Ref<Object> tile = Picture(root, "lobby/tiles/card-" + number, {0, -60}, {460, 460});
  Animate(*tile, motion::After(0.4f, motion::PopIn(0.5f)) + motion::Bob(14, 2.2f));
  const Ref<Object> mascot = Picture(*tile, "lobby/tiles/mascot-" + number, {0, 30}, {340, 340});
  Animate(*mascot, motion::After(0.7f, motion::PopIn(0.5f)) + motion::Sway(4, 1.7f));

  // Its best symbols come up one after another beneath the emblem.
  for (int i = 0; i < static_cast<int>(std::size(kSymbols)); ++i) {
    const Ref<Object> symbol =
        Picture(root, MachineArt(machine, kSymbols[i]), {-300.f + 300.f * i, -440}, {210, 210});
    const float start = 0.8f + 0.35f * i;
    Animate(*symbol, motion::After(start, motion::SlideIn({0, -900}, 0.45f)) +
                         motion::Sway(6, 1.8f, 0.3f * i));
  }
}

void AddBadge(Object& root) {
  const Ref<Object> badge = root.AddChild("Badge", kBadge);
  badge->size = {150, 84};
  Ref<Image> badgePlate = badge->Add<Image>();
  badgePlate->SetSprite("ui/disc-s");
  badgePlate->color = kGold;
  Label(*badge, "Ad", {0, 2}, {110, 60}, {.font = Font::Display, .size = 50, .color = kInk});
}

}  // namespace

Ref<HouseAdView> HouseAdView::Open(Game& game, int machine, bool video, bool music, Hooks hooks) {
  // Made hidden, so that it takes its place among the pop-ups as an urgent one.
  Ref<Object> root = game.scenes().kept().AddChild("HouseAd");
  root->SetShown(false);
  root->size = kCover;
  Ref<Popup> popup = root->Add<Popup>();
  popup->urgent = true;
  popup->dim = kPopupDim;
  popup->pops = false;
  root->Add<Cover>();
  Ref<HouseAdView> view = root->Add<HouseAdView>();
  view->hooks_ = std::move(hooks);
  view->length_ = view->left_ = video ? kVideoSeconds : kInterstitialSeconds;
  popup->back.Add(OPERATION(view, Close));  // the back key closes it too, once it may close
  view->Build(machine, video);
  if (music) view->Play(machine);
  root->SetShown(true);
  return view;
}

void HouseAdView::Build(int machine, bool video) {
  Object& root = object();
  AddShowcase(root, machine);
  Label(root, "Free to play in the lobby", {0, -630}, {900, 90}, Lettering(64));
  AddVisitButton(root);
  AddBadge(root);
  if (video) prompt_ = Label(root, kWatchPrompt, {60, 850}, {560, 70}, Lettering(38));
  AddProgress(root);
  AddCorner(root);
}

// The way out to the game's store page, as an ad's link would lead.
void HouseAdView::AddVisitButton(Object& root) {
  const Ref<Object> visit = root.AddChild("Visit", {0, -790});
  visit->size = {560, 150};
  Ref<Image> rim = visit->Add<Image>();
  rim->SetSprite("ui/gold-disc-l");
  const Ref<Object> face = visit->AddChild("Face");
  face->size = visit->size - Vec2{14, 14};
  Ref<Image> plate = face->Add<Image>();
  plate->SetSprite("ui/disc-l");
  plate->color = kGreen;
  plate->lowerColor = kDeepGreen;
  visit->Add<Button>()->OnPress(OPERATION(this, Visit));
  Label(*visit, "SEE IT IN THE STORE", {0, 4}, {480, 80}, Lettering(50));
  Animate(*visit, motion::Pulse(0.03f, 1.2f));
}

// How much of it has played, along the foot of the page.
void HouseAdView::AddProgress(Object& root) {
  const Ref<Object> track = root.AddChild("Track", {0, kProgressY});
  track->size = {kProgressWidth, 12};
  track->Add<Image>()->color = kNight.WithAlpha(0.7f);
  progress_ = track->AddChild("Played", {-kProgressWidth / 2, 0});
  Ref<Object> played = progress_->AddChild("Fill", {kProgressWidth / 2, 0});
  played->size = track->size;
  Ref<Image> fill = played->Add<Image>();
  fill->color = kGold;
  fill->lowerColor = kAmber;
  progress_->scale = {0, 1};
}

// The countdown, and in its place once it has run out the close button.
void HouseAdView::AddCorner(Object& root) {
  ring_ = CornerRing(root, "Countdown");
  countdown_ = Label(*ring_, "", {0, 0}, {100, 90}, Lettering(72));

  closeButton_ = CornerRing(root, "Close");
  Picture(*closeButton_, "ui/cross", {0, 0}, {84, 84});
  closeButton_->Add<Button>()->OnPress(OPERATION(this, Close));
  Animate(*closeButton_, motion::PopIn(0.3f));
  closeButton_->SetShown(false);
}

// The tune stops with the page, whose object takes the source along.
void HouseAdView::Play(int machine) {
  const std::string tune = "music/machine-" + std::to_string(machine);
  if (!game().platform().audio.HasClip(tune)) return;
  Ref<AudioSource> source = object().Add<AudioSource>();
  source->clip = tune;
  source->SetVolume(kMusicVolume);
  source->SetLoop(true);
  source->playsOnShow = true;
}

void HouseAdView::OnFrame() {
  if (left_ <= 0) return;
  left_ = std::max(0.f, left_ - game().unscaledFrameTime());
  progress_->scale.x = 1 - left_ / length_;
  countdown_->SetText(std::to_string(static_cast<int>(std::ceil(left_))));
  if (left_ > 0) return;
  Hide(ring_);
  Show(closeButton_);
  SetText(prompt_, kEarned);
}

void HouseAdView::Close() {
  if (!closable() || std::exchange(closed_, true)) return;
  object().Destroy();
  if (hooks_.closed) hooks_.closed(true);
}

void HouseAdView::Visit() {
  if (hooks_.visited) hooks_.visited();
}
