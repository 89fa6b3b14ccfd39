#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text_entry.h"
#include "online/image_utils.h"

class FacebookAndPlayFabManagerTwo;

// The profile panel: the player's name and picture, the login, an amount to add to the all-time
// board, and the way to the boards.
class MainMenu : public Component {
 public:
  static constexpr std::string_view kBoards = "Leaderboard";
  // The name shown after a logout: the game's own login belongs to no outside network.
  static constexpr std::string_view kLoggedOutName = "Playing as a guest";

  Ref<Text> _nameText;
  Ref<Image> _profileImage;
  PictureSprite _noProfileSprite;  // empty: the silhouette
  Ref<Object> _postLoginActions;   // shown while logged in
  Ref<TextEntry> _scoreText;       // an amount to post
  Ref<Text> postedText;            // what the last post added
  Ref<Object> profilePanel;        // the panel itself

  void OpenProfile() { Show(profilePanel); }
  void CloseProfile() { Hide(profilePanel); }

  void LoginWithFacebook();
  void Logout();
  void PostScoreOnPlayFab();
  void SeeLeaderboard();

 protected:
  void OnStart() override;

 private:
  void ShowOwnPicture();
  StepSequence GetUserNameRoutine();
  StepSequence GetUserPictureRoutine();
  StepSequence WaitForPlayFabLogin();
  FacebookAndPlayFabManagerTwo& manager() const;
};
