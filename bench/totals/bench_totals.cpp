// The totals list filled for the largest season: 100 players, 17 saved weeks, pauses that take no time, shown on the
// real Qt host; the headless figure beside it is the fill without the list's face. Week By Week is also measured as
// the user meets it at a season played through: from the totals pop-up's item until the dropped list is painted.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <string>

#include "bench/support/largest_season.h"
#include "app/window/main_window.h"
#include "app/window/mailbox_words.h"
#include "app/window/totals_list_fill.h"
#include "bench/floor/floor_counters.h"
#include "tests/support/real_input.h"

namespace {

using namespace vd;
using vd::bench::BenchHost;
using vd::bench::LargestSeason;

LargestSeason& Season() {
  static LargestSeason* season = new LargestSeason;  // kept for every benchmark of the run
  return *season;
}

LargestSeason& HeadlessSeason() {
  static LargestSeason* season = new LargestSeason(vd::bench::SeasonContent::Totals, BenchHost::Headless);
  return *season;
}

LargestSeason& PlayedSeason() {
  static LargestSeason* season = new LargestSeason(vd::bench::SeasonContent::FullWeeks);
  return *season;
}

void FillTotals(FrmVandreth& w, const std::string& caption) {
  w.LblPlayer(1).SetCaption(caption);
  TotalsListKindValue kind{};
  w.totals().FillTotalsList(kind);
}

void FillView(benchmark::State& state, const std::string& caption, LargestSeason& s) {
  s.UseHost();
  FrmVandreth& w = s.W();
  int rows = 0;
  const int pausesBefore = s.Pauses();
  for (auto _ : state) {
    FillTotals(w, caption);
    rows = w.CmbTotals.ListCount();
  }
  state.counters["rows"] = rows;
  state.counters["pauses/fill"] = benchmark::Counter(s.Pauses() - pausesBefore, benchmark::Counter::kAvgIterations);
}

void BM_CurrentWeek(benchmark::State& state) { FillView(state, "Week 17 Totals", Season()); }
void BM_YearToDate(benchmark::State& state) { FillView(state, "Year To Date", Season()); }
void BM_WeekByWeek(benchmark::State& state) { FillView(state, "Week By Week", Season()); }
void BM_WeekByWeekHeadless(benchmark::State& state) { FillView(state, "Week By Week", HeadlessSeason()); }

// Week By Week, All Players: the fill, the list's drop-down and its first paint.
[[gnu::noinline]] void ShowWeekByWeek(FrmVandreth& w, QComboBox& list) {
  w.MnuListP_Click(0);
  vb::test::RunEvents();
  benchmark::DoNotOptimize(list.view()->window()->grab());
}

// Beside it, from the same run, the list's fill alone ("fill_ms", "x_fill"): what the face and the paint add.
void BM_WeekByWeekShown(benchmark::State& state) {
  LargestSeason& s = PlayedSeason();
  s.UseHost();
  FrmVandreth& w = s.W();
  auto* list = qobject_cast<QComboBox*>(vb::test::WidgetOf(w.CmbTotals));
  if (!list) return state.SkipWithError("the totals list has no face");
  const double fill = vd::bench::MedianSeconds([&w] { FillTotals(w, WeekByWeekCaption); }, 5);
  bool dropped = true, first = true;
  vd::bench::RunAgainstFloor(
      state,
      [&] {
        dropped = dropped && (first || list->view()->isVisible());
        first = false;
        w.CmbTotals.CloseUp();
        vb::test::RunEvents();
      },
      [&] { ShowWeekByWeek(w, *list); }, fill, "fill");
  if (!dropped || !list->view()->isVisible()) return state.SkipWithError("the list did not drop down");
  w.CmbTotals.CloseUp();
  state.counters["rows"] = w.CmbTotals.ListCount();
}

BENCHMARK(BM_CurrentWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearToDate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeekByWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeekByWeekHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeekByWeekShown)->Unit(benchmark::kMillisecond);

}  // namespace
