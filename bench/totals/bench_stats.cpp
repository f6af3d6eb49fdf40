// The statistics of the largest season (100 players, 16 finished weeks and the 17th picked, the picked teams on):
// every player's StatsBlocks in the totals list, and the season statistics gathered into the Stats window.
#include <benchmark/benchmark.h>

#include "app/window/main_window.h"
#include "bench/support/largest_season.h"
#include "totals/player_stats.h"
#include "totals/season_stats.h"
#include "totals/stats_window.h"

namespace {

using namespace vd;
using vd::bench::LargestSeason;

LargestSeason& Season() {
  // Kept for every benchmark of the run.
  static LargestSeason* season = new LargestSeason(vd::bench::SeasonContent::FullWeeks);
  return *season;
}

void BM_FillPlayerStatsAll(benchmark::State& state) {
  LargestSeason& s = Season();
  FrmVandreth& w = s.W();
  const int pausesBefore = s.Pauses();
  for (auto _ : state) {
    w.SetTotalsListKind("Player Stats");
    FillPlayerStats(w, PlayerStatsScope::EveryPlayerStats);
  }
  state.counters["rows"] = w.CmbTotals.ListCount();
  state.counters["pauses/fill"] = benchmark::Counter(s.Pauses() - pausesBefore, benchmark::Counter::kAvgIterations);
}

void BM_MakeSeasonStats(benchmark::State& state) {
  LargestSeason& s = Season();
  FrmVandreth& w = s.W();
  const int pausesBefore = s.Pauses();
  int lines = 0;
  for (auto _ : state) {
    w.SetStatsWithTeams(true);
    MakeSeasonStats(w);
    auto& stats = static_cast<FrmStats&>(*w.StatsWindow);
    lines = stats.List1.ListCount();
    stats.Unload();
  }
  w.SetStatsWithTeams(false);
  state.counters["lines"] = lines;
  state.counters["pauses/run"] = benchmark::Counter(s.Pauses() - pausesBefore, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_FillPlayerStatsAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeSeasonStats)->Unit(benchmark::kMillisecond);

}  // namespace
