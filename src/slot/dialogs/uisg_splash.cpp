/*
 * Shows a timed banner for a win or a free-spin series, chosen by its type. Show resets the clock
 * and Dress sets the texts and effects; OnFrame counts the time and closes the splash through
 * Hide, which then reports the type through its callback.
 */
#include "slot/dialogs/uisg_splash.h"

#include <fmt/format.h>

#include "core/keys.h"
#include "core/kit/qx_audio_manager.h"
#include "core/number_text.h"
#include "platform/ranges.h"
#include "slot/reels/slot_game.h"

namespace QX {
namespace {

std::string White(std::string_view text) { return fmt::format("<color=white>{}</color>", text); }

}  // namespace

void UISGSplash::Show(Game& game, int type) {
  UISGSplash& splash = Open(game);
  splash.Type = type;
  splash.fAge = 0;
  // The animal bonus has its own show: the splash only keeps time, and only a big win clears the
  // texts.
  const bool animal = game.store().IsSet(keys::kAnimalBonusGate);
  if (animal) ::Hide(splash.passingFiveOfkindanims);
  if (!animal || type == static_cast<int>(SplashType::BigWin)) splash.Dress();
}

void UISGSplash::Dress() {
  const GameResult& result = game().Instance<SlotGame>()->gameResult;
  switch (static_cast<SplashType>(Type)) {
    case SplashType::FiveInRow:
      return Announce(White(""), "", {kFiveBanner, kFiveSparks});
    case SplashType::BigWin:
      return Announce(White(""), "", {});
    case SplashType::FreeSpin:
      return Announce(White(std::to_string(result.NewFreeSpinCount)), "", {kFreeSpinsWon});
    case SplashType::FreeSpinEnd: {
      const std::string total = PlainText(result.FreeSpinTotalWins);
      QXAudioManager::SoundPlay(game(), Clip::Finale);
      // The info text stays as it is, and a total of "0" is shown as a blank.
      return Announce(Info->text(), White(total == "0" ? " " : total),
                      {kSeriesTotal, kSeriesCoins});
    }
    default:
      return;
  }
}

void UISGSplash::Announce(std::string_view info, std::string_view win,
                          std::initializer_list<Effect> effects) {
  SetText(Info, info);
  SetText(Info2, "");
  SetText(Wintxt, win);
  ::Hide(std::span{passingFiveOfkindanims}.first<kSeriesCoins + 1>());
  // The effects up to the series coins have just been hidden, so none of those is left over from
  // the last splash.
  for (const Effect effect : effects) ::Show(passingFiveOfkindanims.at(effect));
}

bool UISGSplash::Covers(Game& game) {
  const Ref<UISGSplash> splash = game.Instance<UISGSplash>();
  // Being open is not enough: a splash covers the reels only while one of its effects is shown.
  return IsOpen(game) && rng::any_of(splash->passingFiveOfkindanims, ::IsShown);
}

void UISGSplash::OnFrame() {
  fAge += frameTime();
  if (fAge > fLife) Hide();
}

void UISGSplash::Hide() {
  // Closed before the callback runs, or a splash opened from there would be hidden at once.
  KitDialog::Hide();
  SplashHideCallback.Raise(Type);
}

}  // namespace QX
