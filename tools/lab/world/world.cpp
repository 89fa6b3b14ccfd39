/*
 * Runs a game frame by frame on a stepped clock, together with its store, network, sound, ads and
 * account. Launch builds a game and Step moves everything on in a fixed order; Close destroys the
 * game, while the store and the account carry over to the next Launch. Load and Enter reach a
 * scene by requesting it and stepping until it has started. Step needs a game, so it must not be
 * called between Close and Launch.
 */
#include "lab/world/world.h"

#include "core/keys.h"
#include "core/scene_loader.h"
#include "core/startup_writes.h"
#include "host/graphics/viewport.h"
#include "host/system/folders.h"
#include "lab/failure.h"
#include "scenes/shell/lobby_machines.h"

namespace lab {
namespace {

constexpr double kHour = 3600;
constexpr const char* kEmbeddedUrl = "http://lab.invalid";

}  // namespace

World::World(WorldOptions options)
    : options_(std::move(options)),
      log_(options_.log),
      random_(options_.seed),
      camera_(folders::Assets()),
      audio_(folders::Assets()),
      network_(options_.service.empty() ? Network::Embedded(clock_, options_.seed, options_.data)
                                        : Network::Internet()) {
  // Trailing slashes go, since SetNetwork appends "/ping" to this address.
  settings_.serviceUrl = options_.service.empty() ? kEmbeddedUrl : options_.service;
  while (settings_.serviceUrl.ends_with('/')) settings_.serviceUrl.pop_back();
  camera_.shotSize = options_.shotSize;
  if (!options_.data.empty()) save_.emplace(options_.data, store_, log_);
  // Must follow the opening of the save, so that a saved balance is the starting point and not an
  // unexplained gain.
  account_.Adjust(store_.Get(keys::kCoins));
  // The music switch is on until the kit's first run stores it.
  ads_.musicOn = [this] {
    return !store_.Has(keys::kMusicVolume) || store_.Get(keys::kMusicVolume) != 0;
  };
  SetNetwork(true);
  Launch(0);
}

World::~World() {
  if (game_) game_->Quitting();
  // The ads are declared before the game and so outlive it; they must not keep a pointer to it.
  ads_.Attach(nullptr);
}

void World::Step(float seconds) {
  ++frames_;
  seconds_ += seconds;
  clock_.Advance(seconds);
  audio_.Advance(seconds);
  // Due answers are filled in before the online clients and the game run, so both can see them in
  // this same frame.
  network_.Advance();
  online_->Update();
  ads_.Update(seconds);
  game_->Step(seconds);
  if (drawing_) camera_.Film(*game_);
  if (save_) {
    // Told first: the writer may have the commit on disk before this line returns.
    Committed();
    save_->Commit();
    for (std::string& notice : save_->TakeNotices()) game_->Notify(std::move(notice));
  }
  if (game_->scenes().current() != scene_) {
    scene_ = game_->scenes().current();
    visited_.insert(scene_);
    pastRoad_ |= scene_ == kLobby;
  }
  // Comes last, so that the commit and the visited scenes are up to date even when the frame ends
  // in a Failure.
  ThrowIfFaulty();
}

void World::ThrowIfFaulty() const {
  if (game_->faultCount() > 0) throw Failure(game_->firstFault());
}

void World::Load(const std::string& scene) {
  if (!game_->scenes().Has(scene)) throw Failure("there is no scene \"" + scene + "\"");
  SkipRoad();
  GoTo(scene);
}

void World::Enter(int machine) {
  const std::vector<KitMachine> machines = scenes::LobbyMachines(game_->scenes());
  const auto entry = std::ranges::find(machines, machine, &KitMachine::id);
  if (entry == machines.end()) throw Failure("there is no machine " + std::to_string(machine));
  SkipRoad();
  startup::LobbyFirstRun(*game_);
  startup::Lobby(store_);
  startup::KitMachineEntry(store_, machine, entry->marker);
  // All these writes come before GoTo, so the scene finds them when it starts. Its name is the
  // machine's number: machine 12 loads scene "12".
  store_.Set(keys::kEnteringGameNowGate, 0);
  GoTo(std::to_string(machine));
}

// Once a launch, so that what a script has set outlasts its next `load`.
void World::SkipRoad() {
  // The flag is already set if the game reached the lobby by itself; then nothing is skipped.
  if (!std::exchange(pastRoad_, true)) startup::SkipRoad(*game_);
}

void World::GoTo(const std::string& scene) {
  if (scene_ != kLobby) DestroyPlayerObjects(*game_);  // as the way back to the lobby does
  game_->scenes().Load(scene);
  Step();  // it comes at the end of this frame,
  Step();  // and has had a frame of its own after this one
}

// The order matters. Faults are checked and the ledger's counts kept while the game still exists,
// and the save is flushed only after it is gone, so that whatever its destruction writes to the
// store is saved too.
void World::Close() {
  game_->Quitting();
  ThrowIfFaulty();
  account_.Unfollow();
  ads_.Attach(nullptr);
  game_.reset();
  if (!save_) return;
  Committed();
  save_->Flush();
}

void World::Committed() const {
  if (options_.onCommit) options_.onCommit(store_);
}

void World::Launch(double hoursLater) {
  clock_.Advance(hoursLater * kHour);
  audio_.Reset();
  device_.quit = false;
  pastRoad_ = false;
  Platform platform{settings_, store_,   audio_,  clock_,           random_,
                    log_,      network_, device_, camera_.pictures, camera_.fonts};
  platform.physics = &physics_;
  platform.ads = &ads_;
  online_.emplace(platform);
  game_ = std::make_unique<Game>(platform, options_.catalog);
  game_->SetView(Viewport::Fit(options_.shotSize).view);
  ads_.promoted = scenes::LobbyMachineIds(game_->scenes());
  ads_.Attach(game_.get());
  account_.Follow(game_->Shared<Ledger>());
  game_->scenes().Load(options_.catalog.first);
  // A first frame in which no time passes; it also records the opening scene as visited.
  Step(0);
}

void World::Suspend(double hours) {
  game_->SetFocused(false);
  game_->SetPaused(true);
  // Only the clock moves: no frame is stepped, so voices, pending requests and the played time
  // stand still.
  clock_.Advance(hours * kHour);
  game_->SetPaused(false);
  game_->SetFocused(true);
}

void World::SetNetwork(bool on) {
  network_.on = on;
  // Asks the server directly, without the delay in frames. Any status but 0 counts as reachable,
  // even an error such as 404.
  device_.reachable = network_.Reaches(settings_.serviceUrl + "/ping");
}

void World::Write(const KeyName& key, PreferenceStore::Value value) {
  const double coins = store_.Get(keys::kCoins);
  store_.Write(key, std::move(value));
  // Only the difference is passed on: from 500 to 800 coins the account expects 300 more, and a
  // write to another key changes nothing. A mismatch that existed before stays visible.
  account_.Adjust(store_.Get(keys::kCoins) - coins);
}

void World::ClearRecords() {
  // The current scene is kept because Step adds a scene only when it changes.
  visited_ = {scene_};
  account_.ClearTotals();
}

}  // namespace lab
