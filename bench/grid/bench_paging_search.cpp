// The player columns at the largest week (17 games, 100 players): a full ring of the blank-pick search, which comes
// back to the one blank at the cursor, and a group step of the scroll buttons with its tidy.
#include <benchmark/benchmark.h>

#include "app/window/main_window.h"
#include "app/window/grid_self_move.h"
#include "bench/support/bench_season.h"
#include "bench/support/largest_week.h"
#include "grid/blank_pick_search.h"
#include "grid/scroll_buttons.h"
#include "grid/week/week_grid.h"

namespace {

constexpr int Players = vd::bench::LargestPlayerCount;

void BM_BlankPickSearchFullRing(benchmark::State& state) {
  vd::bench::BenchSeason season(1);
  vd::FrmVandreth& w = season.W();
  vd::bench::LayLargestWeek(w, Players);
  vb::FlexGrid& g = w.FlexGrid;
  for (int p = 0; p < Players; ++p) g.SetTextMatrix(vd::TieBreakerRow, vd::FirstPlayerColumn + p, "30");
  const int col = vd::FirstPlayerColumn;
  g.SetTextMatrix(vd::FirstGameRow, col, "");
  for (auto _ : state) {
    {
      const vd::GridSelfMoveScope quiet(w);
      g.SetRow(vd::FirstGameRow);
      g.SetCol(col);
    }
    w.SearchTarget = std::string(vd::BlankPicks);
    vd::FindBlankPick(w);
  }
  if (g.Row() != vd::FirstGameRow || g.Col() != col) state.SkipWithError("the blank was not found");
}
BENCHMARK(BM_BlankPickSearchFullRing)->Unit(benchmark::kMicrosecond);

void BM_GroupStep(benchmark::State& state) {
  vd::bench::BenchSeason season(1);
  vd::FrmVandreth& w = season.W();
  vd::bench::LayLargestWeek(w, Players);
  for (auto _ : state) w.CmdScroll(vd::LeftByGroup).RaiseClick();
  benchmark::DoNotOptimize(w.GroupStepSize);
  if (w.GroupStepSize != 4) state.SkipWithError("no group of four was stepped");
}
BENCHMARK(BM_GroupStep)->Unit(benchmark::kMicrosecond);

}  // namespace
