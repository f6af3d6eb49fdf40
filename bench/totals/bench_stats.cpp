// The statistics of the largest season (100 players, 17 saved weeks, every game picked, the picked teams on):
// every player's StatsBlocks in the totals list, and the season statistics gathered into the Stats window.
#include <benchmark/benchmark.h>

#include "bench/support/largest_season.h"
#include "totals/player_stats.h"
#include "totals/season_stats.h"
#include "totals/stats_window.h"

namespace {

using namespace vd;
using vd::bench::LargestSeason;

LargestSeason& Season() {
  static LargestSeason* season = new LargestSeason(true);  // kept for every benchmark of the run
  return *season;
}

void BM_FillPlayerStatsAll(benchmark::State& state) {
  LargestSeason& s = Season();
  const int pausesBefore = s.host.Pauses;
  for (auto _ : state) {
    s.w.SetTotalsListKind("Player Stats");
    FillPlayerStats(s.w, EveryPlayerStats);
  }
  state.counters["rows"] = s.w.CmbTotals.ListCount();
  state.counters["pauses/fill"] = benchmark::Counter(s.host.Pauses - pausesBefore, benchmark::Counter::kAvgIterations);
}

void BM_MakeSeasonStats(benchmark::State& state) {
  LargestSeason& s = Season();
  const int pausesBefore = s.host.Pauses;
  int lines = 0;
  for (auto _ : state) {
    s.w.SetStatsWithTeams(true);
    MakeSeasonStats(s.w);
    auto& stats = static_cast<FrmStats&>(*s.w.StatsWindow);
    lines = stats.List1.ListCount();
    stats.Unload();
  }
  s.w.SetStatsWithTeams(false);
  state.counters["lines"] = lines;
  state.counters["pauses/run"] = benchmark::Counter(s.host.Pauses - pausesBefore, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_FillPlayerStatsAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeSeasonStats)->Unit(benchmark::kMillisecond);

}  // namespace
