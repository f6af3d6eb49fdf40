// Add All from the Players menu at the largest season (17 weeks, 100 players): a new week's grid takes every season
// player, with pauses that return at once so only the work itself is measured.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/file_passwords.h"
#include "app/main_window.h"
#include "app/main_window_wiring.h"
#include "grid/week_grid.h"
#include "platform/dao/dao.h"
#include "platform/forms/headless_host.h"
#include "store/season_db.h"
#include "store/season_schema.h"
#include "store/season_tables.h"
#include "tests/support/temp_folders.h"

namespace {

using namespace vb::dao;

constexpr int Players = 100;
constexpr int Weeks = vd::MaxSeasonWeeks;

class InstantHost : public vb::HeadlessHost {
public:
  void Pause(double) override {}
};

// A temporary program folder and settings, a season of 17 weeks whose 100 players are all outside week 1.
class BenchSeason {
public:
  BenchSeason() {
    vb::SetHost(&host_);
    w_ = std::make_unique<vd::FrmVandreth>();
    vd::WireMainWindow(*w_);
    MakeSeason();
  }
  ~BenchSeason() {
    w_->SeasonDb.reset();
    w_.reset();
    vb::SetHost(nullptr);
  }
  vd::FrmVandreth& W() { return *w_; }

  // Week 1 without players again: a fresh table, every player 'Off', the grid's player columns free.
  void EmptyWeek() {
    vd::FrmVandreth& w = *w_;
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
  void MakeSeason() {
    vd::FrmVandreth& w = *w_;
    w.Show();
    w.SeasonFileArg = "Bench.vdr";
    w.season().CreateSeasonDatabase();
    w.SeasonDb = std::make_unique<Database>(DBEngine::OpenDatabase(
        (folders_.Program() / "Bench.vdr").string(), true, false, ";pwd=" + vd::SeasonPassword()));
    w.WeeksToAdd = Weeks - 1;
    w.season().AddSeasonWeeks();
    for (int week = 1; week <= Weeks; ++week) w.CmbWeek.AddItem(vd::WeekListText(week));
    w.CmbWeek.SetListIndex(0);
    w.ShownWeek = w.CmbWeek.Text();
    w.SetUpWindow();
    w.SetUpWeekGrid();
    w.LoadSettings();
    w.MeasureWeekScoreTemplate();
    w.SetUpAfterShow();
    Database& db = *w.SeasonDb;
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

  vb::test::TempFolders folders_;
  InstantHost host_;
  std::unique_ptr<vd::FrmVandreth> w_;
};

void BM_AddAllPlayers(benchmark::State& state) {
  BenchSeason season;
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
