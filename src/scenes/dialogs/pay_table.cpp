/*
 * Builds the pay table dialog with three pages, turned by the Prev and Next buttons. The symbol
 * and line pages are handed over as empty scroll contents together with item templates, through
 * fields of the dialog component, while the page of notes is filled here from the machine's data.
 * The order of the calls to Add() is the order of the pages. Layout runs downwards from a list's
 * top edge, so items sit at negative y.
 */
#include <fmt/format.h>

#include "scenes/dialogs/dialog_frame.h"
#include "scenes/dialogs/dialogs.h"
#include "scenes/dialogs/feature_notes.h"
#include "slot/dialogs/uisg_pay_table.h"
#include "slot/machine/machine_file.h"

namespace scenes {
namespace {

using QX::UISGPayTable;

constexpr Vec2 kWindow{950, 1180};

// Shows one of its pages at a time, round and round.
class Pages : public Component {
 public:
  // Returns the new page's list, whose contents are drawn `zoom` times as large.
  Ref<Object> Add(std::string_view heading, float zoom = 1) {
    // The name and the visibility both depend on the list before the push: the first page is Page0
    // and starts shown, later ones start hidden. This agrees with shown_ starting at 0.
    const Ref<Object> page = ui::Group(&object(), fmt::format("Page{}", pages_.size()));
    page->SetShown(pages_.empty());
    pages_.push_back(page);
    Animate(page, motion::FadeIn(0.2f));
    ui::Label(page, heading, {.at = {0, 672}, .box = {880, 100}, .style = ui::Body(38)});
    // Dividing the window by the zoom and scaling it back keeps it 950 by 1180 on the dialog. At
    // 2.85 the contents are laid out in a space about 333 wide, which is why a line item's sizes
    // are so small.
    const auto list = ui::Scroller(page, "List", {0, 20}, kWindow / zoom);
    list->object().scale = Vec2{zoom};
    return list->content;
  }
  void Turn(int by) {
    Hide(pages_.at(shown_));
    // Adding the size before the remainder keeps a step back from going below zero: with three
    // pages, -1 from page 0 gives (0 + 3 - 1) % 3 = 2. A step back may be no longer than the
    // number of pages. With no pages, at() above throws before the division.
    shown_ = (shown_ + pages_.size() + by) % pages_.size();
    Show(pages_.at(shown_));
  }

 protected:
  void OnDraw(Painter& painter) override {
    painter.Words(fmt::format("{} / {}", shown_ + 1, pages_.size()), ui::Caption(32),
                  Rect::Around({0, -602}, {200, 40}));
  }

