#pragma once

#include <memory>
#include <string>

#include "engine/scene/operation.h"
#include "platform/ads_client.h"

namespace ads {

// How long to wait before loading again after `failures` failed loads in a row: the first failure
// is answered at once, later ones after pauses that grow to a minute, so that a game without a
// network does not ask for an ad every frame.
float RetryPause(int failures);

// The log texts of an interstitial's events.
inline constexpr std::string_view kLoadedText = "HandleAdLoaded event received";
inline constexpr std::string_view kFailedText =
    "HandleFailedToReceiveAd event received with message: ";
inline constexpr std::string_view kOpenedText = "HandleAdOpened event received";
inline constexpr std::string_view kClosedText = "HandleAdClosed event received";
inline constexpr std::string_view kLeavingText = "HandleAdLeavingApplication event received";

}  // namespace ads

// What every interstitial controller shares: one ad at a time from its own unit, requested anew
// each time, and destroyed when the component ends. A game without an advertising client has no
// ads, and every request does nothing.
class InterstitialHolder : public Component {
 public:
  std::string adUnitId;
  std::shared_ptr<InterstitialAd> interstitial;

  bool IsLoaded() const { return interstitial && interstitial->IsLoaded(); }
  // The last ad has been shown, and none has been asked for since.
  bool spent() const { return spent_; }

 protected:
  struct Handling {
    bool logs = false;     // writes each event to the engine log
    bool retries = false;  // loads again after a failure, see ads::RetryPause
  };
  explicit InterstitialHolder(Handling handling) : handling_(handling) {}

  void Initialise(const std::string& identifier);
  // A new interstitial of `adUnitId` in place of the last, which is dropped, and its load.
  void Request();
  void ShowAd();
  // What a retry runs; a controller may prepare the client again first.
  virtual void Retry() { Request(); }

  void OnDestroy() override;

 private:
  void Loaded();
  void Failed(const std::string& message);
  void Note(std::string_view text);
  StepSequence RetryLater(float seconds);

  Handling handling_;
  int failures_ = 0;  // in a row
  bool spent_ = false;
};
