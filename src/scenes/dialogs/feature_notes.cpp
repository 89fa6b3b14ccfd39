/*
 * Turns a machine's description into notes for the player, each with a picture, a title and a
 * text. SymbolNotes goes through the machine's symbols and BonusNotes through its features; the
 * two About overloads supply the words, and the callers add the picture. Most numbers in the texts
 * are written out here, so a change to the rules of a game has to be repeated in its sentence.
 */
#include "scenes/dialogs/feature_notes.h"

#include <fmt/format.h>

#include "slot/machine/machine_file.h"

namespace scenes {
namespace {

using QX::SymbolType;

struct Words {
  std::string title, text;
};

// The switch has no default, so a compiler that warns of unhandled enumerators will point out a
// type added later. Such a type would otherwise fall through to the empty words.
Words About(const QX::Symbol& symbol, const MachineFile::Features& features) {
  switch (symbol.type) {
    case SymbolType::Wild:
      return {"WILD", "Stands in for any paying symbol. A line of wilds alone pays nothing."};
    case SymbolType::Wild2X:
      return {"WILD x2",
              "A wild that doubles the win of its line. Two or more make it four times."};
    case SymbolType::Wild3X:
      return {"WILD x3", "A wild that triples the win of its line."};
    case SymbolType::WildFC:
      return {"TALL WILD", "Turns its whole reel wild."};
    case SymbolType::Scatter:
      // The rewards are indexed by the number of symbols less one, so `reward` needs at least five
      // entries. With 10, 15 and 20 at indexes 2, 3 and 4, the text says that 3, 4 or 5 win 10, 15
      // or 20 free spins.
      return {"SCATTER",
              fmt::format("3, 4 or 5 anywhere win {}, {} or {} free spins. More can be won "
                          "while they run.",
                          symbol.reward[2], symbol.reward[3], symbol.reward[4])};
    case SymbolType::Bonus:
      // Only the chip bonus has a text of its own; any other kind is described as free games.
      return {"BONUS", features.classicBonus == ClassicBonusKind::Chips
                           ? "3 or more anywhere open the chip bonus: choose one of three games, "
                             "and every chip that lands adds to your prize."
                           : "3 or more anywhere win a run of free games that spin by themselves."};
    case SymbolType::BonusTwo:
      return {"x2", "Anywhere in a winning spin, it pays twice that win on top."};
    case SymbolType::BonusTree:
      return {"x3", "Anywhere in a winning spin, it pays three times that win on top."};
    case SymbolType::Normal:
      break;
  }
  return {};
}

// These texts are second halves: BonusNotes puts a sentence about how the games start in front of
// them, so each must read on from there.
Words About(MachineBonusKind kind) {
  switch (kind) {
    case MachineBonusKind::FastChips:
      return {"FAST CHIPS", "Chips lock on the reels, and their total is paid at the end."};
    case MachineBonusKind::Locked:
    case MachineBonusKind::LockedEmblem:
      return {"LOCKED SYMBOLS",
              "Symbols lock on the reels and pay wins again, 3 to 11 times over."};
    case MachineBonusKind::LockedTimesFive:
      return {"LOCKED SYMBOLS", "A win as a symbol locks is paid again, 5 times over."};
    case MachineBonusKind::RevealedCells:
      return {"REVEALED CELLS", "A win can uncover up to 13 cells, worth 300,000 each."};
    case MachineBonusKind::Shells:
      return {"SHELLS",
              "Find three shells, and locked symbols pay wins again, 3 to 11 times over."};
    case MachineBonusKind::Vault:
      return {"THE VAULT", "Each locked symbol puts 500,000 in the vault, which every win pays."};
    case MachineBonusKind::RandomMultiplier:
      return {"MYSTERY MULTIPLIER", "Every win is paid again, 3 to 9 times over."};
    case MachineBonusKind::RisingMultiplier:
      return {"RISING MULTIPLIER", "Every win is paid again at a multiplier that rises each game."};
    case MachineBonusKind::None:
      break;
  }
  return {};
}

}  // namespace

std::vector<FeatureNote> SymbolNotes(const MachineFile& machine) {
  std::vector<FeatureNote> notes;
  // The notes keep the order of the machine's symbols, and two special symbols of one type give
  // two notes. A machine with none gives an empty list.
  for (const QX::Symbol& symbol : machine.symbols) {
    if (symbol.type == SymbolType::Normal) continue;
    const Words words = About(symbol, machine.features);
    notes.push_back({symbol.picture, words.title, words.text});
  }
  return notes;
}

std::vector<FeatureNote> BonusNotes(const MachineFile& machine) {
  const MachineFile::Features& features = machine.features;
  std::vector<FeatureNote> notes;
  // Without this test a machine with no bonus of its own would get a note with an empty title.
  if (features.machineBonus != MachineBonusKind::None) {
    const Words words = About(features.machineBonus);
    // The space that closes the first sentence joins the two: "...with your bet refunded. Chips
    // lock on the reels...".
    notes.push_back({machine.Art("emblem"), words.title,
                     "Any spin may start a run of games with your bet refunded. " + words.text});
  }
  // The features are tested one by one and do not exclude each other, so a machine can show
  // several of these notes, in this fixed order.
  if (features.pickAGod) {
    notes.push_back({"dialogs/high-voltage", "PICK A GOD",
                     "Three thunder stones over the reels, or two and a fifth-reel boost, open "
                     "eight boxes. A god plays 12 free games with a multiplier for you."});
  }
  if (features.magicPicks) {
    notes.push_back(
        {"dialogs/magic-wand", "MAGIC PICKS",
         "Light three icons for 10 free spins with four picks each. Three equal jackpot "
         "picks in one spin win that jackpot."});
  }
  if (features.reveal) {
    notes.push_back({"dialogs/sparkles", "GEM REVEAL",
                     "A new level brings 11 free plays. Each row of three lit gems pays 3 times "
                     "your total bet."});
  }
  // Added without a condition, so the list is never empty: a machine with no other feature gets
  // this one note.
  notes.push_back({"dialogs/card-back", "DOUBLE UP",
                   "After a win, guess a card's colour for x2 or its suit for x4. A wrong guess "
                   "loses the win."});
  return notes;
}

}  // namespace scenes
