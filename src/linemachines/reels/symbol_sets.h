#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "linemachines/template_data.h"

// The pictures and backgrounds of the reel machine, by the stored machine id.
namespace symbol_sets {

inline constexpr int kCount = 19;
// The iconInfo entries that a set's pictures go to, in order; entry 1 keeps the scene's own.
inline constexpr std::array<std::size_t, 8> kEntries{0, 2, 3, 4, 5, 6, 7, 8};

enum class Shade { Off, On, Unchanged };
struct SymbolSet {
  std::array<Shade, 3> shades;  // white, black, bubble
  std::array<std::string_view, 8> pictures;
};

// None for an id that has no set.
const SymbolSet* Find(int id);

// Seconds that each frame of a winning symbol stays.
inline constexpr float kWinFrameSeconds = 0.1f;
// A winning symbol's frames: its own picture, then its lit steps up and down again.
std::vector<const Sprite*> WinFrames(Game& game, std::string_view picture);
// Gives the set's pictures to their iconInfo entries, with frames for those that pay on lines.
void ApplyPictures(Game& game, const SymbolSet& set, std::vector<IconInfo>& icons);

}  // namespace symbol_sets
