/*
 * Runs the menu's social login, shows the player's name and picture, and adds an amount read from
 * a text to "Coins". When the second manager is already logged in, the page is filled at once.
 * Otherwise the login's success callback starts three routines, each waiting for one result, so
 * the name, the picture and the backend login may arrive in any order.
 */
#include "online/main_menu.h"

#include "core/keys.h"
#include "core/number_text.h"
#include "engine/engine.h"
#include "online/facebook_and_playfab_manager_two.h"
#include "online/leaderboard_entry.h"

FacebookAndPlayFabManagerTwo& MainMenu::manager() const {
  return FacebookAndPlayFabManagerTwo::Instance(game());
}

void MainMenu::OnStart() {
  // A player who chose the social login finds it open; the second manager follows it.
  if (!manager().IsLoggedOnFacebook && store().Get(keys::kLogINMethGustTr) == 0 &&
      platform().social && platform().social->IsLoggedIn()) {
    LoginWithFacebook();
  }
  // A login begun above may still be under way; its routines then fill the page instead.
  if (!manager().IsLoggedOnFacebook) return;
  SetText(_nameText, manager().FacebookUserName);
  ShowOwnPicture();
  Show(_postLoginActions);
}

void MainMenu::ShowOwnPicture() {
  // Until there is a picture the image stays as it is.
  if (manager().FacebookUserPictureSprite) {
    ShowPicture(_profileImage, *manager().FacebookUserPictureSprite);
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
  ShowOwnPicture();
}

StepSequence MainMenu::WaitForPlayFabLogin() {
  co_await Until([&] { return manager().IsLoggedOnPlayFab; });
  Show(_postLoginActions);
}

void MainMenu::Logout() {
  manager().LogOutFacebook();
  ShowPicture(_profileImage, _noProfileSprite);
  SetText(_nameText, kLoggedOutName);
  Hide(_postLoginActions);
}

void MainMenu::PostScoreOnPlayFab() {
  if (!_scoreText) return;
  const std::string& text = _scoreText->text();
  // Only plain digits pass, so "1,000" and "-5" are refused and nothing is sent.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return;
  const std::optional<int> amount = ParseInt(text);
  if (!amount) return;
  const Ref<MainMenu> self = this;
  // The amount is captured so that the message tells what was sent even if the text has changed
  // since. The text is emptied only on success, so a failed update leaves it in place.
  manager().UpdateStat(std::string{"Coins"}, *amount, [self, amount = *amount] {
    if (!self) return;
    SetText(self->postedText, "Added " + AmountText(amount) + " to your all-time score.");
    if (self->_scoreText) self->_scoreText->SetText("");
  });
}

void MainMenu::SeeLeaderboard() { game().scenes().Load(std::string{kBoards}); }
