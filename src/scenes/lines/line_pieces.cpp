/*
 * Builds the parts that a line machine's screen is put together from: services, room, cabinet with
 * its reel window, line graphics and touchable buttons. Objects hang under the parent passed in,
 * and what the machine must reach later is stored in its own fields. The calls have an order:
 * AddCabinet creates the line manager's group before AddLineGraphics makes the lines for it, and
 * the machine's line records must exist by then too. Buttons reach the machine through its
 * buttonInfo list, where each collider is paired with its function.
 */
#include "scenes/lines/line_pieces.h"

#include "core/kit/qx_audio_manager.h"
#include "core/kit/qx_setting.h"

namespace scenes::lines {
namespace {

using Function = ButtonInfo::FunctionType;

// Added to the window's whole size, so half of it shows on each side: a window of 904 by 528 gets
// a frame of 1084 by 588, with 90 at the left and right and 30 above and below.
constexpr Vec2 kFrameMargin{180, 60};
constexpr float kCalmLamps = 3, kSpinningLamps = 12;  // lamps a second that the light runs past

// Each column is lit across its middle, like a drum, in the frame's colour; `below` is the room
// that the window shows under the symbols.
void AddStrips(const Ref<Object>& contents, const Theme& theme, float below) {
  const Color lit = Mix(theme.frame, kBlack, 0.3f);
  const Color shade = Mix(lit, Rgb(0x10040c), 0.65f);
  // The colours and the depth are captured by value, since the painting goes on after AddStrips
  // has returned.
  ui::Group(contents, "Strips")->Add<Drawing>([lit, shade, below](Painter& painter, float) {
    for (int column = 0; column < ::lines::kReels; ++column) {
      // Column 2 stands at the centre, which fits five reels: the centres fall at -364, -182, 0,
      // 182 and 364, and the outer edges at -452 and 452 meet the window's.
      const float x = (static_cast<float>(column) - 2) * (kCell.x + kColumnGap);
      const float left = x - kCell.x / 2, right = x + kCell.x / 2;
      const float top = kWindow.y / 2, bottom = -kWindow.y / 2 - below;
      // The two halves meet at y = 0 in the same lit colour, so no seam shows there. The upper
      // half is 264 high, the lower one longer by `below`.
      painter.Picture(nullptr, {{left, 0}, {right, top}}, {lit, shade});
      painter.Picture(nullptr, {{left, bottom}, {right, 0}}, {shade, lit});
    }
  });
}

// The tournament lies over the line machines as over the others.
class LoadsTournament : public Component {
 protected:
  void OnStart() override {
    // A catalog without a Live scene goes without the tournament.
    if (game().scenes().Has("Live")) game().scenes().LoadAdditive("Live");
  }
};

std::string FunctionName(Function function) {
  // The order must follow the values of ButtonInfo::FunctionType, since the cast value is the
  // index; a new function needs its name at the matching place.
  constexpr std::array<std::string_view, 9> kNames{"Spin",        "DecreaseLines", "IncreaseLines",
                                                   "DecreaseBet", "IncreaseBet",   "PayTable",
                                                   "MaxBet",      "Settings",      "Lobby"};
  return std::string(kNames[static_cast<std::size_t>(function)]);
}

}  // namespace

Ref<Collider> SpriteButton(const Ref<Object>& parent, const Ref<LineMachine>& machine,
                           Function function, const ui::ButtonOptions& options) {
  const Ref<Object> holder = ui::Group(parent, FunctionName(function), options.at);
  // The touch area is at least kTouchSize each way, while the face keeps options.size, so a small
  // button can be hit a little outside its plate.
  holder->size = glm::max(options.size, Vec2{ui::kTouchSize});
  const Ref<Collider> collider = holder->Add<Collider>();
  collider->names = {{machine->ClassName() + "." + FunctionName(function)}};
  const Ref<Object> face = ui::Group(holder, "Face");
  ui::Plate(face, "Plate",
            {.size = options.size,
             .color = options.color,
             .radius = options.radius,
             .rim = 6,
             .glossy = true});
  if (!options.icon.empty()) {
    const float side = std::min(options.size.x, options.size.y) * 0.62f;
    // An icon alone is centred; beside a label it moves to the left end. On a 400 by 100 button
    // the side is 62 and x is -153.5, so the icon spans -184.5 to -122.5.
    const float x = options.label.empty() ? 0 : -options.size.x / 2 + side * 0.75f;
    ui::Picture(face, options.icon, {.at = {x, 0}, .size = side});
  }
  if (!options.label.empty()) {
    // With an icon, a square of the button's height is kept free at the left. The same 400 by 100
    // button gets a label box 284 wide centred at 50, from -92 to 192, clear of the icon.
    const float inset = options.icon.empty() ? 24 : options.size.y;
    ui::Label(face, options.label,
              {.at = {options.icon.empty() ? 0 : inset / 2, 0},
               .box = {options.size.x - inset - 16, options.size.y * 0.6f},
               .style = ui::Heading(std::min(56.f, options.size.y * 0.42f))});
  }
  // Only the face pulses; the holder with the collider is left alone, so the touch area stays
  // still.
  if (options.beckons) Animate(face, motion::Pulse(0.04f, 1.3f));
  // Lies over the face while the button waits for the reels.
  const Ref<Object> greyed = ui::HiddenGroup(holder, "Greyed");
  ui::Plate(
      greyed, "Shade",
      {.size = options.size, .color = Rgb(0x1a1024, 0.6f), .radius = options.radius, .rim = 0});
  collider->touched.Add(Listener(collider, [&game = parent->game()] {
    QX::QXAudioManager::SoundPlay(game, QX::Clip::DialogButton);
  }));
  machine->buttonInfo.push_back({collider, function});
  return collider;
}

void AddServices(const Ref<Object>& root, const Theme& theme) {
  root->Add<QX::QXSetting>();
  const auto audio = ui::Group(root, "Audio")->Add<QX::QXAudioManager>();
  audio->AudioSourceBGM = ui::Music(audio, "music/" + theme.music);
  const Ref<Object> bar = ui::TopBar(root);
  const auto player = ui::Group(root, "UserData")->Add<UserData>();
  player->coinText = ui::BalanceMeter(bar);
  // Every spin here adds experience, and the level it reaches is seen as it fills.
  const ui::LevelParts level = ui::LevelMeter(bar, /*withExperience=*/true);
  player->levelText = level.level;
  player->expBar = level.fill;
  player->expBarTwo = level.gleam;
  player->expText = level.experience;
  root->Add<LoadsTournament>();
}

Ref<Object> AddScenery(const Ref<Object>& root, const Theme& theme) {
  const Ref<Object> scenery = ui::Group(root, "Scenery");
  ui::Backdrop(scenery, theme.look + "/backdrop");
  ui::Sparkles(scenery, {0, 500}, {1000, 600}, 3);
  return scenery;
}

CabinetParts AddCabinet(const Ref<Object>& root, const Ref<LineMachine>& machine,
                        const Theme& theme, float below) {
  const Ref<Object> cabinet = ui::Group(root, "Cabinet", kReelCentre);
  // The window grows downwards only: with `below` at 100 it is 628 high around y = -50, so its top
  // stays at 264 and its bottom drops from -264 to -364.
  const Vec2 shown = kWindow + Vec2{0, below};
  const Vec2 middle{0, -below / 2};
  ui::Halo(cabinet, middle, shown + 70.f, theme.glow);
  ui::Plate(cabinet, "Frame",
            {.at = middle,
             .size = shown + kFrameMargin,
             .color = theme.frame,
             .radius = 44,
             .rim = 10,
             .glossy = true});
  const Ref<Object> calm = ui::Group(cabinet, "BoardLightSingle");
  const Ref<Object> spinning = ui::HiddenGroup(cabinet, "BoardLightDouble");
  for (const float side : {-1.f, 1.f}) {
    // Halfway between the window's edge and the frame's: with no extra depth the rows stand at 279
    // and -279, between 264 and 294.
    const Vec2 edge = middle + Vec2{0, side * (shown.y + kFrameMargin.y / 2) / 2};
    ui::Bulbs(calm, edge, {shown.x - 60, 0}, 0, kCalmLamps);
    ui::Bulbs(spinning, edge, {shown.x - 60, 0}, 0, kSpinningLamps);
  }
  ui::Plate(cabinet, "Well",
            {.at = middle, .size = shown + 12.f, .color = ui::kWell, .radius = 18, .rim = 4});
  const Ref<Object> window = ui::Group(cabinet, "Window", middle);
  window->size = shown;
  window->clips = true;
  // What the window holds stands in the machine's coordinates.
  const Ref<Object> contents = ui::Group(window, "Contents", -middle);
  AddStrips(contents, theme, below);
  machine->lineManager = ui::Group(cabinet, "LineManager");
  // Hangs from the root and not the cabinet, so logoAt does not count from the reel centre.
  const Ref<Object> logo = ui::Group(root, "Logo", theme.logoAt);
  ui::Picture(logo, theme.look + "/logo", {.size = theme.logoWidth});
  ui::Sparkles(logo, {0, -60}, {680, 130}, 2);
  Animate(logo, motion::Pulse(0.015f, 3.2f));
  const auto boxes = ui::Group(cabinet, "LineNumbers")->Add<LineNumberBoxes>();
  boxes->machine = machine;
  return {cabinet, contents, calm, spinning};
}

void AddLineGraphics(LineMachine& machine) {
  machine.lineSprite = machine.game().sprite("reels/line");
  for (std::size_t index = 0; index < machine.linesInfo.lineInfo.size(); ++index) {
    LineInfo& line = machine.linesInfo.lineInfo[index];
    line.lineParent = machine.GenerateNewLine();
    line.lineParent->object().name = "Line " + std::to_string(index + 1);
  }
}

}  // namespace scenes::lines
