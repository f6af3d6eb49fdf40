#pragma once
// The largest season for the benchmarks: 100 players who played all 17 saved weeks; the wired main window shows
// week 17. Its weeks hold what the benchmark asks: only the players' totals, also every game and pick with a Teams
// table, or every week played through as a season is (games, picks, winners and totals, saved by the program).

#include "bench/support/bench_season.h"

namespace vd::bench {

inline constexpr int SeasonPlayers = 100;
inline constexpr int SeasonWeeks = 17;
// The season's players are BenchPlayerName(FirstSeasonPlayer) on.
inline constexpr int FirstSeasonPlayer = 100;

enum class SeasonContent {
  // Each week's totals varied, its table without games.
  Totals,
  // And every week's games and every player's picks, written straight into the file, with a Teams table.
  Picks,
  // Every week laid into the grid and saved by the week store: weeks 1 to 16 finished (winners, tie breaker,
  // totals), week 17 before its games are played (games and picks, no winners), loaded as the user finds it.
  FullWeeks,
};

class LargestSeason {
public:
  explicit LargestSeason(SeasonContent content = SeasonContent::Totals, BenchHost kind = BenchHost::Qt);

  FrmVandreth& W() { return season_.W(); }
  int Pauses() const { return season_.Pauses(); }
  void UseHost() { season_.UseHost(); }
  // The program's cache of cell text widths emptied, as a user meets it after any other font's measuring.
  void ColdTextWidths() { season_.ColdTextWidths(); }

private:
  void PlayEveryWeek();

  BenchSeason season_;
};

// Shows week `week` in the week list as its own change would not leave it: no week is saved or loaded.
void ShowWeekUnloaded(FrmVandreth& w, int week);

}  // namespace vd::bench
