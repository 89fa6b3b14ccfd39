#pragma once

#include "core/player/user_data.h"

// The bonus of a named machine, given once, at the player's first visit. The machine names itself
// in "SelectedLevel" as its scene wakes, so that this bonus and the jackpot add-on count it. While
// its mark ("SlotMchn1" to "SlotMchn5") is 0 the panel offers the bonus; collecting sets the mark
// and shows the player state's passingBonusTimegate, which pays, in the same frame.
class LevelBonusOffer : public Component {
 public:
  int machine = 0;  // 1 to 5
  Ref<UserData> userData;
  Ref<Object> panel;
  Ref<Text> amountText;

  void Collect();

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  bool Owed() const;
};
