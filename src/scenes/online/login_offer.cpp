// The login screen's social login: it opens only when the player asks for it.

#include "scenes/online/online_kit.h"
#include "scenes/online/online_scenes.h"

namespace scenes {

using namespace ui;

Ref<SampleScene> AddLoginOffer(const Ref<Object>& root, const Ref<Object>& proceed) {
  const auto panel = Group(root, "SocialPanel")->Add<SampleScene>();
  panel->logsInAtStart = false;
  panel->LogGOnButton = proceed;
  Hide(proceed);
  // "PLAY AS ROBIN" once the name is known.
  panel->userName = SignalText(root, "SocialName");
  EachFrame(root, [name = panel->userName, caption = LabelOf(proceed)] {
    if (!name->text().empty()) caption->SetText("PLAY AS " + name->text());
  });
  const auto offer =
      PushButton(root, "SocialLogin",
                 {{0, -640}, {720, 150}, "PLAY WITH A NAME", "online/busts-in-silhouette", kBlue});
  offer->OnPress(OPERATION(panel, OpenFbLogPanelSet));
  panel->LogGOnButtonTwo = offer;
  panel->PLeaseWaitObjc = HiddenGroup(root, "PleaseWait", {0, -640});
  Spinner(panel->PLeaseWaitObjc, {0, 0}, 130);
  SocialLoginOffer(root, panel);
  NamePrompt(root);
  return panel;
}

}  // namespace scenes
