#pragma once
// The largest week laid into the main window's grid for the benchmarks: 17 games of teams named as a pool's are, one
// column per player, each player picking every game with his own order of the point values; and, when asked, every
// game decided as a finished week is.

#include <functional>
#include <string>

namespace vb::dao {
class Database;
}

namespace vd {
class FrmVandreth;
}

namespace vd::bench {

inline constexpr int LargestPlayerCount = 100;

// "Player <i>", the header of player i (from 0) and his field in the week's table.
std::string BenchPlayerName(int i);

// The visitor or home team of a game in a week: every week pairs the season's 34 teams afresh.
std::string BenchTeamName(int week, int game, bool home);
inline constexpr int BenchTeamCount = 34;
std::string BenchTeamOfSeason(int i);  // the season's i-th team, from 0

// The team player p picks in a game of a week: VisitorColumn or HomeColumn.
int PickedSide(int player, int game, int week = 1);
// The points player p gives a game: each of the first 272 players orders the values 1 to 17 his own way.
int PickedPoints(int player, int game);

// The window and grid set up and emptied, the games of `week`, players `first` to `first` + players - 1 in the columns from 3
// on, each picking every game as PickedSide and PickedPoints say.
void LayLargestWeek(FrmVandreth& w, int players = LargestPlayerCount, int first = 0, int week = 1);

// Every game of the laid week won by the team of `winnerSide(game)` with a score, and every player's week and
// year-to-date cells scored again, as the grid shows them once the winners are in.
void SetLargestWeekWinners(FrmVandreth& w, const std::function<int(int game)>& winnerSide,
                           int players = LargestPlayerCount, int week = 1);
// The tie breaker's final score and every player's guess.
void SetLargestWeekTieBreaker(FrmVandreth& w, int players = LargestPlayerCount, int week = 1);
// The side that wins a game of a finished week: the home team two games in three.
int DecidedSide(int game, int week);

// One WeekTotals row per player of the largest week, each current and with a year to date of his own.
void StoreLargestWeekPlayers(vb::dao::Database& db, int players = LargestPlayerCount);

}  // namespace vd::bench
