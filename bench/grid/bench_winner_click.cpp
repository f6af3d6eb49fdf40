// A Click Winners click at the largest week: 17 games and 100 players, every pick recoloured and every player's
// week and year-to-date cells recomputed against a real season file.
#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "app/main_window_wiring.h"
#include "bench/support/bench_season.h"
#include "bench/support/largest_week.h"
#include "grid/week_grid.h"
#include "platform/forms/constants.h"

namespace {

constexpr int Players = vd::bench::LargestPlayerCount;
constexpr int Weeks = 3;

void BM_WinnerClick(benchmark::State& state) {
  vd::bench::StartBenchApplication();
  const vd::bench::BenchFolder folder("bench_winner");
  vd::FrmVandreth w;
  vd::WireMainWindow(w);
  vd::bench::OpenLargestSeason(w, folder.Path(), Weeks);
  vd::bench::LayLargestWeek(w, Players);
  w.Show();
  w.OptSelect(1).SetValue(true);
  int side = vd::VisitorColumn;
  for (auto _ : state) {
    w.FlexGrid.UserMouseDown(vd::FirstGameRow, side, vb::vbLeftButton, 0);
    side = side == vd::VisitorColumn ? vd::HomeColumn : vd::VisitorColumn;
  }
  benchmark::DoNotOptimize(w.FlexGrid.TextMatrix(vd::YtdRow, vd::FirstPlayerColumn));
}
BENCHMARK(BM_WinnerClick)->Unit(benchmark::kMillisecond);

}  // namespace
