// Add All from the Players menu at the largest season (17 weeks, 100 players): a week's grid takes every season
// player, with pauses that return at once so only the work itself is measured. The week is week 1 of a season whose
// weeks hold no games, or week 17 of one whose 16 other weeks are finished (games, picks, winners and totals).
#include <benchmark/benchmark.h>

#include <string>

#include "app/window/main_window.h"
#include "bench/support/bench_season.h"
#include "bench/support/largest_season.h"
#include "bench/support/largest_week.h"
#include "grid/week/week_grid.h"
#include "platform/dao/dao.h"
#include "store/season_schema.h"
#include "store/season_tables.h"

namespace {

using namespace vb::dao;

constexpr int Players = 100;
constexpr int Weeks = vd::MaxSeasonWeeks;

// The shown week without players again: a fresh table, every player 'Off' and out of it, the grid's player columns
// free, and the Players menu opened, so its Add list names every player.
void EmptyWeek(vd::FrmVandreth& w, int week) {
  Database& db = *w.SeasonDb;
  db.Execute("DROP TABLE " + QuoteName(vd::WeekTableName(week)) + ";");
  vd::CreateWeekTable(db, week);
  db.Execute("UPDATE WeekTotals SET Current = 'Off', " + QuoteName(vd::WeekTeamsColumn(week)) + " = -1, " +
             QuoteName(vd::WeekPointsColumn(week)) + " = -1;");
  vb::FlexGrid& g = w.FlexGrid;
  g.SetCols(vd::MinGridColumns);
  for (int c = vd::FirstPlayerColumn; c < g.Cols(); ++c)
    for (int r = vd::HeaderRow; r <= vd::YtdRow; ++r) g.SetTextMatrix(r, c, "");
  w.WeekPlayerList().Clear();
  w.MnuAllPlayers_Click();
}

void AddAll(benchmark::State& state, vd::FrmVandreth& w, int week, const std::string& firstPlayer) {
  for (auto _ : state) {
    state.PauseTiming();
    EmptyWeek(w, week);
    state.ResumeTiming();
    w.MnuPlayerAdd_Click(0);
  }
  if (w.FlexGrid.TextMatrix(vd::HeaderRow, vd::FirstPlayerColumn) != firstPlayer) state.SkipWithError("not added");
}

// A season of 17 weeks whose 100 players are all outside week 1.
class PlayersSeason : public vd::bench::BenchSeason {
public:
  PlayersSeason() : BenchSeason(Weeks) {
    W().SetUpAfterShow();
    AddOffPlayers();
  }

private:
  void AddOffPlayers() {
    Database& db = *W().SeasonDb;
    db.BeginTrans();
    Recordset rows = db.OpenRecordset("WeekTotals", dbOpenTable);
    for (int p = 0; p < Players; ++p) {
      rows.AddNew();
      rows.Fields("Player").SetValue("Player " + std::to_string(p + 1));
      rows.Fields("Current").SetValue("Off");
      rows.Update();
    }
    rows.Close();
    db.CommitTrans();
  }
};

void BM_AddAllPlayers(benchmark::State& state) {
  PlayersSeason season;
  AddAll(state, season.W(), 1, "Player 1");
}
BENCHMARK(BM_AddAllPlayers)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AddAllPlayersBesideFullWeeks(benchmark::State& state) {
  vd::bench::LargestSeason season(vd::bench::SeasonContent::FullWeeks);
  season.W().SetUpAfterShow();
  AddAll(state, season.W(), vd::bench::SeasonWeeks, vd::bench::BenchPlayerName(vd::bench::FirstSeasonPlayer));
}
BENCHMARK(BM_AddAllPlayersBesideFullWeeks)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
