#pragma once
// The largest season for the benchmarks: 100 players who played all 17 saved weeks, each week's results varied
// and, when asked, its games and every player's picks with a Teams table; the wired main window shows week 17.

#include "bench/support/bench_season.h"

namespace vd::bench {

inline constexpr int SeasonPlayers = 100;
inline constexpr int SeasonWeeks = 17;
// The season's players are BenchPlayerName(FirstSeasonPlayer) on.
inline constexpr int FirstSeasonPlayer = 100;

class LargestSeason {
public:
  explicit LargestSeason(bool withPicks = false, BenchHost kind = BenchHost::Qt);

  FrmVandreth& W() { return season_.W(); }
  int Pauses() const { return season_.Pauses(); }
  void UseHost() { season_.UseHost(); }

private:
  BenchSeason season_;
};

}  // namespace vd::bench
