// The report that ends a tournament: the player's rank, score and prizes.

#include "core/number_text.h"
#include "core/player/user_data.h"
#include "online/facebook_and_playfab_manager.h"
#include "scenes/online/live_parts.h"

namespace scenes {

using namespace ui;

// Only builds the dialog and leaves its parts in live.report; the rank, score and prize texts
// start empty. The parts are handed over at the scene's start, so this must run before the
// StartAction copies live.
void BuildEndReport(LiveParts& live) {
  const DialogParts dialog =
      Dialog(live.root, "TournamentOver",
             {.size = {900, 1180}, .title = "TIME IS UP!", .icon = "online/trophy"});
  live.report.root = dialog.root;
  Rays(dialog.body, {.at = {0, 330}, .size = 560});
  // Medal, place name and prize share one index, so the three arrays must keep the same order,
  // first place at 0. All three groups lie on the same spot and start hidden; whoever fills the
  // report shows the one that was won.
  for (std::size_t i = 0; i < kMedals.size(); ++i) {
    const Ref<Object> medal = live.report.medals[i] =
        HiddenGroup(dialog.body, std::string{kPlaces[i]});
    Animate(Picture(medal, kMedals[i], {.at = {0, 330}, .size = 230}), motion::Bob(8, 2));
    Label(medal,
          "+" + AmountText(kTournamentRankPrizes[i]) + " for " + std::string{kPlaces[i]} + " place",
          {.at = {0, -250}, .box = {760, 56}, .style = Gold(44)});
    Confetti(medal, 20);
  }
  // Captures by reference, which holds only because the helper is used up before this function
  // returns.
  const auto row = [&](float y, std::string_view what) {
    Label(dialog.body, what,
          {.at = {-200, y}, .box = {340, 60}, .style = Caption(38), .align = Align::Left});
    return Label(dialog.body, "",
                 {.at = {170, y}, .box = {400, 80}, .style = Gold(64), .align = Align::Right});
  };
  live.report.rank = row(130, "YOUR RANK");
  live.report.score = row(20, "YOUR SCORE");
  live.report.bonus = row(-90, "SCORE PRIZE");
  Label(dialog.body, "Every 100 points of score pay 2 coins.",
        {.at = {0, -170}, .box = {760, 50}, .style = Caption(32)});
  // The press goes to the manager, not to the dialog: paying and closing are left to
  // EndingTOurnmntGAteFInal.
  PushButton(dialog.body, "Collect",
             {.at = {0, -400}, .size = {500, 150}, .label = "COLLECT", .beckons = true})
      ->OnPress(OPERATION(Ref{&FacebookAndPlayFabManager::Instance(live.root->game())},
                          EndingTOurnmntGAteFInal));
}

}  // namespace scenes
