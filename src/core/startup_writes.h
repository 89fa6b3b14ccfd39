#pragma once

class Game;
class PreferenceStore;

// The fixed values that the road from launch to a machine writes into the store.
namespace startup {

inline constexpr int kAppVersion = 112;
inline constexpr double kStartingCoins = 1'000;
inline constexpr double kTimeBonusPeriod = 1'900;  // seconds

// The first thing of every launch: nothing is counting on screen yet, so a count that a kill or a
// crash cut short ends at the stored balance.
void ShowStoredBalance(Game& game);
// The preloader: what every launch resets, the first-run values, and what a bonus cut off by a
// kill or a close had won.
void Launch(Game& game);
// The first-run values for a scene that starts before any preloader has; false when they are
// already there.
bool FirstRunWithoutPreloader(Game& game);
void Login(PreferenceStore& store);
// What consent, the preloader and a guest's login would have written.
void SkipRoad(Game& game);
// At the first visit of the lobby; does nothing at later ones.
void LobbyFirstRun(Game& game);
void Lobby(PreferenceStore& store);
void KitMachineEntry(PreferenceStore& store, int machineId, int recentlyPlayedMarker);
void RewardStart(PreferenceStore& store);

}  // namespace startup
