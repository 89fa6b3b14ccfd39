/*
 * Keeps each ad as a shared record that goes from idle through loading, loaded and showing to
 * done. Holders have a handle and the client lists the same records, so a load or a page goes on
 * when its holder is gone. Update drives it between frames: it counts loads down, closes ads whose
 * page has vanished, drops finished ones and then runs the queued events. Handlers are called only
 * from there, never from within Load, Show or Close. Show holds the sound and freezes the game;
 * Close and Attach undo both through Release.
 */
#include "host/ads/house_ads.h"

#include <algorithm>

#include "engine/game.h"
#include "host/ads/house_ad_view.h"
#include "platform/audio_output.h"
#include "platform/ranges.h"

#ifdef __EMSCRIPTEN__
#include "host/web/page.h"
#endif

namespace {

// In a page the game's service needs no network, but an ad does.
bool NetworkUp() {
#ifdef __EMSCRIPTEN__
  return page::Online();
#else
  return true;
#endif
}

constexpr std::string_view kNoNetwork = "No connection: the ad could not be loaded";
constexpr std::string_view kStorePage = "market://details?id=";
constexpr double kRewardAmount = 1;

}  // namespace

struct HouseAds::Ad {
  enum class State { Idle, Loading, Loaded, Showing, Done };

  std::string unit;
  bool rewarded = false;
  State state = State::Idle;
  float loadLeft = 0;
  int machine = AdSettings::kDefaultMachine;
  InterstitialEvents events;
  RewardedAd::EarnedReward earned;
  Ref<HouseAdView> view;
};

// What a holder has of an ad: both kinds are one record in the client.
class HouseAdHandle : public InterstitialAd, public RewardedAd {
 public:
  HouseAdHandle(HouseAds& client, std::shared_ptr<HouseAds::Ad> ad)
      : client_(client), ad_(std::move(ad)) {}

  void SetEvents(InterstitialEvents events) override { ad_->events = std::move(events); }
  void OnEarnedReward(EarnedReward handler) override { ad_->earned = std::move(handler); }
  void OnLoaded(std::function<void()> handler) override { ad_->events.loaded = std::move(handler); }
  void OnFailedToLoad(std::function<void(const std::string&)> handler) override {
    ad_->events.failedToLoad = std::move(handler);
  }
  void Load(const AdRequest&) override { client_.Load(ad_); }
  bool IsLoaded() const override { return ad_->state == HouseAds::Ad::State::Loaded; }
  void Show() override { client_.Show(ad_); }
  // The handlers go first: Close then copies empty ones, so a holder that destroys its showing ad
  // hears neither of a closing nor of a reward.
  void Destroy() override {
    ad_->events = {};
    ad_->earned = {};
    if (ad_->state == HouseAds::Ad::State::Showing) client_.Close(*ad_, false);
    ad_->state = HouseAds::Ad::State::Done;
  }

 private:
  HouseAds& client_;
  std::shared_ptr<HouseAds::Ad> ad_;
};

HouseAds::HouseAds(const Settings& settings, DeviceServices& device, EngineLog& log)
    : settings_(settings), device_(device), log_(log) {}

HouseAds::~HouseAds() = default;

void HouseAds::Attach(Game* game) {
  // Release acts on the current game, so it comes before game_ changes, and that game must still
  // exist if an ad is showing. Handles may outlive the list; Done makes their later Load and Show
  // do nothing.
  if (Showing()) Release();
  for (const auto& ad : ads_) ad->state = Ad::State::Done;
  ads_.clear();
  events_.clear();
  game_ = game;
}

void HouseAds::Update(float seconds) {
  for (const auto& ad : std::vector{ads_}) {
    if (ad->state == Ad::State::Showing && !ad->view) Close(*ad, false);  // its page was taken down
    // Three updates of 0.5 s end a load of 1.5 s: what is left goes 1, 0.5, 0. The network is
    // asked only then, and a failure leads back to Idle, from where the holder may load again.
    if (ad->state != Ad::State::Loading || (ad->loadLeft -= seconds) > 0) continue;
    if (device_.IsReachable() && NetworkUp()) {
      ad->state = Ad::State::Loaded;
      Raise([ad] {
        if (ad->events.loaded) ad->events.loaded();
      });
    } else {
      ad->state = Ad::State::Idle;
      Raise([ad] {
        if (ad->events.failedToLoad) ad->events.failedToLoad(std::string{kNoNetwork});
      });
    }
  }
  // One that is done goes, and so does one that its holder dropped unless it is still loading or
  // showing.
  std::erase_if(ads_, [](const auto& ad) {
    const bool idle = ad->state == Ad::State::Idle || ad->state == Ad::State::Loaded;
    // One reference left is the list's own. A queued event holds its ad as well, so an ad that has
    // just loaded outlasts this pass even if its holder is gone.
    const bool dropped = ad.use_count() == 1 && idle;
    return dropped || ad->state == Ad::State::Done;
  });
  // An event may lead to new ones, raised at the next update.
  for (auto due = std::exchange(events_, {}); !due.empty(); due.pop_front()) due.front()();
}

