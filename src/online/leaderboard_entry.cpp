/*
 * Fills one row of a board. The shared part writes the position, the cups and a name cut to 14
 * characters. The two kinds of row add the score, abbreviated or in full, and each marks the
 * player's own row in its own way.
 */
#include "online/leaderboard_entry.h"

#include "core/number_text.h"
#include "online/facebook_and_playfab_manager.h"

namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

}  // namespace

// Characters, not bytes, are counted; angle brackets would read as colour markup.
std::string ShortName(std::string_view name, std::size_t longest) {
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // The cut falls on a character's first byte, so no character is split. Dropped characters
    // count too: "<b>Ann" with a limit of 4 gives "bA..".
    if (!IsContinuation(name[i]) && ++characters > longest) {
      while (!shown.empty() && shown.back() == ' ') shown.pop_back();
      return shown + "..";
    }
    if (name[i] != '<' && name[i] != '>' && static_cast<unsigned char>(name[i]) >= 0x20) {
      shown += name[i];
    }
  }
  return shown;
}

void BoardEntry::SetUserPosition(int position) {
  SetText(userPositionText, std::to_string(position));
  // Other positions leave the box colour and the cups as they were.
  if (position < 1 || position > 3) return;
  SetUserPositionBoxColor(position == 1 ? golden : position == 2 ? silver : bronze);
  if (cupsNeedTheFirst_ && !cupONE) return;
  Show(cupONE);
  SetShown(cupTwo, position <= 2);
  SetShown(cupTree, position == 1);
}

void BoardEntry::SetUserName(std::string_view name) { SetText(userNameText, ShortName(name, 14)); }

void BoardEntry::SetUserPositionBoxColor(Color color) {
  if (userPositionBox) userPositionBox->color = color;
}

void LeaderboardEntry::SetUserScore(long long score) { SetText(userScoreText, ScoreText(score)); }

void LeaderboardEntry::ShowAsMine() { SetText(userSubScoreText, "YOU"); }

void LeaderboardEntryTwo::ShowValue(long long value) {
  SetUserScore(AmountText(static_cast<double>(value)));
}

// This row has no line under the name, so the player's own name is told by its colour.
void LeaderboardEntryTwo::ShowAsMine() {
  if (userNameText) userNameText->SetColor(golden);
}
