/*
 * Turns one symbol of a machine into a template for the reels. SymbolTemplate gathers the sprites,
 * glow and type into a look, and each object made from the template gets a SymbolView that paints
 * it. The view keeps no state of its own besides that look: at each draw it asks its reel for the
 * speed and the engine for the current splash, then paints the symbol blurred, plain, lit or
 * dimmed.
 */
#include "scenes/machine/symbol_view.h"

#include "scenes/kit/effects.h"
#include "slot/reels/check_blink.h"
#include "slot/reels/uisg_reel.h"

namespace scenes {
namespace {

using QX::SplashType;
using QX::SymbolType;

// Copied into each view. The sprites are plain pointers that the look does not own, so they must
// outlive the symbols.
struct SymbolLook {
  const Sprite* picture;
  const Sprite* streaked;  // the picture as it rushes past, taller, baked beside it
  const Sprite* halo;
  Color glow;
  SymbolType type;
};

// Works out its look from the engine when it is drawn, so a game without a screen pays nothing.
class SymbolView : public Component {
 public:
  explicit SymbolView(const SymbolLook& look) : look_(look) {}

 protected:
  void OnDraw(Painter& painter) override {
    // The reel is sought on the direct parent, so a symbol that hangs anywhere else is drawn
    // plain.
    const auto reel = object().parent()->Get<QX::UISGReel>();
    const auto slot = game().Instance<QX::SlotGame>();
    if (!reel || !slot) return DrawStill(painter, Emphasis::Plain);
    const float blur = reel->ScrollSpeed() / slot->SpeedMax;
    if (blur > kLeastBlur) return DrawBlurred(painter, blur);
    DrawStill(painter, EmphasisOn(*slot, *reel));
  }

 private:
  enum class Emphasis { Plain, Lit, Dimmed };
  static constexpr float kLeastBlur = 0.3f;  // of the top speed

  Rect Box() const { return Rect::Around({0, 0}, look_.picture->size); }

  Emphasis EmphasisOn(const QX::SlotGame& slot, const QX::UISGReel& reel) const {
    const SplashType splash = slot.ShownSplash();
    // Free spins are won by scatters wherever they stand, so the type decides and no row is looked
    // up.
    if (splash == SplashType::FreeSpin) {
      return look_.type == SymbolType::Scatter ? Emphasis::Lit : Emphasis::Dimmed;
    }
    if (splash != SplashType::Line) return Emphasis::Plain;
    for (int row = 0; row < QX::kRows; ++row) {
      // While SymbolFC is set, that one symbol stands for every row of the reel, and a pulse in
      // any row lights it. Otherwise the symbol must be the very object in the pulsing row.
      const bool mine = (reel.SymbolFC ? reel.SymbolFC : reel.Symbols[row]).get() == &object();
      if (mine && slot.lineDisplay.Pulses(reel.ID, row)) return Emphasis::Lit;
    }
    return Emphasis::Dimmed;
  }

  void DrawStill(Painter& painter, Emphasis emphasis) const {
    if (emphasis == Emphasis::Lit) {
      // The halo reaches 54 / 2 = 27 beyond the picture on each side.
      painter.NineSlice(*look_.halo, Rect::Around({0, 0}, Box().Size() + 54.f), {look_.glow},
                        {.hollow = true});
    }
    const bool dimmed = emphasis == Emphasis::Dimmed;
    painter.Picture(look_.picture, Box(), {dimmed ? Color{0.55f, 0.55f, 0.6f, 0.7f} : kWhite});
  }

  // In one piece, stretched further and thinned as the reel speeds up.
  void DrawBlurred(Painter& painter, float blur) const {
    // At full speed the picture is 10 narrower, 40 taller and at 0.75 opacity; at half speed 5, 20
    // and 0.875.
    const Vec2 size = look_.streaked->size + Vec2{-10, 40} * blur;
    painter.Picture(look_.streaked, Rect::Around({0, 0}, size), {kWhite.WithAlpha(1 - blur / 4)});
  }

  SymbolLook look_;
};

std::string_view TagOf(SymbolType type) {
  if (type == SymbolType::Bonus) return "BonusSym";
  if (type == SymbolType::BonusTwo) return "BonusSymWild";
  return type == SymbolType::BonusTree ? "BonusSymTriple" : "";
}

void DressBonus(ui::Parent view) {
  const auto label = ui::Label(
      view, "BONUS", {.at = {0, -56}, .box = {164, 0}, .style = ui::Heading(48, Rgb(0x8a0a20))});
  label->object().tag = "BTrigTxt";
  const Ref<Animator> animator = Animate(view, {});
  // Moves the whole symbol, label included, for as long as the flag "Run" is up.
  animator->AddState({"Run", motion::Pulse(0.16f, 0.6f) + motion::Sway(7, 1.2f)});
  animator->WhenFlag("Run", true, "Run");
}

void AddFireFlash(ui::Parent view) {
  const Ref<checkBlink> blink = view->Add<checkBlink>();
  // Both groups start hidden and are handed to the checkBlink, which has the symbol itself as
  // IconPass.
  blink->IconPass = view;
  blink->FireFlashObj = ui::HiddenGroup(view, "FireFlash");
  Animate(ui::Glow(blink->FireFlashObj, {.size = 280, .color = Rgb(0xff5a10, 0.7f)}),
          motion::Glimmer(0.5f, 0.4f));
  // A tiger's head roars in the cell's corner while the symbol wins.
  blink->TigerIcon = ui::HiddenGroup(view, "Tiger", {54, 54});
  Animate(ui::Picture(blink->TigerIcon, "bonus/tiger-face", {.size = 80}),
          motion::PopIn() + motion::Shake(3));
}

}  // namespace

ObjectTemplate SymbolTemplate(Game& game, const MachineFile& machine, int index) {
  // An index outside the machine's symbols throws std::out_of_range.
  const QX::Symbol& symbol = machine.symbols.at(index);
  const SymbolLook look{game.sprite(symbol.picture), game.sprite(symbol.picture + "-blur"),
                        game.sprite("ui/halo"), machine.theme.glow, symbol.type};
  const bool flashes = symbol.name == machine.features.checkBlink;
  // Captures copies, not the machine or its symbol, so the template does not depend on how long
  // those live.
  return MakeTemplate(symbol.name, [look, flashes](Ref<Object> view) {
    view->tag = TagOf(look.type);
    view->Add<SymbolView>(look);
    // BonusTwo and BonusTree get a tag but neither the label nor the "Run" flag.
    if (look.type == SymbolType::Bonus) DressBonus(view);
    if (flashes) AddFireFlash(view);
  });
}

}  // namespace scenes
