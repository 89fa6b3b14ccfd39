/*
 * Keeps a scrolling list of rows that arrive in pages, and locks it while a request runs. Begin
 * locks the list and hands out a ticket; Fill or Free brings it back with the answer and unlocks.
 * ClearLeaderboard changes the ticket, so answers to earlier requests are dropped. Fill adds new
 * positions, lays all rows out again and has FillRow ask the account for names and pictures.
 */
#include "online/board_list.h"

#include "engine/engine.h"
#include "online/online_account.h"

int BoardList::Begin() {
  if (_scrollRect) _scrollRect->interactable = false;
  Show(messagePanel);
  if (filterSlider) filterSlider->interactable = false;
  // The ticket marks a clearing, not a request: two calls without a clearing between them return
  // the same number.
  return ticket_;
}

void BoardList::Release() {
  if (_scrollRect) _scrollRect->interactable = true;
  Hide(messagePanel);
  if (filterSlider) filterSlider->interactable = true;
}

void BoardList::Free(int ticket) {
  // If a request with ticket 0 fails after a clearing, the list may already be locked for one with
  // ticket 1, which must not be unlocked here.
  if (ticket == ticket_) Release();
}

void BoardList::ClearLeaderboard() {
  ++ticket_;
  if (_scrollRect && _scrollRect->content) {
    for (const auto& row : _scrollRect->content->children()) row->Destroy();
    _scrollRect->content->size.y = 0;
    _scrollRect->ScrollTo(0);
  }
  rows_.clear();
  _entries = 0;
  _canLoadMoreEntries = true;
}

void BoardList::Fill(int ticket, const BoardRows& rows, int pageSize, OnlineAccount& account) {
  if (ticket != ticket_) return;
  Release();
  // A short page is the last one. If the last page is exactly full, paging goes on until an empty
  // answer ends it.
  if (std::ssize(rows) < pageSize) _canLoadMoreEntries = false;
  if (!_scrollRect || !_scrollRect->content || !entryPrefab) return;
  Object& content = *_scrollRect->content;
  for (const BoardRow& row : rows) {
    // Pages can overlap when standings move between requests; a position already listed keeps its
    // row and is not counted again.
    if (rows_.contains(row.position)) continue;
    const Ref<Object> made = rows_[row.position] = content.Instantiate(entryPrefab);
    if (const Ref<BoardEntry> entry = made->Get<BoardEntry>()) {
      FillRow(*entry, row, account);
    }
    ++_entries;
  }
  // The rows stand in the order of their positions, whichever answer brought them.
  float index = 0;
  for (const auto& [position, made] : rows_) {
    // With a row height of 150 the first rows stand at -75 and -225. The index counts loaded rows,
    // so a missing position leaves no gap.
    if (made) made->position = {0, -rowHeight * (index + 0.5f)};
    ++index;
  }
  content.size.y = rowHeight * static_cast<float>(rows_.size());
}

namespace {

PictureSprite RowSprite(const PictureTexture& texture, int size) {
  const auto side = static_cast<float>(size);
  return ImageUtils::CreateSprite(texture, {{0, 0}, {side, side}}, {0, 0});
}

}  // namespace

// The service tells every viewer a row's name and picture; a social login may ask the network
// for them too, by the row's display name.
void BoardList::FillRow(BoardEntry& entry, const BoardRow& row, OnlineAccount& account) {
  // Positions count from 0, and players see them from 1.
  entry.SetUserPosition(row.position + 1);
  entry.ShowValue(row.value);
  entry.SetUserName(row.name);
  if (row.mine) entry.ShowAsMine();
  const bool asksTheNetwork = !row.displayName.empty() &&
                              row.displayName != account.FacebookUserId &&
                              account.IsLoggedOnFacebook;
  // A picture to be fetched shows the silhouette until it comes, and if it never does.
  if (!asksTheNetwork || !picturesByAddress) {
    entry.SetUserPictureSprite(RowSprite({row.picture, pictureSize, pictureSize}, pictureSize));
  }
  if (!asksTheNetwork) return;
  const Ref<BoardEntry> target = &entry;
  const std::size_t longest = longestName;
  account.GetFacebookUserName(
      row.displayName,
      [target, longest](const SocialResult& result) {
        // The row may have been destroyed by a clearing before the answer comes, hence the test.
        if (target) SetText(target->userNameText, ShortName(result.Value("name"), longest));
      },
      nullptr);
  const auto show = [target, size = pictureSize](const PictureTexture& texture) {
    if (target) target->SetUserPictureSprite(RowSprite(texture, size));
  };
  if (!picturesByAddress) {
    account.GetFacebookUserPicture(row.displayName, pictureSize, pictureSize, show, nullptr);
    return;
  }
  account.GetFacebookUserPictureFromUrl(
      row.displayName, pictureSize, pictureSize,
      [&account, show](const SocialResult& result) {
        // The account is held by reference, so it must outlive the request.
        account.Run(account.GetTextureFromGraphResult(result, show));
      },
      nullptr);
}
