/*
 * Builds the controls that a player touches, and the bar, scroll view and text field beside them.
 * Buttons and toggles go through BareControl(), which separates the object that takes touches from
 * a child named Face that carries the look. Callers draw on the face, found with FaceOf(), and
 * Feel then shrinks it under a finger and dims it when the control can't be used. The richer
 * buttons and the switch are bare controls with plates, pictures and labels added.
 */
#include "scenes/kit/controls.h"

namespace ui {
namespace {

// Makes a control's face answer the finger. It acts only when drawn, so it costs a game without a
// screen nothing.
class Feel : public Component {
 public:
  Feel(Ref<Control> control, Ref<Object> face)
      : control_(std::move(control)), face_(std::move(face)) {}

 protected:
  void OnDraw(Painter&) override {
    constexpr float kDip = 0.08f, kSpringSeconds = 0.22f;
    // Unscaled time keeps the spring going at its own pace when the game's clock is slowed or
    // stopped.
    const double now = game().unscaledTime();
    // While held, the elapsed time stays 0 and the face stays at 0.92 of its size. After release
    // it springs back to 1 in 0.22 seconds. Elapsed time goes on growing, so this relies on Back()
    // staying at 1 for inputs beyond 1.
    if (control_->held()) heldAt_ = now;
    const float sprung = ease::Back(static_cast<float>(now - heldAt_) / kSpringSeconds);
    face_->scale = Vec2{1 - kDip * (1 - sprung)};
    // The parts are touched only when the state changes. A part added to the face of a disabled
    // control therefore keeps its full look until the next change.
    if (usable_ == control_->interactable) return;
    usable_ = control_->interactable;
    for (const auto& part : face_->children()) {
      // Plates have a muted look of their own; other direct children of the face fade instead.
      // Becoming usable again sets their alpha to 1, whatever it was before. A toggle's On and Off
      // are plain groups, so they fade as a whole.
      if (const auto plate = part->Get<PlateImage>()) {
        plate->muted = !usable_;
      } else {
        part->alpha = usable_ ? 1 : 0.55f;
      }
    }
  }

