/*
 * Checks how a board list takes in pages, how names are shortened and how often the share sheet
 * opens. Begin hands out a ticket and locks the filter; Fill with that ticket adds rows and
 * unlocks it, and Free unlocks it after a failed request. The fixture's Answer plays the service's
 * part, and Names reads the result back from the rows on screen.
 */
#include "online/board_list.h"

#include "core/keys.h"
#include "online/facebook_and_playfab_manager.h"
#include "online/native_share_script.h"
#include "support/test_game.h"

namespace {

// BoardList needs a component as its owner, and this one does nothing else.
class Screen : public Component {
 public:
  BoardList board{*this};
};

class Boards : public TestGame {
 protected:
  void SetUp() override {
    Launch([this](Ref<Object> root) {
      screen = root->AddChild("Screen")->Add<Screen>();
      list = root->AddChild("List")->Add<ScrollView>();
      list->content = root->AddChild("Rows");
      slider = root->AddChild("Filter")->Add<Slider>();
      BoardList& board = screen->board;
      board._scrollRect = list;
      board.filterSlider = slider;
      board.entryPrefab = MakeTemplate("Row", [](Ref<Object> row) {
        const auto entry = row->Add<LeaderboardEntry>();
        entry->userNameText = row->AddChild("Name")->Add<Text>();
      });
    });
    Frames(1);
  }
  BoardList& board() { return screen->board; }
  void Answer(int ticket, std::initializer_list<int> positions, int pageSize) {
    BoardRows rows;
    for (const int position : positions) {
      // The name repeats the position, so the names alone tell which rows are there and in what
      // order.
      rows.push_back({.position = position, .name = "P" + std::to_string(position)});
    }
    board().Fill(ticket, rows, pageSize, FacebookAndPlayFabManager::Instance(*game));
    Frames(1);
  }
  std::vector<std::string> Names() {
    std::vector<std::pair<float, std::string>> rows;
    for (const auto& row : list->content->children()) {
      // y grows upwards, so the negated y sorts the rows from top to bottom. The order tested is
      // the one on screen, not the one in which the rows were made.
      rows.emplace_back(-row->position.y, row->Get<LeaderboardEntry>()->userNameText->text());
    }
    std::ranges::sort(rows);
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row.second);
    return names;
  }

  Ref<Screen> screen;
  Ref<ScrollView> list;
  Ref<Slider> slider;
};

TEST_F(Boards, PagesHoldEachPositionOnceInOrderAndAClearStartsAfresh) {
  int ticket = board().Begin();
  EXPECT_FALSE(slider->interactable);
  Answer(ticket, {0, 1, 2}, 3);
  EXPECT_TRUE(slider->interactable);
  // Three rows on a page of three mean that more may follow. The later page with one row of three
  // is taken as the last.
  EXPECT_TRUE(board()._canLoadMoreEntries);
  Answer(board().Begin(), {4, 2, 3}, 3);  // an overlapping page, out of order
  EXPECT_EQ(Names(), (std::vector<std::string>{"P0", "P1", "P2", "P3", "P4"}));
  // Position 2 was already there, so the second page adds just 3 and 4.
  EXPECT_EQ(board()._entries, 5);
  Answer(board().Begin(), {5}, 3);
  EXPECT_FALSE(board()._canLoadMoreEntries);

  ticket = board().Begin();
  board().ClearLeaderboard();
  // The clear makes the older ticket void, so its late answer adds no row and leaves the count at
  // 0.
  Answer(ticket, {9}, 3);  // asked for before the list was cleared
  EXPECT_TRUE(Names().empty());
  EXPECT_EQ(board()._entries, 0);
  EXPECT_TRUE(board()._canLoadMoreEntries);

  ticket = board().Begin();
  board().Free(ticket);  // the request failed
  EXPECT_TRUE(slider->interactable);
}

TEST_F(Boards, ANameIsShownAsPlainTextAndShortened) {
  // The angle brackets go and the letters stay, so the text can no longer act as a colour tag.
  EXPECT_EQ(ShortName("<color=red>Eve</color>", 30), "color=redEve/color");
  // The limit counts characters, not bytes: "Ånnelise Marie" has 14 characters but 15 bytes in
  // UTF-8. The two dots come on top of the limit.
  EXPECT_EQ(ShortName("Ånnelise Marie Hörnqvist", 14), "Ånnelise Marie..");
  EXPECT_EQ(ShortName("Bo", 14), "Bo");
}

TEST_F(Boards, TheShareSheetSharesOnceUntilTheGameHasTheFocusAgain) {
  const auto share = game->scenes().Create("Share")->Add<NativeShareScript>();
  // Stands for the share sheet lying over the game. The second call is ignored until the focus is
  // back.
  game->SetFocused(false);
  share->ShareText();
  share->ShareText();
  Frames(2);
  EXPECT_EQ(device.shared.size(), 1u);
  EXPECT_EQ(store.Get(keys::kAdsIdGate), 7);
  game->SetFocused(true);
  // The frames let the component notice the returned focus before it is asked to share again.
  Frames(2);
  share->ShareText();
  EXPECT_EQ(device.shared.size(), 2u);
  EXPECT_NE(device.shared.back().find("Cheers!\n\nmarket://"), std::string::npos);
}

}  // namespace
