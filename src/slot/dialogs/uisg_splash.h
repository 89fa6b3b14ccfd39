#pragma once

#include <array>

#include "engine/scene/operation.h"
#include "engine/widgets/text.h"
#include "slot/dialogs/kit_dialog.h"

namespace QX {

// Announces five of a kind, free spins won or the total of a series, and closes by itself.
class UISGSplash : public OnePerScene<UISGSplash> {
 public:
  enum Effect { kFiveBanner, kFiveSparks, kFreeSpinsWon, kSeriesTotal, kSeriesCoins };
  static constexpr float fLife = 1.6f;  // seconds

  Ref<Text> Info, Info2, Wintxt;
  std::array<Ref<Object>, 11> passingFiveOfkindanims;  // by Effect; the rest are a theme's own
  Event<int> SplashHideCallback;                       // with Type, once it has closed
  int Type = -1;                                       // a SplashType

  static void Show(Game& game, int type);
  void Hide();
  // Whether the scene's splash is open and shows one of its effects, which take the whole screen.
  static bool Covers(Game& game);

 protected:
  void OnFrame() override;

 private:
  void Dress();
  void Announce(std::string_view info, std::string_view win, std::initializer_list<Effect> effects);

  float fAge = 0;
};

}  // namespace QX
