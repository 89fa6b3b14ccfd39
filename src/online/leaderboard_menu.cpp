/*
 * Pages the all-time board through the second online manager. The first page waits for the backend
 * login; scrolling to the end asks for the next, and a filter change clears the rows and begins
 * again. Each request takes a ticket from the board, which its answer or failure hands back.
 */
#include "online/leaderboard_menu.h"

#include "engine/engine.h"
#include "online/facebook_and_playfab_manager_two.h"

FacebookAndPlayFabManagerTwo& AllTimeBoard::manager() const {
  return FacebookAndPlayFabManagerTwo::Instance(game());
}

void AllTimeBoard::OnStart() {
  manager();
  Run(FirstPage());
}

// The guest login of a new manager is still on its way when the screen opens.
StepSequence AllTimeBoard::FirstPage() {
  co_await Until([&] { return manager().IsLoggedOnPlayFab; });
  GetLeaderboard(std::string{kStatistic}, Friends(), 0);
}

void AllTimeBoard::GetLeaderboard(const std::string& statisticName, bool friendsOnly,
                                  int startPosition) {
  const int ticket = board.Begin();
  // The manager outlives scenes, so an answer may come after this screen is gone; the reference is
  // checked before use.
  const Ref<AllTimeBoard> self = this;
  manager().GetLeaderboard(
      statisticName, friendsOnly, _maxResultsCount,
      [self, ticket](const BoardRows& rows) {
        if (self) self->board.Fill(ticket, rows, self->_maxResultsCount, self->manager());
      },
      startPosition,
      [self, ticket] {
        if (self) self->board.Free(ticket);
      });
}

void AllTimeBoard::OnScrollbarValueChanged(float shareScrolled) {
  if (shareScrolled >= 1 && board._canLoadMoreEntries && board.rows() > 0) {
    GetLeaderboard(std::string{kStatistic}, Friends(), board._entries);
  }
}

void AllTimeBoard::OnFilterChanged() {
  // Before the login there is nothing to reload: FirstPage reads the filter only once the login is
  // done.
  if (!manager().IsLoggedOnPlayFab) return;
  board.ClearLeaderboard();
  GetLeaderboard(std::string{kStatistic}, Friends(), 0);
}

void AllTimeBoard::Back() { game().scenes().Load(std::string{kLobby}); }

void AllTimeBoard::Share() { manager().ShareOnFacebook(nullptr, nullptr); }

void LeaderboardMenu::OnStart() {
  AllTimeBoard::OnStart();
  if (LoggedDOne != 1) {
    Show(LogButtonpass);
    Hide(RefreshButtonpass);
  }
}

void LeaderboardMenuTwo::GetRankFUnc() { manager().StartCloudHelloWorld(); }
