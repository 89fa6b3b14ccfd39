/*
 * Runs the all-time board, its friends' filter, the profile's score post and the cutting of
 * pictures. Each OnlineTable is one player's game, and the games of a test share one service and
 * one clock. Players log in, amounts are posted through their managers, and the games are stepped
 * so that requests are answered before the rows built by the menu are read.
 */
#include <gtest/gtest.h>

#include "online/facebook_and_playfab_manager_two.h"
#include "online/leaderboard_menu.h"
#include "online/main_menu.h"
#include "online_table.h"

namespace {

void LogIn(OnlineTable& table, const std::string& name) {
  table.store.Set(keys::kLogINMethGustTr, 0);  // a named player logs in with the name only
  FacebookAndPlayFabManagerTwo& manager = FacebookAndPlayFabManagerTwo::Instance(*table.game);
  manager.LogOnFacebook(nullptr, nullptr);
  // Gives the name prompt time to open before a name is submitted.
  table.Step(0.1);
  table.platform.social->SubmitName(name);
  // The login to the service follows the one by name, so it gets time of its own before the check.
  table.Step(2);
  ASSERT_TRUE(manager.IsLoggedOnPlayFab) << name;
}

struct Screen {
  Ref<LeaderboardMenuTwo> menu;
  Ref<ScrollView> list;
};

// The all-time screen with rows that have a picture on its disc.
Screen OpenScreen(OnlineTable& table) {
  const Ref<Object> root = table.game->scenes().Create("Screen");
  root->SetShown(false);  // until it is bound
  Screen screen{root->AddChild("Menu")->Add<LeaderboardMenuTwo>(),
                root->AddChild("List")->Add<ScrollView>()};
  screen.list->content = root->AddChild("Rows");
  screen.menu->board._scrollRect = screen.list;
  // The menu makes its rows from this template, so the parts that it fills in are bound here once.
  screen.menu->board.entryPrefab = MakeTemplate("Row", [](Ref<Object> row) {
    const auto entry = row->Add<LeaderboardEntryTwo>();
    entry->userNameText = row->AddChild("Name")->Add<Text>();
    entry->userScoreText = row->AddChild("Score")->Add<Text>();
    entry->userPictureImage = row->AddChild("Disc")->AddChild("Picture")->Add<Image>();
  });
  // From here on the menu runs, with its list and row template already in place.
  root->SetShown(true);
  return screen;
}

// Index 0 is the first row. A missing row makes at() throw, which fails the test instead of
// reading past the end.
const BoardEntry& Row(const Screen& screen, std::size_t index) {
  return *screen.list->content->children().at(index)->Get<BoardEntry>();
}

// Each named player sees the others' pictures, fetched from the addresses that the network gives,
// their amounts in full, and the rank looked up on request in the label tagged "RankM".
TEST(AllTimeBoard, FetchesOthersPicturesAndLooksTheRankUp) {
  SteppedClock clock;
  services::Service service{clock, {}};
  OnlineTable ada{service, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"};
  OnlineTable bo{service, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"};
  LogIn(ada, "Ada");
  LogIn(bo, "Bo");
  FacebookAndPlayFabManagerTwo::Instance(*ada.game).UpdateStat("Coins", 1'234'567);
  FacebookAndPlayFabManagerTwo::Instance(*bo.game).UpdateStat("Coins", 500);
  // Both amounts must have reached the service before Bo's screen asks for the board.
  ada.Step(0.5);
  bo.Step(0.5);
  EXPECT_TRUE(ada.log.Has("Tavrin.UpdateStat => Success! (Statistic 'Coins', value 1234567)"));

  const Screen screen = OpenScreen(bo);
  const Ref<Text> rank = screen.list->object().parent()->AddChild("Rank")->Add<Text>();
  rank->object().tag = "RankM";
  bo.Step(1);
  ASSERT_EQ(screen.list->content->children().size(), 2u);
  const BoardEntry& first = Row(screen, 0);
  EXPECT_EQ(first.userNameText->text(), "Ada");
  EXPECT_EQ(first.userScoreText->text(), "1,234,567");
  const std::optional<PictureSprite>& adasPicture =
      FacebookAndPlayFabManagerTwo::Instance(*ada.game).FacebookUserPictureSprite;
  ASSERT_TRUE(adasPicture && !adasPicture->empty());
  // The expected path comes from the picture held by Ada's own game, so a match shows that Bo's
  // game fetched hers.
  EXPECT_EQ(first.userPictureImage->sprite->path, AvatarSprite(*adasPicture->picture));
  EXPECT_TRUE(bo.log.Has("Tavrin.GetFacebookUserPictureUrl => Success!"));
  EXPECT_EQ(Row(screen, 1).userScoreText->text(), "500");

  screen.menu->GetRankFUnc();
  bo.Step(0.5);
  // Ranks are shown counting from one: 500 comes after 1,234,567, so Bo is second.
  EXPECT_EQ(rank->text(), "2");
}

// A guest is no one's friend, so the friends' list leaves the guest out, also when its first page
// is asked for again.
TEST(AllTimeBoard, AFriendsListHoldsOnlyFriendsAndTheProfilePostsOnlyWholeNumbers) {
  SteppedClock clock;
  services::Service service{clock, {}};
  OnlineTable ada{service, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"};
  OnlineTable bo{service, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"};
  OnlineTable guest{service, "cccccccccccccccccccccccccccccccc"};
  LogIn(ada, "Ada");
  LogIn(bo, "Bo");
  // Asking for the instance creates the guest's manager, and the second of stepping lets it log in
  // without a name.
  FacebookAndPlayFabManagerTwo::Instance(*guest.game);
  guest.Step(1);

  const auto profile = bo.game->scenes().Create("Profile")->Add<MainMenu>();
  profile->_scoreText = bo.game->scenes().Create("Amount")->Add<TextEntry>();
  for (const char* typed : {"", "12a", "-5", "1,000", "250000"}) {
    profile->_scoreText->SetText(typed);
    profile->PostScoreOnPlayFab();
    // Lets a post reach the service before the next text is typed.
    bo.Step(0.5);
  }
  FacebookAndPlayFabManagerTwo::Instance(*ada.game).UpdateStat("Coins", 300);
  FacebookAndPlayFabManagerTwo::Instance(*guest.game).UpdateStat("Coins", 900);
  ada.Step(0.5);
  guest.Step(0.5);

  const Screen screen = OpenScreen(bo);
  screen.menu->_filterSlider = screen.list->object().parent()->AddChild("Filter")->Add<Slider>();
  bo.Step(1);
  // Unfiltered, the board holds Bo with 250,000, the guest with 900 and Ada with 300.
  ASSERT_EQ(screen.list->content->children().size(), 3u);
  EXPECT_EQ(Row(screen, 0).userScoreText->text(), "250,000") << "only the whole number counts";
  screen.menu->_filterSlider->SetValue(1);
  // Setting the slider does not reload the list by itself here; this call does. At 1 it asks for
  // friends, which leaves Ada and Bo.
  screen.menu->OnFilterChanged();
  bo.Step(1);
  EXPECT_EQ(screen.list->content->children().size(), 2u);
  screen.menu->GetLeaderboardOuterFunc();
  bo.Step(1);
  // Still two: the filter stays in force and the repeated page adds no second copy of a row.
  EXPECT_EQ(screen.list->content->children().size(), 2u);
}

TEST(ImageUtils, MakesASpriteOnlyOfARectangleInsideAPicture) {
  const PictureTexture picture{7, 100, 100};
  const struct {
    PictureTexture texture;
    Rect rect;
    bool made;
  } kCases[] = {
      {picture, {{0, 0}, {100, 100}}, true},
      {picture, {{10, 10}, {60, 60}}, true},
      {picture, {{0, 0}, {140, 140}}, false},
      {picture, {{20, 20}, {20, 60}}, false},
      {{std::nullopt, 100, 100}, {{0, 0}, {100, 100}}, false},
  };
  // The whole picture and the square from 10 to 60 lie inside it. A rectangle up to 140 reaches
  // past the 100 pixels, one from x 20 to x 20 has no width, and a texture without a picture has
  // nothing to cut from.
  for (const auto& c : kCases) {
    const PictureSprite sprite = ImageUtils::CreateSprite(c.texture, c.rect, {0, 0});
    EXPECT_EQ(!sprite.empty(), c.made) << c.rect.max.x;
    if (c.made) {
      // The rectangle is kept as given.
      EXPECT_EQ(sprite.rect, c.rect);
    }
  }
}

}  // namespace
