#include "online/name_dialog.h"
#include "platform/social_client.h"
#include "scenes/online/online_kit.h"
#include "support/test_game.h"

namespace {

// A social client that waits for a name until the login is cancelled.
class PromptingSocial : public SocialClient {
 public:
  bool IsInitialized() const override { return true; }
  void Initialize(std::function<void()> done) override { done(); }
  void ActivateApp() override {}
  bool IsLoggedIn() const override { return false; }
  std::string CurrentAccessToken() const override { return ""; }
  std::string CurrentUserId() const override { return ""; }
  void LoginWithReadPermissions(std::span<const std::string_view> /*permissions*/,
                                Callback /*callback*/) override {}
  void LogOut() override {}
  const std::optional<NamePrompt>& Prompt() const override { return prompt; }
  void SubmitName(const std::string& /*name*/) override {}
  void CancelLogin() override { prompt.reset(); }
  void GraphGet(const std::string& /*path*/, Callback /*callback*/) override {}
  void ShareLink(const SharedLink& /*link*/, Callback /*callback*/) override {}
  void SendAppRequest(const std::string& /*message*/, Callback /*callback*/) override {}

  std::optional<NamePrompt> prompt = NamePrompt{};
};

class NamePromptTest : public TestGame {};

// An ad stands the rest of the game still, the prompt's own frames with it: its CANCEL takes it
// away all the same, or it would cover the ad's way out for ever.
TEST_F(NamePromptTest, GoesAtItsCancelWhileTheGameStandsStill) {
  PromptingSocial social;
  platform.social = &social;
  Ref<NameDialog> prompt;
  Ref<Object> ad;
  Launch([&](const Ref<Object>& root) {
    prompt = scenes::NamePrompt(root);
    ad = root->AddChild("Ad");
  });
  Frames(2);
  ASSERT_TRUE(IsShown(prompt->panel));
  game->FreezeAllBut(ad);
  prompt->CancelNameLogin();
  Frames(2);
  EXPECT_FALSE(social.prompt);
  EXPECT_FALSE(IsShown(prompt->panel));
}

}  // namespace
