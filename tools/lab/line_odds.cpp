/*
 * Estimates by simulation what the two line machines pay back. Report keeps calling LineSpin::Play
 * until the paid spins are done and no free spin is owed, Play adds what happened to a shared
 * Tally, and ratios of the tally become one JSON object. Both machines go through the same code,
 * where `cascade` picks the symbol table, the wild rule and whether winning cells burst and
 * refill.
 */
#include "lab/line_odds.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "linemachines/cascade/cascade_rules.h"
#include "platform/random_source.h"
#include "scenes/lines/line_pieces.h"

namespace lab {
namespace {

using Json = nlohmann::ordered_json;
using Type = IconInfo::IconType;

// Bets grow with paid spins alone, while wins come from free spins too. `hits` counts spins that
// won, not winning lines.
struct Tally {
  double bets = 0, wins = 0;
  std::int64_t paidSpins = 0, freeSpins = 0, hits = 0, picks = 0, refills = 0;
};

// One spin at a bet of 1 a line, on every line: what it won and the free spins it gave.
class LineSpin {
 public:
  LineSpin(bool cascade, SeededRandom& random)
      : cascade_(cascade), random_(random), icons_(scenes::lines::SymbolTable(cascade)) {
    for (const LineNumbersInfo& shape : scenes::lines::LineTable())
      cells_.push_back(lines::CellsOf(shape));
  }

  int Play(Tally& tally) {
    std::array<lines::Column, lines::kReels> columns{};
    for (auto& column : columns) {
      for (int& id : column) id = Draw();
    }
    double won = 0;
    int scatters = 0;
    for (;;) {
      const lines::Faces faces = FacesOf(columns);
      // The highest count of any round, not the sum, since a scatter that stays through a refill
      // would count again: rounds with 2, 3 and 2 scatters give 3.
      scatters = std::max(scatters, lines::Count(faces, icons_, Type::Scatter));
      std::array<std::array<bool, lines::kRows>, lines::kReels> burst{};
      bool any = false;
      for (const auto& cells : cells_) {
        const auto result =
            lines::EvaluateLine(faces, icons_, cells, PayoutOrder::fromLeft, rule(), 1);
        if (!cascade_ && lines::CountOnLine(faces, icons_, cells, Type::Bonus) >= lines::kRows) {
          ++tally.picks;
        }
        if (!result.winner) continue;
        won += result.value;
        any = true;
        for (std::size_t reel = 0; reel < result.rows.size(); ++reel) {
          // Faces number the rows from the other end than columns do: with three rows, row 0 is
          // cell 2 of its column. A cell shared by two winning lines is marked once and bursts
          // once.
          burst[reel][lines::kRows - 1 - result.rows[reel]] = true;
        }
      }
      // Without cascade one round is the whole spin; with it, rounds go on until one wins nothing.
      if (!cascade_ || !any) break;
      ++tally.refills;
      for (int c = 0; c < lines::kReels; ++c) {
        // Columns change only after all lines are evaluated, so each line of a round sees the same
        // faces.
        columns[c] = lines::Refill(columns[c], burst[c], [this] { return Draw(); });
      }
    }
    tally.wins += won;
    tally.hits += won > 0;
    return lines::FreeSpinsFor(scatters);
  }

  std::size_t lineCount() const { return cells_.size(); }

 private:
  lines::WildRule rule() const {
    return cascade_ ? lines::WildRule::PassOverBonus : lines::WildRule::StopAtSpecial;
  }
  int Draw() { return lines::DrawSymbol(icons_, random_.Value()); }
  static lines::Faces FacesOf(const std::array<lines::Column, lines::kReels>& columns) {
    lines::Faces faces{};
    for (int c = 0; c < lines::kReels; ++c) {
      for (int row = 0; row < lines::kRows; ++row) {
        faces[lines::kRows * c + row] = columns[c][lines::kRows - 1 - row];
      }
    }
    return faces;
  }

  bool cascade_;
  SeededRandom& random_;
  std::vector<IconInfo> icons_;
  std::vector<std::array<int, lines::kReels>> cells_;
};

Json Report(bool cascade, std::int64_t spins, std::uint64_t seed) {
  SeededRandom random{seed};
  LineSpin spin(cascade, random);
  Tally tally;
  const auto start = std::chrono::steady_clock::now();
  std::int64_t owed = 0;
  // Free spins can award more of themselves: with 10 owed, one that gives 5 leaves 14. Stopping at
  // the last paid spin would lose the wins still owed.
  while (tally.paidSpins < spins || owed > 0) {
    if (owed > 0) {
      --owed;
      ++tally.freeSpins;
    } else {
      ++tally.paidSpins;
      tally.bets += static_cast<double>(spin.lineCount());
    }
    owed += spin.Play(tally);
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  const double played = static_cast<double>(tally.paidSpins + tally.freeSpins);
  Json report{{"machine", cascade ? "DropZevor" : "OrvikZevor"},
              {"lines", spin.lineCount()},
              {"return", tally.wins / tally.bets},
              {"hit_rate", static_cast<double>(tally.hits) / played},
              {"free_spins_per_paid_spin",
               static_cast<double>(tally.freeSpins) / static_cast<double>(tally.paidSpins)}};
  if (cascade) {
    report["refills_per_spin"] = static_cast<double>(tally.refills) / played;
  } else {
    report["pick_bonus_lines_per_spin"] = static_cast<double>(tally.picks) / played;
  }
  report["spins_per_second"] = std::llround(played / took.count());
  return report;
}

}  // namespace

void PrintLineOdds(std::int64_t spins, std::uint64_t seed, std::ostream& out) {
  // Each report seeds its own generator, so neither machine's odds depend on the other's draws.
  for (const bool cascade : {false, true}) out << Report(cascade, spins, seed).dump() << std::endl;
}

}  // namespace lab