void HouseAds::Initialise(const std::string& identifier) {
  if (identifier != identifier_) log_.Info("Ads prepared for " + identifier);
  identifier_ = identifier;
}

std::shared_ptr<InterstitialAd> HouseAds::NewInterstitial(const std::string& unit) {
  return std::make_shared<HouseAdHandle>(*this, Make(unit, false));
}

std::shared_ptr<RewardedAd> HouseAds::NewRewarded(const std::string& unit) {
  return std::make_shared<HouseAdHandle>(*this, Make(unit, true));
}

bool HouseAds::Showing() const {
  return rng::any_of(ads_, [](const auto& ad) { return ad->state == Ad::State::Showing; });
}

std::shared_ptr<HouseAds::Ad> HouseAds::Make(const std::string& unit, bool rewarded) {
  auto ad = std::make_shared<Ad>();
  ad->unit = unit;
  ad->rewarded = rewarded;
  return ad;
}

void HouseAds::Load(const std::shared_ptr<Ad>& ad) {
  if (ad->state == Ad::State::Showing || ad->state == Ad::State::Done) return;
  ad->state = Ad::State::Loading;
  ad->loadLeft = kLoadSeconds;
  // The machine that prepared the client is where the player is: an ad shows another one.
  const auto here = rng::find_if(settings_.ads.machineIds,
                                 [&](const auto& entry) { return entry.second == identifier_; });
  const std::size_t count = promoted.size();
  // With machines 1, 2, 3 promoted and the player at 1, the first load passes over 1 and takes 2;
  // the next takes 3. Where each one is the player's own, the last tried stands, and an empty list
  // leaves the machine as it was.
  for (std::size_t tries = 0; tries < count; ++tries) {
    ad->machine = promoted[nextMachine_++ % count];
    if (here == settings_.ads.machineIds.end() || ad->machine != here->first) break;
  }
  // A repeated load must not list the ad twice, or each update would count its time down twice.
  if (rng::find(ads_, ad) == ads_.end()) ads_.push_back(ad);
}

void HouseAds::Show(const std::shared_ptr<Ad>& ad) {
  if (ad->state != Ad::State::Loaded || !game_ || Showing()) return;
  ad->state = Ad::State::Showing;
  game_->platform().audio.SetHeld(true);  // before the page's own tune begins
  // The hooks hold the record weakly, so the page does not keep its own ad alive.
  std::weak_ptr<Ad> weak = ad;
  ad->view = HouseAdView::Open(*game_, ad->machine, ad->rewarded, musicOn(),
                               {.closed =
                                    [this, weak](bool watched) {
                                      if (auto ad = weak.lock()) Close(*ad, watched);
                                    },
                                .visited =
                                    [this, weak] {
                                      const auto ad = weak.lock();
                                      device_.OpenUrl(std::string{kStorePage} + settings_.appId);
                                      if (ad)
                                        Raise([ad] {
                                          if (ad->events.leavingApplication) {
                                            ad->events.leavingApplication();
                                          }
                                        });
                                    }});
  game_->FreezeAllBut(ad->view);
  Raise([ad] {
    if (ad->events.opening) ad->events.opening();
  });
}

// `watched`: the ad played to its end, which earns a video's reward.
void HouseAds::Close(Ad& ad, bool watched) {
  if (ad.state != Ad::State::Showing) return;
  // Done is set before the page is destroyed, so a call that comes back here ends at the check
  // above.
  ad.state = Ad::State::Done;
  if (ad.view) ad.view->object().Destroy();
  Release();
  // Copies, since the record may be gone or its handlers cleared by the next update. A video
  // watched to its end raises the reward first, then the closing; one closed early raises only the
  // closing.
  InterstitialEvents events = ad.events;
  RewardedAd::EarnedReward earned = watched && ad.rewarded ? ad.earned : nullptr;
  Raise([events, earned] {
    if (earned) earned("coins", kRewardAmount);
    if (events.closed) events.closed();
  });
}

// The game beneath an ad stood still, and its sounds waited where they were: both go on.
void HouseAds::Release() {
  if (!game_) return;
  game_->FreezeAllBut(nullptr);
  game_->platform().audio.SetHeld(false);
}

void HouseAds::Raise(std::function<void()> event) { events_.push_back(std::move(event)); }
