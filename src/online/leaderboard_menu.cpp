#include "online/leaderboard_menu.h"

#include "core/keys.h"
#include "core/number_text.h"
#include "engine/engine.h"
#include "online/facebook_and_playfab_manager_two.h"

FacebookAndPlayFabManagerTwo& LeaderboardMenu::manager() const {
  return FacebookAndPlayFabManagerTwo::Instance(game());
}

void LeaderboardMenu::OnStart() {
  manager();
  Run(FirstPage());
  if (LoggedDOne != 1) {
    Show(LogButtonpass);
    Hide(RefreshButtonpass);
  }
}

// The guest login of a new manager is still on its way when the screen opens.
StepSequence LeaderboardMenu::FirstPage() {
  co_await Until([&] { return manager().IsLoggedOnPlayFab; });
  GetLeaderboard("Coins", Friends(), 0);
}

void LeaderboardMenu::GetLeaderboard(const std::string& statisticName, bool friendsOnly,
                                     int startPosition) {
  const int ticket = board.Begin();
  const Ref<LeaderboardMenu> self = this;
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

void LeaderboardMenu::OnScrollbarValueChanged(float shareScrolled) {
  if (shareScrolled >= 1 && board._canLoadMoreEntries && board.rows() > 0) {
    GetLeaderboard("Coins", Friends(), board._entries);
  }
}

void LeaderboardMenu::OnFilterChanged() {
  if (!manager().IsLoggedOnPlayFab) return;
  board.ClearLeaderboard();
  GetLeaderboard("Coins", Friends(), 0);
}

void LeaderboardMenu::Back() { game().scenes().Load(std::string{kLobby}); }

void LeaderboardMenu::Share() { manager().ShareOnFacebook(nullptr, nullptr); }

void LeaderboardMenu::GetRankFUnc() { manager().StartCloudHelloWorld(); }

FacebookAndPlayFabManagerTwo& MainMenu::manager() const {
  return FacebookAndPlayFabManagerTwo::Instance(game());
}

void MainMenu::OnStart() {
  if (_profileImage) _noProfileSprite = _profileImage->sprite;
  // A player who chose the social login finds it open; the second manager follows it.
  if (!manager().IsLoggedOnFacebook && store().Get(keys::kLogINMethGustTr) == 0 &&
      platform().social && platform().social->IsLoggedIn()) {
    LoginWithFacebook();
  }
  if (!manager().IsLoggedOnFacebook) return;
  SetText(_nameText, manager().FacebookUserName);
  ShowPicture();
  Show(_postLoginActions);
}

void MainMenu::ShowPicture() {
  if (!_profileImage || !manager().FacebookUserPictureSprite) return;
  const int picture = *manager().FacebookUserPictureSprite;
  _profileImage->SetSprite(AvatarSprite(picture));
  if (const Ref<Image> ground = _profileImage->object().parent()->Get<Image>()) {
    ground->color = AvatarColor(picture);
  }
}

void MainMenu::LoginWithFacebook() {
  if (manager().IsLoggedOnFacebook) return;
  const Ref<MainMenu> self = this;
  manager().LogOnFacebook(
      [self](const SocialResult*) {
        if (!self) return;
        self->Run(self->GetUserNameRoutine());
        self->Run(self->GetUserPictureRoutine());
        self->Run(self->WaitForPlayFabLogin());
      },
      nullptr);
}

StepSequence MainMenu::GetUserNameRoutine() {
  co_await Until([&] { return !manager().FacebookUserName.empty(); });
  SetText(_nameText, ShortName(manager().FacebookUserName, 16));
}

StepSequence MainMenu::GetUserPictureRoutine() {
  co_await Until([&] { return manager().FacebookUserPictureSprite.has_value(); });
  ShowPicture();
}

StepSequence MainMenu::WaitForPlayFabLogin() {
  co_await Until([&] { return manager().IsLoggedOnPlayFab; });
  Show(_postLoginActions);
}

void MainMenu::Logout() {
  manager().LogOutFacebook();
  if (_profileImage) _profileImage->sprite = _noProfileSprite;
  SetText(_nameText, "My Facebook Name");
  Hide(_postLoginActions);
}

void MainMenu::PostScoreOnPlayFab() {
  if (!_scoreText) return;
  const std::string& text = _scoreText->text();
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return;
  if (const std::optional<int> amount = ParseInt(text)) manager().UpdateStat("Coins", *amount);
}

void MainMenu::SeeLeaderboard() { game().scenes().Load(std::string{kBoards}); }
