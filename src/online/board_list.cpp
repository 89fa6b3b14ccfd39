#include "online/board_list.h"

#include "engine/engine.h"
#include "online/online_account.h"

int BoardList::Begin() {
  if (_scrollRect) _scrollRect->interactable = false;
  Show(messagePanel);
  if (filterSlider) filterSlider->interactable = false;
  return ticket_;
}

void BoardList::Release() {
  if (_scrollRect) _scrollRect->interactable = true;
  Hide(messagePanel);
  if (filterSlider) filterSlider->interactable = true;
}

void BoardList::Free(int ticket) {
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
  if (std::ssize(rows) < pageSize) _canLoadMoreEntries = false;
  if (!_scrollRect || !_scrollRect->content || !entryPrefab) return;
  Object& content = *_scrollRect->content;
  for (const BoardRow& row : rows) {
    if (rows_.contains(row.position)) continue;
    const Ref<Object> made = rows_[row.position] = content.Instantiate(entryPrefab);
    if (const Ref<LeaderboardEntry> entry = made->Get<LeaderboardEntry>()) {
      FillRow(*entry, row, account);
    }
    ++_entries;
  }
  // The rows stand in the order of their positions, whichever answer brought them.
  float index = 0;
  for (const auto& [position, made] : rows_) {
    if (made) made->position = {0, -rowHeight * (index + 0.5f)};
    ++index;
  }
  content.size.y = rowHeight * static_cast<float>(rows_.size());
}

// The service tells every viewer a row's name and picture; a social login may ask the network
// for them too, by the row's display name.
void BoardList::FillRow(LeaderboardEntry& entry, const BoardRow& row, OnlineAccount& account) {
  entry.SetUserPosition(row.position + 1);
  entry.SetUserScore(row.value);
  entry.SetUserName(row.name);
  entry.SetUserPictureSprite(row.picture);
  if (row.mine) SetText(entry.userSubScoreText, "YOU");
  if (row.displayName.empty() || row.displayName == account.FacebookUserId ||
      !account.IsLoggedOnFacebook) {
    return;
  }
  const Ref<LeaderboardEntry> target = &entry;
  const std::size_t longest = longestName;
  account.GetFacebookUserName(
      row.displayName,
      [target, longest](const SocialResult& result) {
        if (target) SetText(target->userNameText, ShortName(result.Value("name"), longest));
      },
      nullptr);
  account.GetFacebookUserPicture(
      row.displayName, pictureSize, pictureSize,
      [target](int picture) {
        if (target) target->SetUserPictureSprite(picture);
      },
      nullptr);
}
