#include "online/name_dialog.h"

#include "engine/engine.h"
#include "platform/social_client.h"

void NameDialog::OnFrame() {
  SocialClient* social = platform().social;
  const auto& prompt = social ? social->Prompt() : std::nullopt;
  SetShown(panel, prompt.has_value());
  if (!prompt) return;
  SetShown(checking, prompt->checking);
  SetText(refusalText, prompt->checking ? "" : prompt->refusal);
}

void NameDialog::SubmitName() {
  if (!platform().social || !nameEntry || nameEntry->text().empty()) return;
  platform().social->SubmitName(nameEntry->text());
}

// The panel goes at once: under an ad, which stands the rest of the game still, no frame would
// hide it, and it would cover the ad's own way out.
void NameDialog::CancelNameLogin() {
  if (platform().social && platform().social->Prompt()) platform().social->CancelLogin();
  Hide(panel);
}
