// The pop-ups and signs of a line machine.

#include <fmt/format.h>

#include "core/number_text.h"
#include "scenes/lines/line_pieces.h"

namespace scenes::lines {
namespace {

// The pay table's rows start here, which leaves out the scatter.
constexpr int kFirstPaying = 1;  // the wild; 0 is the scatter and 2 the bonus symbol
constexpr float kRowHeight = 118;

// Fills the pay table from the machine's symbols and bet each time it is shown.
class PayTableView : public Component {
 public:
  Ref<LineMachine> machine;
  // Entries 0 and 2 stay empty, since the scatter and the bonus have rows of their own.
  std::vector<std::pair<Ref<Image>, Ref<Text>>> rows;  // by symbol id
  // The bonus picture stays null on a cascade machine, whose table has no bonus row.
  Ref<Image> scatter, bonus;

 protected:
  // Pictures, pays and bet are read from the machine here and not when the panel is built, so a
  // change of bet or symbol set appears the next time the table opens.
  void OnShow() override {
    if (!machine) return;
    const double bet = machine->BetPerLine();
    for (std::size_t id = 0; id < rows.size() && id < machine->iconInfo.size(); ++id) {
      const IconInfo& icon = machine->iconInfo[id];
      if (rows[id].first) rows[id].first->sprite = icon.sprite;
      std::string pays;
      // The longest run comes first, and runs that pay nothing are left out. At a bet of 2 per
      // line the reel machine's Star lists 860, 280, 84 and 6; the Ten has no entry for a run of
      // two.
      for (int run = 5; run >= 2; --run) {
        if (icon.PayFor(run) > 0)
          pays += fmt::format("{}x  {}   ", run, AmountText(icon.PayFor(run) * bet));
      }
      SetText(rows[id].second, pays);
    }
    if (scatter) scatter->sprite = machine->iconInfo[0].sprite;
    if (bonus && machine->iconInfo.size() > 2) bonus->sprite = machine->iconInfo[2].sprite;
  }
};

void AddPayTable(const Ref<Object>& root, const Ref<LineMachine>& machine, bool cascade) {
  const ui::DialogParts dialog =
      ui::Dialog(root, "PayTable", {.size = {960, 1420}, .title = "PAYS"});
  // Closing goes through the machine, which also holds the panel, so the machine knows when the
  // table has gone.
  ui::CloseWith(dialog, OPERATION(machine, PayTableClose));
  machine->Paytablepack = dialog.root;
  const auto view = dialog.body->Add<PayTableView>();
  view->machine = machine;
  // The number of symbols in the symbol table. The loop below uses the same 9, so the two have to
  // change together.
  view->rows.resize(9);
  // The next free height, lowered after each row. The seven paying rows run from 470 down to -238,
  // the scatter follows at -356 and the bonus at -484, which leaves room for the note at -620. One
  // more row would run into that note.
  float y = 560;
  ui::Label(dialog.body, "Coins for a run from the first reel, at this bet per line",
            {.at = {0, y}, .box = {860, 0}, .style = ui::Caption(30)});
  y -= 90;
  for (int id = kFirstPaying; id < 9; ++id) {
    // Skipped before y is lowered, so no blank row is left.
    if (id == 2) continue;
    // OnShow replaces this picture with the symbol's own.
    const Ref<Image> picture =
        ui::Picture(dialog.body, "line_sets/common/wild", {.at = {-360, y}, .size = 104});
    picture->keepsShape = true;
    const Ref<Text> text =
        ui::Label(dialog.body, "",
                  {.at = {90, y}, .box = {700, 60}, .style = ui::Gold(38), .align = Align::Left});
    view->rows[id] = {picture, text};
    y -= kRowHeight;
  }
  const std::string scatterNote =
      cascade ? "Three or more anywhere give free spins: 3, 8 or 15. Winners burst, the symbols "
                "above fall "
                "into their place and new ones drop in, and the lines pay again."
              : "Three or more anywhere give free spins: 3, 8 or 15.";
  view->scatter = ui::Picture(dialog.body, "line_sets/common/wild", {.at = {-360, y}, .size = 104});
  ui::Label(dialog.body, scatterNote, {.at = {90, y}, .box = {700, 110}, .style = ui::Body(30)});
  y -= kRowHeight + 10;
  if (!cascade) {
    view->bonus = ui::Picture(dialog.body, "line_sets/common/wild", {.at = {-360, y}, .size = 104});
    ui::Label(dialog.body,
              "Three or more on one line open the pick bonus: a VIP award, then pick the "
              "chests. Large line wins add a jackpot.",
              {.at = {90, y}, .box = {700, 110}, .style = ui::Body(30)});
  }
  ui::Label(dialog.body, "The wild stands in for every symbol but the scatter and the bonus.",
            {.at = {0, -620}, .box = {860, 80}, .style = ui::Caption(30)});
}

// A message with its OK button, each closing it.
template <class Close>
Ref<Object> MessagePanel(const Ref<Object>& root, std::string name, std::string title,
                         std::string_view text, const Close& close) {
  // The same close action serves the dialog's own way out and the OK button, so both leave the
  // machine in the same state. The root is returned for the machine to keep and show when it needs
  // the message.
  const ui::DialogParts dialog =
      ui::Dialog(root, std::move(name), {.size = {900, 620}, .title = std::move(title)});
  ui::CloseWith(dialog, close);
  ui::Label(dialog.body, text, {.at = {0, 60}, .box = {780, 200}, .style = ui::Body(40)});
  ui::PushButton(dialog.body, "Ok", {.at = {0, -170}, .label = "OK"})->OnPress(close);
  return dialog.root;
}

}  // namespace

// Builds the pop-ups and stores each in the machine's fields, through which the machine shows and
// hides them. The cascade flag affects the pay table alone.
void AddPanels(const Ref<Object>& root, const Ref<LineMachine>& machine, bool cascade) {
  machine->coinShower = ui::HiddenGroup(root, "CoinShower");
  ui::CoinRain(machine->coinShower, 14);
  // The ribbon and the count both hang under this group, so showing scatterObject brings up the
  // whole sign.
  const Ref<Object> sign = machine->freeSpins.scatterObject =
      ui::HiddenGroup(root, "FreeSpinSign", {0, 560});
  ui::Ribbon(sign, "FREE SPINS", {0, 0}, 640, ui::kOrange);
  const Ref<Object> count = ui::Plate(
      sign, "Count", {.at = {0, -96}, .size = {170, 80}, .color = ui::kWell, .radius = ui::kRound});
  // Starts at "0"; the machine holds the label itself, so it can change the number without
  // touching the sign.
  machine->freeSpins.scatterCountObject =
      ui::Label(count, "0", {.box = {140, 60}, .style = ui::Gold(52)});
  machine->MainGateForLiveUpdate = ui::Signal(root, "MainGateForLiveUpdate");
  machine->GateUpdateScoreLive = ui::Signal(root, "GateUpdateScoreLive");
  machine->GotAWinGate = ui::Signal(root, "GotAWinGate");
  machine->WinAmountfromMain = ui::SignalText(root, "WinAmountfromMain");
  AddPayTable(root, machine, cascade);
  machine->NotEnoughCoinsPanelSet =
      MessagePanel(root, "NotEnoughCoins", "NOT ENOUGH COINS",
                   "Lower the bet or the lines, or collect free coins in the lobby.",
                   OPERATION(machine, CloseNotENoughPanelFunc));
  machine->FreeSpinsFirstPanel =
      MessagePanel(root, "FreeSpinsFirst", "NOT YET",
                   "Finish your free spins first: they still have coins for you.",
                   OPERATION(machine, CloseFreeSpinsFirstPanel));
}

}  // namespace scenes::lines
