#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "online/image_utils.h"

// One row of a board: the player's picture, position, name and score, and one to three cups for
// the top three. The two kinds of row differ in how they write the score.
class BoardEntry : public Component {
 public:
  Ref<Image> userPictureImage;
  Ref<Image> userPositionBox;
  Ref<Text> userPositionText, userNameText, userScoreText;
  Ref<Object> cupONE, cupTwo, cupTree;
  Color golden = Rgb(0xf0b420), silver = Rgb(0xa8b4c8), bronze = Rgb(0xc07840);

  void SetUserPictureSprite(const PictureSprite& sprite) { ShowPicture(userPictureImage, sprite); }
  void SetUserPosition(int position);
  // Whatever the name holds, it is shown as plain text.
  void SetUserName(std::string_view name);
  void SetUserPositionBoxColor(Color color);

  // A board's value, written as this kind of row writes it.
  virtual void ShowValue(long long value) = 0;
  // Marks the row as the player's own.
  virtual void ShowAsMine() = 0;

 protected:
  // Whether the cups are left alone on a row made without the first.
  bool cupsNeedTheFirst_ = true;
};

// A row of the tournament board and of the all-time board's panel: the score abbreviated.
class LeaderboardEntry : public BoardEntry {
 public:
  Ref<Text> userSubScoreText;  // "YOU" on the player's own row

  void SetUserScore(long long score);

  void ShowValue(long long value) override { SetUserScore(value); }
  void ShowAsMine() override;
};

// A row of the all-time board screen, which writes every amount in full.
class LeaderboardEntryTwo : public BoardEntry {
 public:
  LeaderboardEntryTwo() { cupsNeedTheFirst_ = false; }

  void SetUserScore(const std::string& score) { SetText(userScoreText, score); }

  void ShowValue(long long value) override;
  void ShowAsMine() override;
};

// The leading part of a name, at most `longest` characters, as plain text for a label.
std::string ShortName(std::string_view name, std::size_t longest);