 private:
  std::vector<Ref<Object>> pages_;
  std::size_t shown_ = 0;
};

// An item's origin is the middle of its top edge.
void SymbolItem(const Ref<Object>& item) {
  constexpr float kMiddle = -UISGPayTable::kSymbolPitch / 2;
  ui::Plate(item, "Plate", {.at = {0, kMiddle}, .size = {870, 118}, .radius = 24, .rim = 3});
  const auto picture = ui::Picture(item, "ui/star", {.at = {-355, kMiddle}, .size = 112});
  // Picture() would leave the object named "star" after its path.
  picture->object().name = "Symbol";
  picture->keepsShape = true;
  for (int matches = 2; matches <= QX::kReels; ++matches) {
    const bool best = matches == QX::kReels;
    // Longer runs stand farther left: 2 matches give x = 354 and 3 give 186. The full run leaves
    // this grid for a wider box and larger gold type.
    const float x = best ? -165 : static_cast<float>(690 - 168 * matches);
    ui::Label(item, "",
              {.at = {x, kMiddle},
               .box = {best ? 210 : 146, 0},
               .style = best ? ui::Gold(56) : ui::Heading(42),
               .align = Align::Left,
               .name = fmt::format("Text{}", matches)});
  }
}

void LineItem(const Ref<Object>& item) {
  for (const bool left : {true, false}) {
    // One item holds two lines side by side. The halves are 155 wide with centres 162 apart, which
    // leaves a gap of 7 between them.
    const Ref<Object> half = ui::Plate(
        item, left ? "Left" : "Right",
        {{left ? -81 : 81, -UISGPayTable::kLinePitch / 2}, {155, 73}, ui::kWell, 10, 1.2f});
    ui::Label(half, "", {.at = {-60, 0}, .box = {26, 0}, .style = ui::Heading(28), .name = "ID"});
    for (int row = 0; row < QX::kRows; ++row) {
      // As y grows upwards, Row0 is the lowest row, at -19, and Row1 is in the middle.
      const Ref<Object> cells = ui::Group(half, fmt::format("Row{}", row), {13, 19 * (row - 1)});
      for (int reel = 0; reel < QX::kReels; ++reel) {
        ui::Picture(cells, "dialogs/cell",
                    {.at = {23 * (reel - 2), 0}, .box = {22, 18}, .tint = kWhite.WithAlpha(0.1f)})
            ->object()
            .name = fmt::format("Image{}", reel);
      }
    }
  }
}

// Appends cards below whatever the list already holds, using its height as the cursor. The first
// card is centred at -118 and the second at -354; a second call carries on from there, which is
// how symbols and bonuses share one page. The height must grow after each card, or the next would
// cover it.
void ListNotes(const Ref<Object>& list, const std::vector<FeatureNote>& notes) {
  constexpr float kPitch = 236;
  for (const FeatureNote& note : notes) {
    const Ref<Object> card =
        ui::Plate(list, "Note",
                  {.at = {0, -list->size.y - kPitch / 2}, .size = {900, kPitch - 14}, .rim = 4});
    ui::Picture(card, note.picture, {.at = {-345, 0}, .size = 176});
    ui::Label(card, note.title, {{95, 72}, {670, 0}, ui::Gold(48), Align::Left});
    ui::Label(card, note.text, {{95, -28}, {670, 138}, ui::Body(35), Align::Left});
    list->size.y += kPitch;
  }
}

}  // namespace

Ref<UISGPayTable> BuildPayTable(const Ref<Object>& root, const MachineFile& machine) {
  const DialogFrame<UISGPayTable> frame{
      root, "PayTable", {.size = {1020, 1620}, .title = "PAY TABLE"}};
  const auto& table = frame.dialog;
  ui::CloseWith(frame, OPERATION(table, Hide));
  const Ref<Pages> pages = ui::Group(frame.body, "Pages")->Add<Pages>();
  table->prefabSymbolItem = MakeTemplate("SymbolItem", SymbolItem);
  table->prefabLineItem = MakeTemplate("LineItem", LineItem);
  table->rtSymbolScrollContent =
      pages->Add("Matches in a row from the left pay\nthis many times your bet per line.", 1.04f);
  const Ref<Object> notes = pages->Add("Special symbols and bonuses of " + machine.name);
  ListNotes(notes, SymbolNotes(machine));
  ListNotes(notes, BonusNotes(machine));
  table->rtLineScrollContent = pages->Add("Only the lines that you play can win.", 2.85f);

  // A press has two listeners: the table's own handler and Pages::Turn, which swaps the visible
  // page. Prev and Next differ only in the sign of the step and in the table's handler.
  ui::RoundButton(frame.body, "Prev", {{-390, -705}, 130, "", "ui/left", ui::kBlue})
      ->OnPress(OPERATION(table, OnButtonPrev), OPERATION(pages, Turn, -1));
  ui::RoundButton(frame.body, "Next", {{390, -705}, 130, "", "ui/right", ui::kBlue})
      ->OnPress(OPERATION(table, OnButtonNext), OPERATION(pages, Turn, 1));
  ui::PushButton(frame.body, "Back", {{0, -705}, {540, 136}, "BACK TO GAME"})
      ->OnPress(OPERATION(table, OnButtonBackToGame));
  return table;
}

}  // namespace scenes
