#pragma once

#include "core/player/user_data.h"
#include "engine/widgets/immediate.h"

// An entry of the list: a machine's picture, its scene and the level that opens it.
struct LevelInfo {
  const Sprite* Icon = nullptr;
  std::string sceneName;
  int levelToUnlock = 0;
  bool Locked = false;
};

// The list of the named machines, drawn anew every frame, five to a page, each locked until the
// player's level reaches its own; and a collect button that pays every few hours. Boxes are in
// canvas units from the top left corner of the screen.
class Lobby : public ImmediateGui {
 public:
  static constexpr std::string_view kPlaceholder = "ComingSoon Logo";

  std::vector<LevelInfo> slotData;
  Vec2 buttonSize{170, 170};
  const Sprite* lockTexture = nullptr;
  Vec2 lockSize{64, 64};
  Vec2 lockOffset{100, 8};
  float collectionAmount = 2'500;
  int hoursBetweenCollection = 2;
  float top = 1'300;  // where the row begins, from the top of the screen
  // The page buttons stand in a line of their own under the row, at its two ends, with the page
  // between them.
  Vec2 pageButtonSize{200, 130};
  float pageButtonsGap = 30;  // between the row and the page buttons
  GuiRect collectBox{40, 1'600, 300, 140};
  std::string emptyPageText;  // across a page of the row that holds no machine
  // Raised once a collect has paid, for what shows the balance in the scene to take it up.
  Event<> collected;
  Ref<UserData> userData;
  float pageNumber = 0;
  std::int64_t lastCollection = 0;  // seconds since the zero date

  // "0 1 : 59 : 59" for a two-hour interval just begun.
  static std::string Countdown(double elapsedSeconds);

 protected:
  void OnStart() override;
  void OnGui(Gui& gui) override;

 private:
  StepSequence FindPlayer();
  void CollectButton(Gui& gui);
  void MachineRow(Gui& gui);
  void PageButtons(Gui& gui);
  bool PageIsEmpty() const;
  float RowWidth() const;
  float RowLeft(const Gui& gui) const;
  double Now() const;
};
