#include "online/leaderboard_entry.h"

#include <array>

#include "online/facebook_and_playfab_manager.h"

namespace {

constexpr std::array<std::string_view, 16> kAvatarMotifs{
    "fox",     "cat-face", "dog-face",    "panda", "lion",  "tiger-face",  "frog",    "owl",
    "penguin", "unicorn",  "monkey-face", "bear",  "koala", "rabbit-face", "hamster", "octopus"};
constexpr std::array kAvatarColors{Rgb(0x8a3ce0), Rgb(0x2583ea), Rgb(0x14a5a0), Rgb(0xf58f14),
                                   Rgb(0xdc2440), Rgb(0x3cb824), Rgb(0xd04cb0)};

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

}  // namespace

std::string AvatarSprite(int picture) {
  const auto index = static_cast<std::size_t>(picture) % kAvatarMotifs.size();
  return "online/" + std::string{kAvatarMotifs[index]};
}

Color AvatarColor(int picture) {
  const auto index = static_cast<std::size_t>(picture / 16) % kAvatarColors.size();
  return kAvatarColors[index];
}

// Characters, not bytes, are counted; angle brackets would read as colour markup.
std::string ShortName(std::string_view name, std::size_t longest) {
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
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

void LeaderboardEntry::SetUserPictureSprite(int picture) {
  if (!userPictureImage) return;
  userPictureImage->SetSprite(AvatarSprite(picture));
  if (const Ref<Image> ground = userPictureImage->object().parent()->Get<Image>()) {
    ground->color = AvatarColor(picture);
  }
}

void LeaderboardEntry::SetUserPosition(int position) {
  SetText(userPositionText, std::to_string(position));
  if (position < 1 || position > 3) return;
  SetUserPositionBoxColor(position == 1 ? golden : position == 2 ? silver : bronze);
  if (!cupONE) return;
  Show(cupONE);
  SetShown(cupTwo, position <= 2);
  SetShown(cupTree, position == 1);
}

void LeaderboardEntry::SetUserName(std::string_view name) {
  SetText(userNameText, ShortName(name, 14));
}

void LeaderboardEntry::SetUserScore(long long score) { SetText(userScoreText, ScoreText(score)); }

void LeaderboardEntry::SetUserPositionBoxColor(Color color) {
  if (userPositionBox) userPositionBox->color = color;
}
