#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

// One row of a board: the player's picture, position, name and score, and one to three cups for
// the top three.
class LeaderboardEntry : public Component {
 public:
  Ref<Image> userPictureImage;
  Ref<Image> userPositionBox;
  Ref<Text> userPositionText, userNameText, userScoreText;
  Ref<Text> userSubScoreText;  // "YOU" on the player's own row
  Ref<Object> cupONE, cupTwo, cupTree;
  Color golden = Rgb(0xf0b420), silver = Rgb(0xa8b4c8), bronze = Rgb(0xc07840);

  // The picture generated from `picture`.
  void SetUserPictureSprite(int picture);
  void SetUserPosition(int position);
  // Whatever the name holds, it is shown as plain text.
  void SetUserName(std::string_view name);
  void SetUserScore(long long score);
  void SetUserPositionBoxColor(Color color);
};

// The sprite and the colour of the picture generated from a number.
std::string AvatarSprite(int picture);
Color AvatarColor(int picture);
// The leading part of a name, at most `longest` characters, as plain text for a label.
std::string ShortName(std::string_view name, std::size_t longest);
