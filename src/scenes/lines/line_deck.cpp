// Below the reels: the status strip, the wells of numbers and the sprite buttons.

#include "core/number_text.h"
#include "scenes/lines/line_pieces.h"

namespace scenes::lines {
namespace {

using Function = ButtonInfo::FunctionType;
using Display = DisplayInfo::FunctionType;

// The wells take their height from the bet well's shared position, so LINES and BET stay level if
// that moves.
constexpr float kStatusY = -243, kWellsY = kBetWellAt.y, kWinY = -590, kButtonsY = -800;

// The line starts hidden; whoever holds the StatusParts decides when it shows.
Ref<Object> StatusLine(const Ref<Object>& strip, std::string name, std::string_view text,
                       Color color) {
  const Ref<Object> line = ui::HiddenGroup(strip, std::move(name));
  ui::Label(line, text, {.box = {820, 70}, .style = ui::Title(58, Mix(color, kBlack, 0.6f))});
  return line;
}

// The name is both the object's name and the caption. What comes back is the empty number label, a
// direct child of the plate; AddDeck relies on that to find the plate again.
Ref<Text> Well(const Ref<Object>& deck, const std::string& name, Vec2 at, float width) {
  const Ref<Object> well = ui::Plate(deck, name, {.at = at, .size = {width, 118}, .rim = 4});
  ui::Label(well, name, {{0, 30}, {width - 40, 0}, ui::Caption(26)});
  return ui::Label(well, "", {{0, -14}, {width - 40, 56}, ui::Gold(50)});
}

void Stepper(const Ref<Object>& deck, const Ref<LineMachine>& machine, Vec2 at, float width,
             Function less, Function more) {
  // Takes the well's own position and width. For a width of 170 the buttons' centres are 157 out;
  // as they are 130 wide, 7 stays free between well and button.
  const float reach = width / 2 + 72;
  SpriteButton(deck, machine, less,
               {.at = at - Vec2{reach, 0},
                .size = {130, 130},
                .icon = "ui/minus",
                .color = ui::kBlue,
                .radius = ui::kRound});
  SpriteButton(deck, machine, more,
               {.at = at + Vec2{reach, 0},
                .size = {130, 130},
                .icon = "ui/plus",
                .color = ui::kBlue,
                .radius = ui::kRound});
}

}  // namespace

// Builds the controls, hooks them to the machine and returns the parts that change later. The drop
// machine hands these to its StatusFollower, which switches the status lines each frame.
StatusParts AddDeck(const Ref<Object>& root, const Ref<LineMachine>& machine, bool roomForDouble) {
  const Ref<Object> strip = ui::Group(root, "Status", {0, kStatusY});
  strip->pin = Edge::Bottom;
  ui::Plate(strip, "Plate",
            {.size = {940, 92}, .color = ui::kWell, .radius = ui::kRound, .rim = 4});
  // Filled by position, so the order has to match the fields of StatusParts. The deck and the two
  // wells are set at the end.
  StatusParts status{StatusLine(strip, "Ready", "PLACE YOUR BET", ui::kLilac),
                     StatusLine(strip, "Spinning", "GOOD LUCK!", ui::kGreen),
                     StatusLine(strip, "Win", "WINNER!", ui::kGold),
                     StatusLine(strip, "FreeSpins", "FREE SPINS!", ui::kOrange)};
  // All four lines start hidden, so this one is shown until something first switches them.
  Show(status.ready);

  const Ref<Object> deck = ui::Group(root, "Deck");
  deck->pin = Edge::Bottom;
  const Ref<Text> lines = Well(deck, "LINES", {-270, kWellsY}, 150);
  Stepper(deck, machine, {-270, kWellsY}, 150, Function::DecreaseLines, Function::IncreaseLines);
  // The bet's well and its two buttons share a group, so the caller can hide or move them as one.
  // The group has no offset, so positions in it are the same as in the deck.
  const Ref<Object> betRow = ui::Group(deck, "BetRow");
  const Ref<Text> bet = Well(betRow, "BET", kBetWellAt, 170);
  Stepper(betRow, machine, kBetWellAt, 170, Function::DecreaseBet, Function::IncreaseBet);
  const Ref<Text> total = Well(deck, "TOTAL BET", {-250, kWinY}, 420);
  // TOTAL BET ends at x -40. The narrow WIN well spans 30 to 330, the wide one 40 to 460, so the
  // narrow one frees the strip to the right of 330.
  const Ref<Text> win =
      roomForDouble ? Well(deck, "WIN", {180, kWinY}, 300) : Well(deck, "WIN", {250, kWinY}, 420);
  // Replaces the machine's whole list of displays and ties each number label to the value it
  // shows.
  machine->displayInfo = {{lines, Display::LineCount},
                          {bet, Display::BetAmount},
                          {total, Display::TotalBet},
                          {win, Display::TotalWin}};

  // On the top bar.
  SpriteButton(root, machine, Function::Lobby,
               {.at = ui::kTopLeftSlot,
                .size = {130, 130},
                .icon = "ui/house",
                .color = ui::kViolet,
                .radius = 32})
      ->object()
      .pin = Edge::Top;
  SpriteButton(
      deck, machine, Function::PayTable,
      {.at = {-380, kButtonsY}, .size = {250, 140}, .label = "PAYS", .color = ui::kViolet});
  SpriteButton(
      deck, machine, Function::MaxBet,
      {.at = {-100, kButtonsY}, .size = {250, 140}, .label = "MAX BET", .color = ui::kOrange});
  SpriteButton(deck, machine, Function::Spin,
               {.at = {300, kButtonsY},
                .size = {420, 200},
                .label = "SPIN",
                .color = ui::kGreen,
                .radius = ui::kRound,
                .beckons = true});
  status.deck = deck;
  status.betWell = betRow;
  // Climbs from the number label to its plate, so the caller gets the whole well and not just the
  // number.
  status.totalBetWell = total->object().parent();
  return status;
}

}  // namespace scenes::lines
