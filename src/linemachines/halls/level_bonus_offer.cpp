/*
 * Offers a one-time machine bonus: waking stores the machine as the selected level, starting opens
 * the panel while the bonus is owed, and collecting marks it taken.
 */
#include "linemachines/halls/level_bonus_offer.h"

#include "core/keys.h"
#include "core/number_text.h"
#include "engine/engine.h"

bool LevelBonusOffer::Owed() const {
  if (machine < 1 || machine > std::ssize(keys::kSlotMchn)) return false;
  return store().Get(keys::kSlotMchn[machine - 1]) == 0 && MachineLevelBonus(machine) > 0;
}

void LevelBonusOffer::OnWake() {
  if (machine >= 1) store().Set(keys::kSelectedLevel, static_cast<double>(machine));
}

void LevelBonusOffer::OnStart() {
  if (!Owed() || !userData || !userData->passingBonusTimegate) return;
  SetText(amountText, "+" + AmountText(MachineLevelBonus(machine)));
  Show(panel);
}

void LevelBonusOffer::Collect() {
  Hide(panel);
  if (!Owed() || !userData) return;
  // Marked before the gate shows, so a second press finds nothing owed.
  store().Set(keys::kSlotMchn[machine - 1], 1.0);
  Show(userData->passingBonusTimegate);
}
