/*
 * Requests one interstitial at a time and routes its events back to the component that asked. A
 * failed load leads through Failed to Retry, at once or after a pause, and Retry requests again
 * until a load succeeds. ShowAd fetches no successor: the next ad needs a new Request.
 */
#include "ads/interstitial_holder.h"

#include <algorithm>
#include <array>

#include "core/ledger.h"
#include "engine/game.h"

namespace ads {

float RetryPause(int failures) {
  // Indexed by failures - 1, the last entry holding for all further ones: 1 gives 0 s, 3 gives 4
  // s, 7 and more give 60 s.
  constexpr std::array kPauses{0.f, 2.f, 4.f, 8.f, 16.f, 32.f, 60.f};  // seconds
  return kPauses[std::clamp<std::size_t>(failures - 1, 0, kPauses.size() - 1)];
}

}  // namespace ads

void InterstitialHolder::Initialise(const std::string& identifier) {
  if (AdsClient* client = platform().ads) client->Initialise(identifier);
}

void InterstitialHolder::Request() {
  AdsClient* client = platform().ads;
  if (!client) return;
  interstitial = client->NewInterstitial(adUnitId);
  spent_ = false;
  // Events come between frames; one of an ad that has since been replaced is only logged.
  const InterstitialAd* ad = interstitial.get();
  // `ad` is only compared, never dereferenced, as it may be gone by the time an event arrives.
  const auto handler = [self = Ref<InterstitialHolder>{this}, ad](auto action) {
    return [self, ad, action](auto... values) {
      if (!self) return;
      RunGuarded(*self, [&] {
        const bool current = self->interstitial.get() == ad;
        action(*self, current, values...);
      });
    };
  };
  interstitial->SetEvents({
      .loaded = handler([](InterstitialHolder& self, bool current) {
        self.Note(ads::kLoadedText);
        if (current) self.Loaded();
      }),
      .failedToLoad =
          handler([](InterstitialHolder& self, bool current, const std::string& message) {
            self.Note(std::string{ads::kFailedText} + message);
            // A late failure of a replaced ad must not count, or its retry would throw away the
            // newer request.
            if (current) self.Failed(message);
          }),
      .opening = handler([](InterstitialHolder& self, bool) { self.Note(ads::kOpenedText); }),
      .closed = handler([](InterstitialHolder& self, bool) {
        self.Note(ads::kClosedText);
        self.game().Shared<Ledger>().Finished(Played::Interstitial);
      }),
      .leavingApplication =
          handler([](InterstitialHolder& self, bool) { self.Note(ads::kLeavingText); }),
  });
  interstitial->Load({});
}

void InterstitialHolder::ShowAd() {
  if (!IsLoaded()) return;
  interstitial->Show();
  spent_ = true;
}

void InterstitialHolder::OnDestroy() {
  if (interstitial) interstitial->Destroy();
}

void InterstitialHolder::Loaded() {
  failures_ = 0;
  // Another request may have loaded while a retry was still pending; that retry would replace the
  // loaded ad.
  Stop(&InterstitialHolder::RetryLater);
}

void InterstitialHolder::Failed(const std::string&) {
  if (!handling_.retries) return;
  const float pause = ads::RetryPause(++failures_);
  if (pause <= 0) return Retry();
  Restart(&InterstitialHolder::RetryLater, pause);
}

void InterstitialHolder::Note(std::string_view text) {
  if (handling_.logs) log().Info(text);
}

StepSequence InterstitialHolder::RetryLater(float seconds) {
  co_await Seconds{seconds};
  Retry();
}
