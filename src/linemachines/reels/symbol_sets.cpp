/*
 * Dresses the reel machine in one row of a constant table, chosen by the machine id in the store.
 * OrvikZevor::ApplySymbolSet reads the id, has Find turn it into a row, switches the backgrounds
 * by the row's shades and then hands the row's picture names over twice: in table order to
 * AllSprites, and by way of kEntries to iconInfo. ApplyPictures does the second part and lets
 * WinFrames derive the names of the lit frames. A new picture therefore also needs one with the
 * ending -blur and, if it pays on lines, those from -win1 to -win4.
 */
#include "linemachines/reels/symbol_sets.h"

#include "core/keys.h"
#include "engine/engine.h"
#include "linemachines/reels/orvik_zevor.h"

namespace symbol_sets {
namespace {

// The lit steps that each frame shows, there and back.
constexpr std::array<int, 7> kWinSteps{1, 2, 3, 4, 3, 2, 1};
// Entries 0 and 2 are the scatter and the bonus symbol, which pay on no line.
constexpr std::size_t kFirstLinePaying = 3;

// Each row: the white, black and bubble backgrounds, and the pictures of iconInfo entries 0, 2, 3,
// 4, 5, 6, 7 and 8. Set 15 shows the pictures of set 13 on another background; set 16 those of
// set 4 with the scatter of set 17.
// clang-format off
constexpr std::array<SymbolSet, kCount> kSets{{
    {{Shade::On, Shade::Off, Shade::Off}, {"line_sets/0/sparkles", "line_sets/0/treasure-chest", "line_sets/0/crown", "line_sets/0/gem-stone", "line_sets/0/trophy", "line_sets/0/money-bag", "line_sets/0/1st-place-medal", "line_sets/0/glowing-star"}},
    {{Shade::On, Shade::Off, Shade::Off}, {"line_sets/1/glowing-star", "line_sets/1/slot-machine", "line_sets/1/cherries", "line_sets/1/lemon", "line_sets/1/grapes", "line_sets/1/watermelon", "line_sets/1/bell", "line_sets/1/strawberry"}},
    {{Shade::On, Shade::Off, Shade::Off}, {"line_sets/2/spiral-shell", "line_sets/2/treasure-chest", "line_sets/2/dolphin", "line_sets/2/tropical-fish", "line_sets/2/octopus", "line_sets/2/crab", "line_sets/2/shark", "line_sets/2/spouting-whale"}},
    {{Shade::Off, Shade::On, Shade::Off}, {"line_sets/3/sun", "line_sets/3/direct-hit", "line_sets/3/lion", "line_sets/3/tiger-face", "line_sets/3/monkey-face", "line_sets/3/elephant", "line_sets/3/giraffe", "line_sets/3/zebra"}},
    {{Shade::Off, Shade::On, Shade::On}, {"line_sets/4/crescent-moon", "line_sets/4/shortcake", "line_sets/4/cloud", "line_sets/4/rainbow", "line_sets/4/lollipop", "line_sets/4/candy", "line_sets/4/custard", "line_sets/4/dango"}},
    {{Shade::On, Shade::Off, Shade::Off}, {"line_sets/5/rainbow", "line_sets/5/birthday-cake", "line_sets/5/candy", "line_sets/5/lollipop", "line_sets/5/doughnut", "line_sets/5/cupcake", "line_sets/5/ice-cream", "line_sets/5/strawberry"}},
    {{Shade::On, Shade::Off, Shade::Off}, {"line_sets/6/crystal-ball", "line_sets/6/mage", "line_sets/6/magic-wand", "line_sets/6/mushroom", "line_sets/6/fire", "line_sets/6/dragon-face", "line_sets/6/scroll", "line_sets/6/gem-stone"}},
    {{Shade::Off, Shade::On, Shade::On}, {"line_sets/7/pirate-flag", "line_sets/7/treasure-chest", "line_sets/7/ship", "line_sets/7/parrot", "line_sets/7/anchor", "line_sets/7/crossed-swords", "line_sets/7/old-key", "line_sets/7/money-bag"}},
    {{Shade::On, Shade::Off, Shade::Off}, {"line_sets/8/red-envelope", "line_sets/8/red-paper-lantern", "line_sets/8/dragon-face", "line_sets/8/cherry-blossom", "line_sets/8/lotus", "line_sets/8/dumpling", "line_sets/8/bento-box", "line_sets/8/sushi"}},
    {{Shade::Off, Shade::On, Shade::Off}, {"line_sets/9/sunflower", "line_sets/9/egg", "line_sets/9/hatching-chick", "line_sets/9/rabbit-face", "line_sets/9/frog", "line_sets/9/honeybee", "line_sets/9/butterfly", "line_sets/9/tulip"}},
    {{Shade::On, Shade::Off, Shade::Off}, {"line_sets/10/snowflake", "line_sets/10/snowman", "line_sets/10/penguin", "line_sets/10/polar-bear", "line_sets/10/evergreen-tree", "line_sets/10/mammoth", "line_sets/10/bear", "line_sets/10/red-apple"}},
    {{Shade::Off, Shade::On, Shade::On}, {"line_sets/11/sunflower", "line_sets/11/honey-pot", "line_sets/11/honeybee", "line_sets/11/lady-beetle", "line_sets/11/butterfly", "line_sets/11/hibiscus", "line_sets/11/rose", "line_sets/11/tulip"}},
    {{Shade::Off, Shade::On, Shade::Off}, {"line_sets/12/red-envelope", "line_sets/12/teacup-without-handle", "line_sets/12/panda", "line_sets/12/monkey-face", "line_sets/12/leafy-green", "line_sets/12/lotus", "line_sets/12/dumpling", "line_sets/12/cherry-blossom"}},
    {{Shade::Off, Shade::On, Shade::On}, {"line_sets/13/sun", "line_sets/13/paw-prints", "line_sets/13/fox", "line_sets/13/wolf", "line_sets/13/owl", "line_sets/13/eagle", "line_sets/13/hedgehog", "line_sets/13/deer"}},
    {{Shade::On, Shade::Off, Shade::Off}, {"line_sets/14/spiral-shell", "line_sets/14/treasure-chest", "line_sets/14/octopus", "line_sets/14/tropical-fish", "line_sets/14/blowfish", "line_sets/14/crab", "line_sets/14/squid", "line_sets/14/lobster"}},
    {{Shade::Off, Shade::On, Shade::Off}, {"line_sets/13/sun", "line_sets/13/paw-prints", "line_sets/13/fox", "line_sets/13/wolf", "line_sets/13/owl", "line_sets/13/eagle", "line_sets/13/hedgehog", "line_sets/13/deer"}},
    {{Shade::Off, Shade::On, Shade::On}, {"line_sets/17/crescent-moon", "line_sets/4/shortcake", "line_sets/4/cloud", "line_sets/4/rainbow", "line_sets/4/lollipop", "line_sets/4/candy", "line_sets/4/custard", "line_sets/4/dango"}},
    {{Shade::On, Shade::Off, Shade::Off}, {"line_sets/17/crescent-moon", "line_sets/17/jack-o-lantern", "line_sets/17/ghost", "line_sets/17/bat", "line_sets/17/spider", "line_sets/17/skull", "line_sets/17/candle", "line_sets/17/owl"}},
    {{Shade::Off, Shade::On, Shade::Unchanged}, {"line_sets/18/rainbow", "line_sets/18/crystal-ball", "line_sets/18/unicorn", "line_sets/18/shooting-star", "line_sets/18/cloud", "line_sets/18/glowing-star", "line_sets/18/gem-stone", "line_sets/18/crown"}},}};
// clang-format on

}  // namespace

// The id comes from the store, so it is checked before it indexes the table: 0 to 18 give a row,
// -1 or 19 give null. The row is a constant of static storage, so callers may keep the pointer and
// must not free it.
const SymbolSet* Find(int id) { return id >= 0 && id < kCount ? &kSets[id] : nullptr; }

// Gives eight frames, the plain picture and then the seven steps. For "line_sets/0/crown" these
// are the crown itself, then crown-win1, -win2, -win3, -win4, -win3, -win2 and -win1. At
// kWinFrameSeconds each, one pass takes 0.8 s.
std::vector<const Sprite*> WinFrames(Game& game, std::string_view picture) {
  std::vector<const Sprite*> frames{game.sprite(picture)};
  for (const int step : kWinSteps) {
    // The view is copied into a string because a string_view has no room of its own to append the
    // ending to.
    frames.push_back(game.sprite(std::string(picture) + "-win" + std::to_string(step)));
  }
  return frames;
}

// Two indexes run here: i counts the set's pictures, kEntries[i] the icons. They part after the
// first picture, as picture 1 goes to entry 2 and picture 7 to entry 8. Names, types, frequencies
// and pays are left alone, so a set changes the look and not the odds.
void ApplyPictures(Game& game, const SymbolSet& set, std::vector<IconInfo>& icons) {
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    // A machine with fewer icons takes what fits: with eight icons, entry 8 is passed over and the
    // other seven are still filled.
    if (kEntries[i] >= icons.size()) continue;
    IconInfo& icon = icons[kEntries[i]];
    icon.sprite = game.sprite(set.pictures[i]);
    icon.blurred = game.sprite(std::string(set.pictures[i]) + "-blur");
    // Cleared for the scatter and the bonus symbol too, which get no new frames below; otherwise
    // they would keep frames of the picture they had before.
    icon.spriteAnimation.clear();
    // Entries 3 to 8 pass this test, which are pictures 2 to 7 of the set.
    if (kEntries[i] >= kFirstLinePaying) icon.spriteAnimation = WinFrames(game, set.pictures[i]);
    // A larger value slows the animation down, since it is a duration: 0.1 shows ten frames a
    // second.
    icon.animatedFramesPerSecond = kWinFrameSeconds;
  }
}

}  // namespace symbol_sets

