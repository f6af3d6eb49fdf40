// Saving and loading the largest week (17 games, 100 players) through the week store, with pauses that return at
// once so only the work itself is measured.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/file_passwords.h"
#include "app/main_window.h"
#include "app/main_window_wiring.h"
#include "grid/week_grid.h"
#include "platform/dao/dao.h"
#include "platform/forms/headless_host.h"
#include "store/season_db.h"
#include "store/week_store.h"

namespace {

using namespace vb::dao;
namespace fs = std::filesystem;

constexpr int Players = 100;
constexpr int Games = vd::MaxGamesPerWeek;

class InstantHost : public vb::HeadlessHost {
public:
  void Pause(double) override {}
};

// A temporary program folder and settings, a season with one week of 100 players, and the grid filled.
class BenchSeason {
public:
  BenchSeason() {
    std::string pattern = (fs::temp_directory_path() / "bench_week_store_XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    for (const char* name : {"program", "config", "data", "windows", "fonts", "drive"})
      fs::create_directories(root_ / name);
    setenv("VANDRETH_PROGRAM_DIR", (root_ / "program").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    setenv("VANDRETH_WINDOWS_DIR", (root_ / "windows").c_str(), 1);
    setenv("VANDRETH_FONTS_DIR", (root_ / "fonts").c_str(), 1);
    setenv("VANDRETH_DRIVE_ROOT", (root_ / "drive").c_str(), 1);
    vb::SetHost(&host_);
    w_ = std::make_unique<vd::FrmVandreth>();
    vd::WireMainWindow(*w_);
    MakeSeason();
    FillGrid();
  }
  ~BenchSeason() {
    w_->SeasonDb.reset();
    w_.reset();
    vb::SetHost(nullptr);
    fs::remove_all(root_);
  }
  vd::FrmVandreth& W() { return *w_; }

private:
  void MakeSeason() {
    vd::FrmVandreth& w = *w_;
    w.Show();
    w.SeasonFileArg = "Bench.vdr";
    w.season().CreateSeasonDatabase();
    w.SeasonDb = std::make_unique<Database>(DBEngine::OpenDatabase(
        (root_ / "program" / "Bench.vdr").string(), true, false, ";pwd=" + vd::SeasonPassword()));
    w.CmbWeek.Clear();  // a one-week season: the list holds only its week
    w.CmbWeek.AddItem(vd::WeekListText(1));
    w.CmbWeek.SetListIndex(0);
    w.ShownWeek = w.CmbWeek.Text();
    w.SetUpWindow();
    w.SetUpWeekGrid();
    w.LoadSettings();
    w.MeasureWeekScoreTemplate();
    Database& db = *w.SeasonDb;
    db.BeginTrans();
    Recordset rows = db.OpenRecordset("WeekTotals", dbOpenTable);
    TableDef week = db.TableDefs()["Week1"];
    for (int p = 0; p < Players; ++p) {
      rows.AddNew();
      rows.Fields("Player").SetValue(Name(p));
      rows.Fields("Week 1T").SetValue(0);
      rows.Fields("Week 1P").SetValue(0);
      rows.Update();
      Field field = week.CreateField(Name(p), dbText, vd::StoredTextLength);
      field.SetAllowZeroLength(true);
      week.Fields().Append(field);
    }
    db.CommitTrans();
  }

  void FillGrid() {
    vd::FrmVandreth& w = *w_;
    vb::FlexGrid& g = w.FlexGrid;
    g.SetCols(vd::FirstPlayerColumn + Players);
    const vd::CellFit fit{[&w](const std::string& s) { return w.MeasureText(s); }, vd::StandardColumnWidth};
    for (int game = 1; game <= Games; ++game) {
      const int r = vd::GameRowOf(game);
      g.SetTextMatrix(r, vd::VisitorColumn, "Visitors " + std::to_string(game));
      g.SetTextMatrix(r, vd::HomeColumn, "Hosts " + std::to_string(game));
      g.SetTextMatrix(r, vd::WinnerColumn, vd::WinnerText("Hosts " + std::to_string(game), vd::ScorePart(24, 10), fit));
    }
    g.SetTextMatrix(vd::TieBreakerRow, vd::WinnerColumn, vd::TieBreakerScoreText(24, 10));
    const vd::CellText cell = [&g](int r, int c) { return g.TextMatrix(r, c); };
    for (int p = 0; p < Players; ++p) {
      const int c = vd::FirstPlayerColumn + p;
      g.SetTextMatrix(vd::HeaderRow, c, Name(p));
      for (int game = 1; game <= Games; ++game) {
        const std::string team = ((game + p) % 2 ? "Hosts " : "Visitors ") + std::to_string(game);
        g.SetTextMatrix(vd::GameRowOf(game), c, vd::PickText(team, std::to_string(game), fit));
      }
      g.SetTextMatrix(vd::TieBreakerRow, c, std::to_string(20 + p));
      const int teams = vd::WeekTeams(cell, c);
      const int points = vd::WeekPoints(cell, c);
      g.SetTextMatrix(vd::WeekScoreRow, c,
                      vd::WeekScoreText(teams, points, static_cast<int>(w.WeekScoreTemplate.size())));
      g.SetTextMatrix(vd::YtdRow, c, vd::YtdText(teams, points, fit));
    }
  }

  static std::string Name(int p) { return "Player " + std::to_string(p + 1); }

  fs::path root_;
  InstantHost host_;
  std::unique_ptr<vd::FrmVandreth> w_;
};

BenchSeason& Season() {
  static BenchSeason season;
  return season;
}

void BM_SaveFullWeek(benchmark::State& state) {
  vd::FrmVandreth& w = Season().W();
  for (auto _ : state) {
    w.SetWeekDirty(1);
    w.store().SaveLoadWeek(vd::SaveShownWeek);
  }
}
BENCHMARK(BM_SaveFullWeek)->Unit(benchmark::kMillisecond);

void BM_LoadFullWeek(benchmark::State& state) {
  vd::FrmVandreth& w = Season().W();
  w.SetWeekDirty(1);
  w.store().SaveLoadWeek(vd::SaveShownWeek);
  for (auto _ : state) w.store().SaveLoadWeek(vd::LoadShownWeek);
}
BENCHMARK(BM_LoadFullWeek)->Unit(benchmark::kMillisecond);

}  // namespace