 private:
  Ref<Control> control_;
  Ref<Object> face_;
  // Lies far enough before time 0 that a new control is drawn at full size and doesn't spring on
  // its first frame.
  double heldAt_ = -1;
  bool usable_ = true;
};

template <class T>
Ref<T> BareControl(Parent parent, std::string name, Vec2 at, Vec2 size, auto... arguments) {
  const Ref<Object> object = Group(parent, std::move(name), at);
  // The touch area is at least kTouchSize each way, so a small button is still easy to hit. What
  // is drawn keeps the size that was asked for.
  object->size = glm::max(size, Vec2{kTouchSize});
  Ref<T> control = object->Add<T>(arguments...);
  // Scaling a child and not the object itself leaves the touch area unchanged while the look
  // shrinks.
  object->Add<Feel>(control, Group(object, "Face"));
  control->touched.Add(Listener(control, [object] { PlaySound(object->game(), "ui/tap"); }));
  return control;
}

TextStyle Lettering(float size, Color color) { return Heading(size, Mix(color, kBlack, 0.68f)); }

}  // namespace

Ref<Button> BareButton(Parent parent, std::string name, Vec2 at, Vec2 size) {
  return BareControl<Button>(parent, std::move(name), at, size);
}

Ref<Toggle> BareToggle(Parent parent, std::string name, Vec2 at, Vec2 size, bool on) {
  // Both looks lie on the face, so they dip with it. The caller fills the two groups, and the
  // toggle gets them as whenOff and whenOn.
  Ref<Toggle> toggle = BareControl<Toggle>(parent, std::move(name), at, size, on);
  toggle->whenOff = Group(FaceOf(toggle), "Off");
  toggle->whenOn = Group(FaceOf(toggle), "On");
  return toggle;
}

// Depends on the child's name given in BareControl(), so it suits the controls made there and not,
// say, a Bar().
Ref<Object> FaceOf(const Ref<Object>& control) { return control->Child("Face"); }

Ref<Text> LabelOf(const Ref<Object>& control) { return control->GetInChildren<Text>(); }

Ref<Button> PushButton(Parent parent, std::string name, const ButtonOptions& options) {
  const Vec2 size = options.size;
  Ref<Button> button = BareButton(parent, std::move(name), options.at, size);
  const Ref<Object> face = FaceOf(button);
  Plate(face, "Plate",
        {.size = size, .color = options.color, .radius = options.radius, .glossy = true});
  // The rectangle is the space left for the words, and an icon takes its share from the left. For
  // a button of 560 by 140 it runs from x = -260 to 260. The icon's side is 100.8, centred at
  // -213.6, and the words then start at -159.2, centred in what remains.
  Rect words = Rect::Around({0, 2}, size - Vec2{40, 28});
  if (!options.icon.empty()) {
    const float side = std::min(size.x, size.y) * 0.72f;
    const float x = options.label.empty() ? 0 : words.min.x + side / 2 - 4;
    Picture(face, options.icon, {.at = {x, 0}, .size = side});
    words.min.x += side;
  }
  // Only a button with an icon and no words goes without a label. One with neither gets an empty
  // label, so LabelOf() still finds a text to fill in later.
  if (options.icon.empty() || !options.label.empty()) {
    // Letters take 45% of the height, up to 76: a height of 140 gives 63, and the limit is reached
    // at about 169.
    const TextStyle style = Lettering(std::min(size.y * 0.45f, 76.f), options.color);
    Label(face, options.label, {.at = words.Centre(), .box = words.Size(), .style = style});
  }
  if (options.beckons) Animate(face, motion::Pulse(0.045f, 1.2f));
  return button;
}

Ref<Button> RoundButton(Parent parent, std::string name, const RoundButtonOptions& options) {
  const float size = options.size;
  Ref<Button> button = BareButton(parent, std::move(name), options.at, Vec2{size});
  const Ref<Object> face = FaceOf(button);
  // The rim is a twentieth of the size but never below 6: a size of 92 would give 4.6 and gets 6,
  // while 130 gets 6.5.
  Plate(face, "Plate",
        {.size = Vec2{size},
         .color = options.color,
         .radius = kRound,
         .rim = std::max(size * 0.05f, 6.f),
         .glossy = true});
  if (!options.icon.empty()) Picture(face, options.icon, {.size = size * 0.62f});
  if (!options.label.empty()) {
    Label(face, options.label,
          {.box = {size * 0.76f, size * 0.7f}, .style = Lettering(size * 0.55f, options.color)});
  }
  return button;
}

Ref<Button> IconButton(Parent parent, std::string name, const RoundButtonOptions& options) {
  constexpr float kLabelHeight = 40;
  // The extra 40 makes room for the label below the picture, and widens the control as well. With
  // a size of 100 the control is 140 square: the picture spans y from -30 to 70 and the label from
  // -70 to -30.
  const Vec2 size = Vec2{options.size} + kLabelHeight;
  Ref<Button> button = BareButton(parent, std::move(name), options.at, size);
  Picture(FaceOf(button), options.icon, {.at = {0, kLabelHeight / 2}, .size = options.size});
  Label(FaceOf(button), options.label,
        {.at = {0, -options.size / 2}, .box = {size.x, kLabelHeight}, .style = Heading(34)});
  return button;
}

Ref<Toggle> Switch(Parent parent, std::string name, const SwitchOptions& options) {
  constexpr Vec2 kSize{220, 100};
  Ref<Toggle> toggle = BareToggle(parent, std::move(name), options.at, kSize, options.on);
  for (const bool lit : {false, true}) {
    // `inverted` swaps which state shows which look: the ON look then goes to whenOff, for a
    // toggle whose on state means that something is off.
    const Ref<Object> look = lit != options.inverted ? toggle->whenOn : toggle->whenOff;
    const float side = lit ? 1 : -1;
    Plate(look, "Track", {.size = kSize, .color = lit ? kGreen : kWell, .radius = kRound});
    Label(look, lit ? "ON" : "OFF", {.at = {-40 * side, 0}, .box = {100, 0}, .style = Heading(42)});
    const auto knob =
        Plate(look, "Knob", {{60 * side, 0}, {84, 84}, Rgb(0xf4ecff), kRound, 5, true});
    // The knob rests at 60 on its own side and slides in from 120 away, which is where the other
    // look's knob rests. Swapping the looks thus reads as one knob moving across.
    Animate(knob, motion::SlideIn({-120 * side, 0}, 0.12f));
  }
  return toggle;
}

Ref<Slider> Bar(Parent parent, std::string name, const BarOptions& options) {
  const Ref<Object> track =
      Plate(parent, std::move(name), {.at = options.at, .size = options.size, .radius = kRound});
  Ref<Slider> bar = track->Add<Slider>();
  // The slider is for display: a value set by code moves the fill, and the player can't drag it.
  bar->interactable = false;
  bar->fill = Plate(track, "Fill", {{0, 0}, options.size - 16.f, options.color, kRound, 0, true});
  return bar;
}

Ref<ScrollView> Scroller(Parent parent, std::string name, Vec2 at, Vec2 size, bool stretches) {
  const Ref<Object> window = Group(parent, std::move(name), at);
  window->size = size;
  window->clips = true;
  if (stretches) window->Add<Stretch>();
  Ref<ScrollView> view = window->Add<ScrollView>();
  // The content's origin is the middle of the window's top edge, so items are placed at negative y
  // and the content's height grows downwards.
  view->content = Group(window, "Content", {0, size.y / 2});
  const RoundedBrush brush{parent->game(), "ui/disc", true};
  // The thumb is a sibling of the content, so it doesn't scroll with it, and comes after it, so it
  // is drawn on top.
  Group(window, "Thumb")->Add<Drawing>([view, brush](Painter& painter, float) {
    // Contents that fit need no thumb, and returning here also keeps Range() from being a zero
    // divisor below.
    if (view->Range() <= 0) return;
    const Vec2 half = view->object().size / 2.f - 8.f;
    // The thumb is to its track as the window is to the content: a window 1180 high over 2360 of
    // content has a track of 1164 and a thumb of 582. The minimum of 70 keeps it visible in long
    // lists. An offset of 0 puts it at the top and an offset of Range() at the bottom. Sizes are
    // read at each draw, so it follows a window or content that changes.
    const float length = std::max(2 * half.y * view->object().size.y / view->content->size.y, 70.f);
    const float y = (half.y - length / 2) * (1 - 2 * view->offset() / view->Range());
    brush.Fill(painter, Rect::Around({half.x, y}, {10, length}), kRound, {kGold.WithAlpha(0.6f)});
  });
  return view;
}

Ref<TextEntry> Entry(Parent parent, std::string name, Vec2 at, float width,
                     std::string placeholder) {
  const Ref<Object> field = Plate(parent, std::move(name), {.at = at, .size = {width, kTouchSize}});
  Ref<TextEntry> entry = field->Add<TextEntry>();
  // The box is 60 narrower than the field, which leaves 30 free at either end for the plate's
  // round corners.
  entry->label = Label(field, "", {.box = {width - 60, 0}, .style = Caption(54, kWhite)});
  entry->placeholder = std::move(placeholder);
  return entry;
}

}  // namespace ui
