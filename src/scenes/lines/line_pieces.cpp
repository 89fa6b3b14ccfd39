#include "scenes/lines/line_pieces.h"

#include "core/kit/qx_audio_manager.h"
#include "core/kit/qx_setting.h"

namespace scenes::lines {
namespace {

using Function = ButtonInfo::FunctionType;

constexpr Vec2 kTitle{0, 700};

// The tournament lies over the line machines as over the others.
class LoadsTournament : public Component {
 protected:
  void OnStart() override {
    if (game().scenes().Has("Live")) game().scenes().LoadAdditive("Live");
  }
};

std::string FunctionName(Function function) {
  constexpr std::array<std::string_view, 9> kNames{"Spin",        "DecreaseLines", "IncreaseLines",
                                                   "DecreaseBet", "IncreaseBet",   "PayTable",
                                                   "MaxBet",      "Settings",      "Lobby"};
  return std::string(kNames[static_cast<std::size_t>(function)]);
}

}  // namespace

Ref<Collider> SpriteButton(const Ref<Object>& parent, const Ref<LineMachine>& machine,
                           Function function, const ui::ButtonOptions& options) {
  const Ref<Object> holder = ui::Group(parent, FunctionName(function), options.at);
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
    const float x = options.label.empty() ? 0 : -options.size.x / 2 + side * 0.75f;
    ui::Picture(face, options.icon, {.at = {x, 0}, .size = side});
  }
  if (!options.label.empty()) {
    const float inset = options.icon.empty() ? 24 : options.size.y;
    ui::Label(face, options.label,
              {.at = {options.icon.empty() ? 0 : inset / 2, 0},
               .box = {options.size.x - inset - 16, options.size.y * 0.6f},
               .style = ui::Heading(std::min(56.f, options.size.y * 0.42f))});
  }
  if (options.beckons) Animate(face, motion::Pulse(0.04f, 1.3f));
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
  root->Add<LoadsTournament>();
}

Ref<Object> AddCabinet(const Ref<Object>& root, const Ref<LineMachine>& machine,
                       const Theme& theme) {
  const Ref<Object> cabinet = ui::Group(root, "Cabinet", kReelCentre);
  ui::Halo(cabinet, {0, 0}, kWindow + 70.f, theme.glow);
  ui::Plate(cabinet, "Frame",
            {.size = kWindow + Vec2{180, 60},
             .color = theme.frame,
             .radius = 44,
             .rim = 10,
             .glossy = true});
  ui::Plate(cabinet, "Well", {.size = kWindow + 12.f, .color = ui::kWell, .radius = 18, .rim = 4});
  const Ref<Object> window = ui::Group(cabinet, "Window");
  window->size = kWindow;
  window->clips = true;
  const Ref<Object> title = ui::Group(root, "Title", kTitle);
  ui::Rays(title, {.size = 700, .color = theme.glow.WithAlpha(0.35f)});
  Animate(Ref<Object>{ui::Label(title, theme.title, {.box = {700, 170}, .style = ui::Title(110)})},
          motion::Pulse(0.025f, 2.4f));
  const auto boxes = ui::Group(cabinet, "LineNumbers")->Add<LineNumberBoxes>();
  boxes->machine = machine;
  return window;
}

void AddLineGraphics(const Ref<Object>& window, LineMachine& machine) {
  machine.lineManager =
      ui::Group(window->parent() ? Ref<Object>{window->parent()} : window, "LineManager");
  machine.lineSprite = machine.game().sprite("reels/line");
  for (std::size_t index = 0; index < machine.linesInfo.lineInfo.size(); ++index) {
    LineInfo& line = machine.linesInfo.lineInfo[index];
    line.lineParent = machine.GenerateNewLine();
    line.lineParent->object().name = "Line " + std::to_string(index + 1);
  }
}

}  // namespace scenes::lines
