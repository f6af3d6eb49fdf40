// The totals list filled for the largest season: 100 players, 17 saved weeks, pauses that take no time, shown on the
// real Qt host; the headless figure beside it is the fill without the list's face.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/largest_season.h"
#include "app/window/main_window.h"
#include "app/window/totals_list_fill.h"

namespace {

using namespace vd;
using vd::bench::BenchHost;
using vd::bench::LargestSeason;

LargestSeason& Season() {
  static LargestSeason* season = new LargestSeason;  // kept for every benchmark of the run
  return *season;
}

LargestSeason& HeadlessSeason() {
  static LargestSeason* season = new LargestSeason(false, BenchHost::Headless);
  return *season;
}

void FillView(benchmark::State& state, const std::string& caption, LargestSeason& s) {
  s.UseHost();
  FrmVandreth& w = s.W();
  int rows = 0;
  const int pausesBefore = s.Pauses();
  for (auto _ : state) {
    w.LblPlayer(1).SetCaption(caption);
    int kind = 0;
    w.totals().FillTotalsList(kind);
    rows = w.CmbTotals.ListCount();
  }
  state.counters["rows"] = rows;
  state.counters["pauses/fill"] = benchmark::Counter(s.Pauses() - pausesBefore, benchmark::Counter::kAvgIterations);
}

void BM_CurrentWeek(benchmark::State& state) { FillView(state, "Week 17 Totals", Season()); }
void BM_YearToDate(benchmark::State& state) { FillView(state, "Year To Date", Season()); }
void BM_WeekByWeek(benchmark::State& state) { FillView(state, "Week By Week", Season()); }
void BM_WeekByWeekHeadless(benchmark::State& state) { FillView(state, "Week By Week", HeadlessSeason()); }

BENCHMARK(BM_CurrentWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearToDate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeekByWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeekByWeekHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
