// The tournament panel's board: its filter, its pages and the rows around the player.

#include "core/ad_context.h"
#include "engine/engine.h"
#include "online/facebook_and_playfab_manager.h"
#include "online/sample_scene.h"

namespace {

constexpr double kRowsAroundDelay = 2;  // seconds

}  // namespace

// Opening shows the board as it stands now.
void SampleScene::OpenPanel() {
  Show(panelDialog);
  OnFilterChanged();
}

// Ignored while the slider is missing or not interactable. Choosing the value it already holds
// reloads the board directly; a different value is only written to the slider here.
void SampleScene::SetFilter(float value) {
  if (!filterSlider || !filterSlider->interactable) return;
  if (filterSlider->value() == value) return OnFilterChanged();
  filterSlider->SetValue(value);
}

StepSequence SampleScene::updateCoroutine() {
  co_await Seconds{kRowsAroundDelay};
  OnFilterChangedTwo();
}

void SampleScene::GetLeaderboard(const std::string& statisticName, bool friendsOnly,
                                 int startPosition) {
  // Drawn before the request goes out, so that its outcome, Fill or Free, names the request it
  // belongs to. A failure gives the ticket back and does not show the panel.
  const int ticket = board.Begin();
  // The callbacks run later, when the scene may be gone, hence their test of self.
  const Ref<SampleScene> self = this;
  manager().GetLeaderboard(
      statisticName, friendsOnly, maxResultsCount,
      [self, ticket](const BoardRows& rows) {
        if (!self) return;
        self->board.Fill(ticket, rows, self->maxResultsCount, self->manager());
        Show(self->leaderboardPanel);
      },
      startPosition,
      [self, ticket] {
        if (self) self->board.Free(ticket);
      });
}

void SampleScene::ShowWholeBoard() {
  Hide(MainGateForLiveUpdate, RankBoxChangingGateTwo, RankBoxChangingGate, MyRankBoxPass);
  Show(MedalsSetPack);
  Hide(FakeButtonFrnds, FakeButtonGlobl, FlashesSet);
}

void SampleScene::OnFilterChanged() {
  // When logged out, the rows already on the board stay, since this returns before the clearing.
  if (!manager().IsLoggedOnPlayFab) return;
  if (Friends()) ShowWholeBoard();
  board.ClearLeaderboard();
  GetLeaderboard("Test", Friends(), 0);
}

void SampleScene::OnFilterChangedFakeBUtton() {
  // Noted ahead of the login check, so it happens for a logged-out player too.
  NoteAdContext(store(), AdContext::BoardFilter);
  if (!manager().IsLoggedOnPlayFab) return;
  if (filterSlider) filterSlider->SetValue(1);
  ShowWholeBoard();
  board.ClearLeaderboard();
  GetLeaderboard("Test", false, 0);
}

void SampleScene::OnFilterChangedTwo() {
  if (!manager().IsLoggedOnPlayFab) return;
  board.ClearLeaderboard();
  if (filterSlider) filterSlider->SetValue(1);
  GetLeaderboard("Test", false, 0);
}

void SampleScene::OnScrollbarValueChanged(float shareScrolled) {
  // The board is not cleared here: with _entries at 20, the request starts from position 20, the
  // twenty-first row.
  if (shareScrolled >= 1 && board._canLoadMoreEntries) {
    GetLeaderboard("Test", Friends(), board._entries);
  }
}
