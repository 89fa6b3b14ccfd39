#pragma once

#include "online/leaderboard_entry.h"
#include "online/name_dialog.h"
#include "online/native_share_script.h"
#include "online/online_account.h"
#include "online/sample_scene.h"
#include "scenes/kit/kit.h"

// The pieces that the online screens share.
namespace scenes {

// A player's picture: a coloured disc with an animal drawn from the picture's number.
struct AvatarParts {
  Ref<Object> root;
  Ref<Image> ground, picture;
};
AvatarParts Avatar(ui::Parent parent, Vec2 at, float size);

// A scrolling list of board rows, with a spinner over it while a page is on its way.
struct BoardParts {
  Ref<ScrollView> list;
  Ref<Object> waiting;
  ObjectTemplate row;
  float rowHeight = 0;
};
// The tournament's and the all-time panel's rows abbreviate their scores; the all-time screen's
// write them in full.
enum class RowKind { kAbbreviated, kFullAmounts };
// `online` tells whether the service answers: the note of an empty board waits for it.
// `stretches`: it lies between the bars of a screen, and grows with a tall one.
BoardParts BoardView(ui::Parent parent, Vec2 at, Vec2 size, RowKind kind,
                     std::function<bool()> online, bool stretches = false);
void BindBoard(BoardList& board, const BoardParts& parts);
// What a board shows over its list while the service cannot be reached: the reason, above `at`.
// The caller adds the way to try again.
Ref<Object> Offline(ui::Parent parent, Vec2 at);
// What a board shows while `underWay` holds: the login of a start is on its way.
Ref<Object> Connecting(ui::Parent parent, Vec2 at, std::function<bool()> underWay);

// The dialog of the social login, shown while the social client waits for a name.
Ref<NameDialog> NamePrompt(ui::Parent root);
// The sheet that a desktop shows in place of the system's: the text, copied.
// `host`: the pop-up that these open from, if they stack on one.
Ref<NativeShareScript> ShareSheet(ui::Parent root, const Ref<Object>& host = nullptr);
// What a manager's link share carries: the game's page in the store.
void SetSharedLink(OnlineAccount& manager);
// The offer of the social login that leads to the name dialog.
void SocialLoginOffer(ui::Parent root, const Ref<SampleScene>& panel,
                      const Ref<Object>& host = nullptr);
// The panel's settings: the sound switch and the privacy page.
// Returns where the player's backend id is shown.
Ref<Text> PanelSettings(ui::Parent root, const Ref<SampleScene>& panel, const Ref<Object>& host);

}  // namespace scenes
