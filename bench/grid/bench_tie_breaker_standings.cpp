// The tie-breaker standings at the largest week: 100 players' guesses rated against the result, the closest marked,
// and every distance written into the season file's WeekTotals, as each guess commit and each load has it done.
#include <benchmark/benchmark.h>

#include <string>

#include "app/window/main_window.h"
#include "bench/support/bench_season.h"
#include "bench/support/largest_week.h"
#include "grid/editor_commits.h"
#include "grid/week/week_grid.h"

namespace {

constexpr int Players = vd::bench::LargestPlayerCount;

void BM_TieBreakerStandings(benchmark::State& state) {
  vd::bench::BenchSeason season(1);
  vd::FrmVandreth& w = season.W();
  vd::bench::StoreLargestWeekPlayers(*w.SeasonDb);  // every distance is stored
  vd::bench::LayLargestWeek(w, Players);
  vb::FlexGrid& g = w.FlexGrid;
  g.SetTextMatrix(vd::TieBreakerRow, vd::WinnerColumn, vd::TieBreakerScoreText(24, 17));
  for (int p = 0; p < Players; ++p)
    g.SetTextMatrix(vd::TieBreakerRow, vd::FirstPlayerColumn + p, std::to_string(20 + p % 45));
  for (auto _ : state) vd::RunCommitEdit(w, vd::CommitKind::TieBreakerStandings);
  benchmark::DoNotOptimize(g.CellForeColorAt(vd::TieBreakerRow, vd::FirstPlayerColumn));
}
BENCHMARK(BM_TieBreakerStandings)->Unit(benchmark::kMillisecond);

}  // namespace