// ActiveCrntMachnID takes the stored id even when no set belongs to it. In that case the return
// comes before any change, and the machine keeps its backgrounds and pictures as they are.
void OrvikZevor::ApplySymbolSet() {
  ActiveCrntMachnID = store().Get(keys::kActiveLiveMachneID);
  const symbol_sets::SymbolSet* set = symbol_sets::Find(ActiveCrntMachnID);
  if (!set) return;
  // The index is shared with shades, so the backgrounds must stand in the order white, black,
  // bubble, and there may be no more than three.
  for (std::size_t i = 0; i < backgrounds.size(); ++i) {
    // Unchanged is not the same as Off: set 18 leaves the bubble background shown or hidden,
    // whichever it was.
    if (set->shades[i] != symbol_sets::Shade::Unchanged) {
      SetShown(backgrounds[i], set->shades[i] == symbol_sets::Shade::On);
    }
  }
  // No kEntries here: AllSprites[1] gets the picture that goes to iconInfo[2], the treasure chest
  // in set 0. AllSprites may hold at most eight sprites, the number of pictures in a set.
  for (std::size_t i = 0; i < AllSprites.size(); ++i)
    AllSprites[i] = game().sprite(set->pictures[i]);
  symbol_sets::ApplyPictures(game(), *set, iconInfo);
}
