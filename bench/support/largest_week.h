#pragma once
// The largest week laid into the main window's grid for the benchmarks: 17 games and one column per player, each
// player picking every game with the points of its number.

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

// The window and grid set up, games "Visitor n" at "Home n", players `first` to `first` + players - 1 in the columns
// from 3 on; the p-th of them picks the visitor of a game whose number added to p is even, else its home team.
void LayLargestWeek(FrmVandreth& w, int players = LargestPlayerCount, int first = 0);

// One WeekTotals row per player of the largest week, each current and with a year to date of his own.
void StoreLargestWeekPlayers(vb::dao::Database& db, int players = LargestPlayerCount);

// The team player p picks in a game, as LayLargestWeek lays it: VisitorColumn or HomeColumn.
int PickedSide(int player, int game);

}  // namespace vd::bench
