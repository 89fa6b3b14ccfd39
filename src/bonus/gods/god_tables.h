#pragma once

#include <array>
#include <string_view>

// The numbers of the pick-a-god bonus.
namespace god_rules {

inline constexpr int kBoxes = 8;
inline constexpr int kGods = 4;  // a god is drawn from 1 to kGods
inline constexpr int kEndOutcome = 9;
inline constexpr int kGamesPerRun = 12;
inline constexpr int kLastVisit = 5;  // no box gives a god on the fifth visit

// What a box yields, with its name, its line and its icon.
struct Outcome {
  int id;
  std::string_view name, description, icon;
};
// clang-format off
inline constexpr std::array kOutcomes{
    Outcome{1, " ZEUS  FREE  GAMES", "ZEUS  INCREASES THE  WIN MULTIPILER   EVERY   4  SPINS!", "bonus/gods/zeusIco"},
    Outcome{2, " POSEIDON  FREE  GAMES", "POSEIDON   ADDS   UP  TO   6   WILD   SYMBOLS   IN   EVERY   4   SPINS!", "bonus/gods/posidenIco"},
    Outcome{3, " ATHENA  FREE  GAMES", "ATHENA   AWARDS   UP   TO   10   WIN   MULTIPILER   IN   EVERY   4   SPINS!", "bonus/gods/athenaIco"},
    Outcome{4, " HADES  FREE  GAMES ", "HADES  INCREASES  THE   WIN  MULTIPILER  IN  EVERY   4  SPINS  &  ADDS  UP  TO   3   WILD   SYMBOLS", "bonus/gods/hasesIco"},
    Outcome{kEndOutcome, "END OF BONUS GAME", "JOKER HAS UNLEASHED HIS VORTEX!", "bonus/gods/LoseIco"},
};
// clang-format on

// The outcome of that id; the end for any id that is no god.
const Outcome& OutcomeOf(int id);

// Whether box 1 to 8 gives a god on visit 1 to 5 of the pick screen.
bool GivesGod(int box, int visit);

// The count-up step of the final panel for a total.
double FinalCountStep(double total);
// The values the final panel shows on its way to the total, one per frame.
double NextFinalCount(double shown, double total);

// Free games left after this one at which the next press opens a new stage.
inline bool StageDueAt(int gamesLeft) { return gamesLeft == 8 || gamesLeft == 4 || gamesLeft == 1; }

// The god whose show and title a run uses: 5 plays as 4.
inline int GodKind(int god) { return god == 5 ? 4 : god; }

}  // namespace god_rules
