#pragma once

#include "slot/reels/symbol.h"

class PreferenceStore;

// What a freshly drawn grid tells the rest of the scene, through the store.
namespace QX {

// Whether the reels before this one leave a trigger one symbol short.
bool MayCompleteTrigger(std::span<const Symbol> symbols, const Deck& deck, int reel);
// The reels that hold bonus symbols, their counts, and the gates that they open.
void SignalBonusSymbols(PreferenceStore& store, std::span<const Symbol> symbols, const Deck& deck);
// Takes back what held only while the reels were stopping.
void ClearReelSignals(PreferenceStore& store);

}  // namespace QX
