// "AdViewScene", reached from a machine's promotion banner: two short promotions to watch, the way
// into the live tournament, and the way back to the lobby.

#include "ads/simple_controllers.h"
#include "platform/ads_client.h"
#include "platform/device_services.h"
#include "scenes/ads/ad_scenes.h"
#include "scenes/kit/hud.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

constexpr std::string_view kLobby = "MainMenu";
// A card's position is its centre, so this height sets the gaps: the first card, at y 130, reaches
// down to -130, and the second, at -450, begins at -190, which leaves 60 units between them.
constexpr Vec2 kCardSize{940, 520};

// A line that says whether the controller's ad can be watched now.
void ReadinessLine(const Ref<Object>& card, const Ref<InterstitialHolder>& holder) {
  const Ref<Text> line = ui::Label(card, "", {{0, -40}, {820, 0}, ui::Caption(36)});
  // The state is read afresh each frame, and the first test that holds picks the words. A loaded
  // promotion therefore reads "Ready to watch" whatever else is true, and the connection matters
  // only when nothing is loaded, playing or spent. A null `ads` counts as not showing.
  ui::EachFrame(card, [line, holder] {
    const Platform& platform = holder->platform();
    const bool showing = platform.ads && platform.ads->Showing();
    line->SetText(holder->IsLoaded()              ? "Ready to watch"
                  : showing                       ? "Playing"
                  : holder->spent()               ? "Seen: there is a new one on your next visit"
                  : platform.device.IsReachable() ? "On its way..."
                                                  : "No connection: no promotions for now");
  });
}

Ref<Object> Card(const Ref<Object>& root, std::string name, float y, std::string_view title,
                 std::string_view about) {
  const Ref<Object> card = ui::Plate(root, std::move(name), {.at = {0, y}, .size = kCardSize});
  ui::Label(card, title, {{0, 190}, {820, 0}, ui::Gold(64)});
  ui::Label(card, about, {{0, 70}, {820, 110}, ui::Body(38, ui::kLilac)});
  return card;
}

void BuildAdView(const Ref<Object>& root) {
  ui::Backdrop(root);
  const Ref<Object> bar = ui::TopBar(root);
  const auto back = Loading(root, std::string{kLobby});
  ui::BarButton(bar, "Lobby", ui::kTopLeftSlot, "ui/house")->OnPress(back);
  // The key loads the lobby itself, while the two lobby buttons share `back`, the handler that
  // Loading returned for the same scene.
  ui::OnBackKey(root, [root] { root->game().scenes().Load(std::string{kLobby}); });
  ui::Ribbon(root, "PROMOTIONS", {0, 690}, 760, ui::kBlue);
  Animate(ui::Picture(root, "ui/clapper-board", {.at = {0, 520}, .size = 200}),
          motion::Sway(4, 1.8f));

  // Both controllers sit on this group, apart from the cards, which show their state and pass
  // presses on to them.
  const Ref<Object> house = ui::Group(root, "House");
  const auto plain = house->Add<showads>();
  const Ref<Object> promo = Card(root, "Promotion", 130, "A LOOK AROUND",
                                 "A short tour of one of our machines, free to play in the lobby.");
  ReadinessLine(promo, plain);
  const Ref<Button> watch =
      ui::PushButton(promo, "Watch", {{0, -170}, {440, 136}, "WATCH", "ui/play"});
  watch->OnPress(OPERATION(plain, GameOver));
  // A spent promotion takes its button away and leaves ReadinessLine's text to say why.
  ui::EachFrame(promo, [watch, plain] { SetShown(Ref<Object>{watch}, !plain->spent()); });

  const auto door = house->Add<GoogleMobileAdsDemoScript>();
  const Ref<Object> live = Card(root, "Tournament", -450, "LIVE TOURNAMENT",
                                "Race other players for the biggest wins. Another tour first?");
  const Ref<Object> tour = ui::Group(live, "TourState");
  ReadinessLine(tour, door);
  ui::PushButton(live, "Tour", {{-230, -170}, {400, 136}, "TOUR", "ui/play", ui::kViolet})
      ->OnPress(OPERATION(door, GameOver));
  const Ref<Button> goLive = ui::PushButton(
      live, "Live", {{230, -170}, {400, 136}, "GO LIVE", "ui/trophy", ui::kGreen, 38, true});
  goLive->OnPress(OPERATION(door, GoLiveFunc));
  // Once it is open, its own button at the top leads in.
  const Ref<Text> open = ui::Label(live, "", {{230, -170}, {400, 136}, ui::Body(34, ui::kGold)});
  // The label and the button share one place and take turns: the text is empty while the button
  // shows, and the button is hidden while the text stands. Asking the scene service each frame
  // keeps them right whichever way the live scene was opened or closed.
  ui::EachFrame(live, [open, goLive] {
    const bool isOpen = open->game().scenes().IsLoaded(GoogleMobileAdsDemoScript::kLiveScene);
    open->SetText(isOpen ? "Open now: tap JOIN at the top" : "");
    SetShown(Ref<Object>{goLive}, !isOpen);
  });
  ui::PushButton(root, "Back", {{0, -830}, {440, 136}, "LOBBY", "ui/house", ui::kViolet})
      ->OnPress(back);
}

}  // namespace

// Stores the builder under the scene's name without running it, in place of any builder already
// there.
void AddAdScenes(SceneCatalog& catalog) { catalog.builders["AdViewScene"] = BuildAdView; }

}  // namespace scenes
