// The report files of the largest season: 100 players, 17 saved weeks; the week-by-week report is the longest.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/window/main_window.h"
#include "app/window/totals_list_fill.h"
#include "bench/support/largest_season.h"
#include "store/season_layout.h"
#include "totals/make_report.h"

namespace {

using namespace vd;
using vd::bench::LargestSeason;

void BM_MakeWeekByWeekReport(benchmark::State& state) {
  // Made once and never deleted, so every later run of this benchmark reuses the same season.
  static LargestSeason* season = new LargestSeason;
  FrmVandreth& w = season->W();
  w.LblPlayer(1).SetCaption("Week By Week");
  TotalsListKindValue kind{};
  // The totals list is filled once, before timing starts.
  w.totals().FillTotalsList(kind);
  const std::string report = ReportsFolder(w.ShownSeason()) + "/Week By Week.wri";
  // Each iteration writes the same report file again; its final size becomes the bytes counter.
  for (auto _ : state) MakeReport(w);
  // The row count is that of the totals list filled before the loop.
  state.counters["rows"] = w.CmbTotals.ListCount();
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(report));
}

BENCHMARK(BM_MakeWeekByWeekReport)->Unit(benchmark::kMillisecond);

}  // namespace
