#pragma once

#include <map>

#include "engine/widgets/scroll_view.h"
#include "online/leaderboard_entry.h"
#include "platform/backend_client.h"

class OnlineAccount;

// The rows of a board screen, in the order of their positions. It holds each position once, and
// drops the answer to a request made before the list was last cleared.
class BoardList : public Feature {
 public:
  using Feature::Feature;

  ObjectTemplate entryPrefab;   // a row, whose object carries a BoardEntry
  Ref<ScrollView> _scrollRect;  // its content is the rows' parent
  Ref<Object> messagePanel;     // shown while a request is under way
  Ref<Slider> filterSlider;     // not interactable while a request is under way
  float rowHeight = 150;
  int pictureSize = 100;
  std::size_t longestName = 14;
  // Others' pictures are fetched from the addresses that the network gives for them.
  bool picturesByAddress = false;

  int _entries = 0;  // rows loaded since the list was last cleared
  bool _canLoadMoreEntries = true;

  // Call before each request; pass the ticket to Fill or Free with its answer.
  int Begin();
  // Appends the rows, asking `account` for the names and pictures of others' rows.
  void Fill(int ticket, const BoardRows& rows, int pageSize, OnlineAccount& account);
  // The request has failed: the list and the filter can be used again.
  void Free(int ticket);
  // Also starts paging afresh.
  void ClearLeaderboard();
  std::size_t rows() const { return rows_.size(); }

 private:
  void Release();
  void FillRow(BoardEntry& entry, const BoardRow& row, OnlineAccount& account);

  std::map<int, Ref<Object>> rows_;  // by position
  int ticket_ = 0;
};
