// Add All from the Players menu at the largest season (17 weeks, 100 players): a new week's grid takes every season
// player, with pauses that return at once so only the work itself is measured.
#include <benchmark/benchmark.h>

#include <string>

#include "app/window/main_window.h"
#include "bench/support/bench_season.h"
#include "grid/week/week_grid.h"
#include "platform/dao/dao.h"
#include "store/season_schema.h"
#include "store/season_tables.h"

namespace {

using namespace vb::dao;

constexpr int Players = 100;
constexpr int Weeks = vd::MaxSeasonWeeks;

// A season of 17 weeks whose 100 players are all outside week 1.
class PlayersSeason : public vd::bench::BenchSeason {
public:
  PlayersSeason() : BenchSeason(Weeks) {
    W().SetUpAfterShow();
    AddOffPlayers();
  }

  // Week 1 without players again: a fresh table, every player 'Off', the grid's player columns free.
  void EmptyWeek() {
    vd::FrmVandreth& w = W();
    Database& db = *w.SeasonDb;
    db.Execute("DROP TABLE Week1;");
    vd::CreateWeekTable(db, 1);
    db.Execute("UPDATE WeekTotals SET Current = 'Off', [Week 1T] = -1, [Week 1P] = -1;");
    vb::FlexGrid& g = w.FlexGrid;
    g.SetCols(vd::MinGridColumns);
    for (int c = vd::FirstPlayerColumn; c < g.Cols(); ++c)
      for (int r = vd::HeaderRow; r <= vd::YtdRow; ++r) g.SetTextMatrix(r, c, "");
    w.WeekPlayerList().Clear();
    w.MnuAllPlayers_Click();  // the Players menu opened: its Add list names the 100 players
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
  vd::FrmVandreth& w = season.W();
  for (auto _ : state) {
    state.PauseTiming();
    season.EmptyWeek();
    state.ResumeTiming();
    w.MnuPlayerAdd_Click(0);
  }
  if (w.FlexGrid.TextMatrix(vd::HeaderRow, vd::FirstPlayerColumn) != "Player 1") state.SkipWithError("not added");
}
BENCHMARK(BM_AddAllPlayers)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
