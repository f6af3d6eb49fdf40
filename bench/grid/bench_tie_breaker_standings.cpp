// The tie-breaker standings at the largest week: 100 players' guesses rated against the result, the closest marked,
// and every distance written into the season file's WeekTotals, as each guess commit and each load has it done.
#include <benchmark/benchmark.h>

#include <string>

#include "app/main_window.h"
#include "bench/support/bench_season.h"
#include "bench/support/largest_week.h"
#include "grid/editor_commits.h"
#include "grid/week_grid.h"
#include "platform/dao/dao.h"
#include "store/season_schema.h"

namespace {

using namespace vb::dao;

constexpr int Players = vd::bench::LargestPlayerCount;

// Every player of the week has his WeekTotals row, so every distance is stored.
void StorePlayers(Database& db) {
  db.BeginTrans();
  Recordset rows = db.OpenRecordset(std::string(vd::WeekTotalsTable), dbOpenTable);
  for (int p = 0; p < Players; ++p) {
    rows.AddNew();
    rows.Fields(vd::PlayerField).SetValue(vd::bench::BenchPlayerName(p));
    rows.Fields(vd::CurrentField).SetValue(vd::CurrentOn);
    rows.Update();
  }
  db.CommitTrans();
}

void BM_TieBreakerStandings(benchmark::State& state) {
  vd::bench::BenchSeason season(1);
  vd::FrmVandreth& w = season.W();
  StorePlayers(*w.SeasonDb);
  vd::bench::LayLargestWeek(w, Players);
  vb::FlexGrid& g = w.FlexGrid;
  g.SetTextMatrix(vd::TieBreakerRow, vd::WinnerColumn, vd::TieBreakerScoreText(24, 17));
  for (int p = 0; p < Players; ++p)
    g.SetTextMatrix(vd::TieBreakerRow, vd::FirstPlayerColumn + p, std::to_string(20 + p % 45));
  for (auto _ : state) vd::RunCommitEdit(w, vd::UpdateTieBreakerStandingsKind);
  benchmark::DoNotOptimize(g.CellForeColorAt(vd::TieBreakerRow, vd::FirstPlayerColumn));
}
BENCHMARK(BM_TieBreakerStandings)->Unit(benchmark::kMillisecond);

}  // namespace
