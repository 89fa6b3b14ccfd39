/*
 * Builds the double-up dialog, in which the player guesses a hidden card. Table lays out the
 * cards, Picks adds the buttons for the guesses and for taking the win, and Results makes the two
 * closing windows; all three store their parts in the UIDoubleGame component, whose methods the
 * buttons call. The animator comes last, because its Move state is computed from the places of the
 * cards that Table has made. The ends of Move and Hide call back into the component.
 */
#include "platform/ranges.h"
#include "scenes/dialogs/dialog_frame.h"
#include "scenes/dialogs/dialogs.h"
#include "slot/double_up/ui_double_game.h"

namespace scenes {
namespace {

using QX::UICard;
using QX::UIDoubleGame;

// The index is the suit's number: Picks casts it to CardType and UICard's Sprites are filled in
// this order, so a new order here must match the enumeration's.
constexpr std::array kSuits{"dialogs/clover", "dialogs/heart", "dialogs/spade", "dialogs/diamond"};

// Where a card lies, and how large.
struct Place {
  Vec2 at;
  float scale;
};
constexpr Place kDeck{{-330, 190}, 0.68f};
constexpr Place kCentre{{0, 190}, 1};
// Index 2 is the middle of the row: 0 lies at x -290 and 4 at 290. Move also asks for index -1, at
// -435, which is beyond the left edge of the 770 wide plate.
Place Earlier(int index) { return {{145 * (index - 2), 520}, 0.44f}; }

// The card turns inside its place, and the place slides.
Ref<UICard> Card(ui::Parent table, const Place& place) {
  const Ref<Object> holder = ui::Group(table, "Place", place.at);
  holder->scale = Vec2{place.scale};
  Ref<UICard> card = ui::Group(holder, "Card")->Add<UICard>();
  card->Back = ui::Picture(card, "dialogs/card-back");
  card->Front = ui::Picture(card, "dialogs/card-face");
  card->IconCenter = ui::Picture(card->Front, kSuits[0], {.size = 140});
  // Fills in the number and the icon of one corner. Both corners use the same offsets, and the
  // group's rotation does the rest: turned by 180 degrees, the number at {-94, 150} comes to {94,
  // -150}, upside down as on a real card.
  const auto corner = [&](float rotation, Ref<Text>& number, Ref<Image>& icon) {
    const Ref<Object> group = ui::Group(card->Front, "Corner");
    group->rotation = rotation;
    number = ui::Label(group, "", {.at = {-94, 150}, .box = {72, 0}, .style = {.size = 80}});
    icon = ui::Picture(group, kSuits[0], {.at = {-94, 88}, .size = 48});
  };
  corner(0, card->NumberTopLeft, card->IconTopLeft);
  corner(180, card->NumberBottomRight, card->IconBottomRight);
  // Writes through begin(), which adds no elements, so Sprites must already have room for every
  // suit.
  rng::transform(kSuits, card->Sprites.begin(),
                 [&](const char* path) { return table->game().sprite(path); });
  return card;
}

// After the guessed card has turned and been seen, every card moves up one place.
Animator::State Move(const UIDoubleGame& cards) {
  // The cards rest until the flip is over and 0.4 seconds more have passed, then slide for 0.4
  // seconds.
  constexpr float kBegins = UICard::FlippingPeriod + 0.4f, kEnds = kBegins + 0.4f;
  Animator::State move{.name = "Move", .length = kEnds};
  // Adds a track that takes a card's place from where it rests to `to`. A pose is relative to the
  // resting one, hence the difference of positions and the ratio of scales: from the deck to the
  // centre it is {330, 0} and 1 / 0.68, about 1.47. The positions are read now, so the places must
  // already stand where they belong.
  const auto slide = [&](const Ref<UICard>& card, const Place& to, float alpha = 1) {
    // The parent is the "Place" group made in Card, not the card's own object, so the slide leaves
    // the turning alone.
    Object* from = card->object().parent();
    const Pose there{to.at - from->position, to.scale / from->scale, 0, alpha};
    move.tracks.push_back({from, motion::Keyframes({{kBegins, {}}, {kEnds, there}})});
  };
  const int earlier = std::ssize(cards.CardsRight);
  // Each earlier card moves 145 units to the left at an unchanged scale. The first has no place
  // left to go to, so it fades out on its way to index -1.
  for (int i = 0; i < earlier; ++i) slide(cards.CardsRight.at(i), Earlier(i - 1), i == 0 ? 0 : 1);
  slide(cards.CardCenter, Earlier(earlier - 1));
  slide(cards.CardDeck, kCentre);
  return move;
}

void Table(ui::Parent body, const Ref<UIDoubleGame>& cards) {
  cards->Title = ui::Label(body, "", {.at = {0, 690}, .box = {860, 0}, .style = ui::Heading(72)});
  ui::Plate(body, "Earlier", {{0, 520}, {770, 210}, kBlack.WithAlpha(0.25f), 26, 0});
  ui::Glow(body, {.at = kCentre.at, .size = 760, .color = Rgb(0xb8ffb0, 0.45f)});
  // Three card backs make the deck look thick. The depth is taken from both coordinates, so they
  // lie at {-342, 178}, {-336, 184} and, on the deck's own place, {-330, 190}.
  for (const float depth : {12.f, 6.f, 0.f}) {
    ui::Picture(body, "dialogs/card-back", {.at = kDeck.at - depth, .size = 430 * kDeck.scale});
  }
  const Ref<Object> tally =
      ui::Plate(body, "Tally", {{330, 190}, {220, 270}, Rgb(0x07301f), 26, 4});
  ui::Label(tally, "RIGHT", {.at = {0, 92}, .style = ui::Heading(42)});
  cards->DoubleWinText = ui::Label(tally, "", {.box = {180, 0}, .style = ui::Gold(120)});
  // Paints a 0 for as long as the tally's text is empty. It looks at the text when it paints, so
  // the 0 gives way as soon as a count is set.
  ui::Group(tally, "None")->Add<Drawing>([wins = cards->DoubleWinText](Painter& painter, float) {
    if (wins->text().empty()) painter.Words("0", ui::Gold(120), Rect::Around({0, 0}, {180, 180}));
  });
  ui::Label(tally, "of 10", {.at = {0, -92}, .style = ui::Heading(42)});
  // The loop fills the slots that CardsRight already has, from left to right, so the first slot is
  // the one that Move fades out.
  for (int i = 0; Ref<UICard> & card : cards->CardsRight) card = Card(body, Earlier(i++));
  cards->CardDeck = Card(body, kDeck);
  cards->CardCenter = Card(body, kCentre);
}

Ref<Image> PickArea(ui::Parent body, float y, std::string_view times, Ref<Text>& text) {
  Ref<Image> area = ui::Picture(body, "dialogs/pick-area", {.at = {0, y}, .box = {940, 200}});
  ui::Label(area, times, {.at = {-335, 50}, .style = ui::Gold(72)});
  text = ui::Label(area, "", {.at = {-335, -38}, .box = {220, 92}, .style = ui::Heading(44)});
  return area;
}

// Buttons receives red and black first, then the suits in the order of kSuits, and the take button
// last.
void Picks(ui::Parent body, const Ref<UIDoubleGame>& cards) {
  cards->DoubleBackground = PickArea(body, -145, "x2", cards->DoubleText);
  cards->QuadBackground = PickArea(body, -365, "x4", cards->QuadText);
  for (const int color : {UIDoubleGame::kRed, UIDoubleGame::kBlack}) {
    const bool red = color == UIDoubleGame::kRed;
    const auto button = ui::PushButton(cards->DoubleBackground, red ? "Red" : "Black",
                                       {.at = {red ? -45 : 285, 0},
                                        .size = {312, 150},
                                        .label = red ? "RED" : "BLACK",
                                        .color = red ? ui::kRed : Rgb(0x2c2838)});
    button->OnPress(OPERATION(cards, OnButtonDouble, color));
    cards->Buttons.push_back(button);
  }
  for (int suit = 0; suit < UICard::kSuits; ++suit) {
    // The suits stand 165 apart from -127 on, at -127, 38, 203 and 368. With a width of 148 the
    // row begins at -201, exactly below the left edge of the red button.
    const auto button =
        ui::PushButton(cards->QuadBackground, "Suit" + std::to_string(suit),
                       {.at = {165 * suit - 127, 0}, .size = {148, 150}, .color = Rgb(0xfff6e4)});
    const bool red = UICard::isRedColor(static_cast<QX::CardType>(suit));
    ui::Picture(ui::FaceOf(button), kSuits.at(suit),
                {.size = 100, .tint = red ? UICard::kRedInk : UICard::kBlackInk});
    button->OnPress(OPERATION(cards, OnButtonQuad, suit));
    cards->Buttons.push_back(button);
  }
  ui::Label(body,
            "A wrong guess loses the win. Each right one also\nmultiplies an extra of 250 coins.",
            {.at = {0, -530}, .box = {900, 100}, .style = ui::Body(36)});
  // The take button covers this once it is offered.
  ui::Label(body, "Guess the hidden card!",
            {.at = {0, -690}, .box = {500, 0}, .style = ui::Gold(54)});
  const auto take =
      ui::PushButton(body, "Take", {{0, -690}, {580, 146}, "TAKE WIN", "ui/coin", ui::kOrange});
  take->OnPress(OPERATION(cards, OnButtonTake));
  cards->TakeButtonPass = take;
  cards->Buttons.push_back(take);
}

ui::DialogParts ResultWindow(ui::Parent root, const Ref<UIDoubleGame>& cards, std::string name,
                             const ui::DialogOptions& options) {
  ui::DialogParts window = ui::Dialog(root, std::move(name), options);
  window.popup->back.Add(OPERATION(cards, closeWinResultPanel));
  // Continue stands 125 above the lower edge whatever the window's height: at y -255 in the window
  // of 760, at -145 in the one of 540. It and the back key close the window through the same
  // method.
  ui::PushButton(window.body, "Continue",
                 {.at = {0, 125 - options.size.y / 2}, .label = "CONTINUE"})
      ->OnPress(OPERATION(cards, closeWinResultPanel));
  return window;
}

// The windows hang from the scene's root and not from the dialog's body, so the body's pop-in and
// pop-out do not move them.
void Results(ui::Parent root, const Ref<UIDoubleGame>& cards) {
  const ui::DialogParts won =
      ResultWindow(root, cards, "DoubleUpWon",
                   {.size = {900, 760}, .title = "WELL PLAYED", .icon = "ui/trophy"});
  ui::Label(won.body, "YOU KEEP", {.at = {0, 240}, .style = ui::Heading(48)});
  cards->keptText =
      ui::Label(won.body, "", {.at = {0, 135}, .box = {780, 0}, .style = ui::Gold(140)});
  ui::Label(won.body, "AND AN EXTRA", {.at = {0, 0}, .style = ui::Heading(42)});
  cards->WinTextPass =
      ui::Label(won.body, "", {.at = {0, -80}, .box = {780, 0}, .style = ui::Gold(92)});
  ui::Sparkles(won.body, {0, 100}, {760, 300}, 6);
  cards->ResultWindowPack = won.root;

  const ui::DialogParts lost = ResultWindow(root, cards, "DoubleUpLost",
                                            {.size = {860, 540},
                                             .title = "WRONG CARD",
                                             .icon = "dialogs/broken-heart",
                                             .ribbon = ui::kBlue});
  ui::Label(lost.body, "That win is gone.\nBetter luck on the next spin!",
            {.at = {0, 60}, .box = {760, 200}, .style = ui::Body(50)});
  cards->LoseResultWindowPack = lost.root;
  cards->FlyingcoinsSet = ui::FlyingCoins(root, "CardCoins", kCentre.at, ui::kBalanceCoin);
}

}  // namespace

Ref<UIDoubleGame> BuildDoubleUp(const Ref<Object>& root) {
  const DialogFrame<UIDoubleGame> frame{
      root, "DoubleUp", {.size = {1020, 1640}, .title = "DOUBLE UP", .color = Rgb(0x13804e)}};
  const auto& cards = frame.dialog;
  Table(frame.body, cards);
  Picks(frame.body, cards);
  Results(root, cards);

  // The animator sits on the body. Show plays the pop-in that DialogFrame turned off in the popup,
  // and passes to Normal by itself; Move and Hide name no next state and report their end below.
  const Ref<Animator> animator = cards->animator = frame.body->Add<Animator>();
  animator->AddState(
      {.name = "Show", .motion = motion::PopIn(), .length = 0.35f, .next = "Normal"});
  animator->AddState({.name = "Normal"});
  // Needs the cards that Table made: until then CardsRight, CardCenter and CardDeck refer to
  // nothing whose place could be read.
  animator->AddState(Move(*cards));
  animator->AddState({.name = "Hide", .motion = motion::PopOut(), .length = 0.25f});
  animator->Ended("Move").Add(OPERATION(cards, CardMoveAnimationEnd));
  animator->Ended("Hide").Add(OPERATION(cards, Hide));
  return cards;
}

}  // namespace scenes
