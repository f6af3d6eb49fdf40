// The totals list filled for the largest season: 100 players, 17 saved weeks, pauses that take no time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/file_passwords.h"
#include "app/main_window.h"
#include "platform/dao/dao.h"
#include "platform/forms/headless_host.h"
#include "store/season_db.h"
#include "store/season_paths.h"
#include "tests/support/temp_folders.h"
#include "totals/totals_list.h"

namespace {

using namespace vd;
using vb::dao::QuoteName;

// Pause returns at once, so the figures are the work's own.
class ZeroTimeHost : public vb::HeadlessHost {
public:
  void Pause(double) override { ++Pauses; }
  int Pauses = 0;
};

constexpr int Players = 100;
constexpr int Weeks = 17;

struct LargeSeason {
  LargeSeason() {
    vb::SetHost(&host);
    w.Show();
    w.SeasonFileArg = "Bench.vdr";
    season.CreateSeasonDatabase();
    w.SeasonDb = std::make_unique<vb::dao::Database>(vb::dao::DBEngine::OpenDatabase(
        (folders.Program() / "Bench.vdr").string(), true, false, ";pwd=" + SeasonPassword()));
    w.SetShownSeason("Bench");
    vb::dao::Database& db = *w.SeasonDb;
    w.WeeksToAdd = Weeks - 1;
    w.CmbWeek.AddItem(WeekListText(1));
    season.AddSeasonWeeks();
    for (int week = 2; week <= Weeks; ++week) w.CmbWeek.AddItem(WeekListText(week));
    w.CmbWeek.SetListIndex(Weeks - 1);
    db.BeginTrans();
    std::vector<std::string> names;
    for (int p = 0; p < Players; ++p) {
      names.push_back("Player " + std::to_string(100 + p));
      db.Execute("INSERT INTO WeekTotals (Player, Current, Wks, YTDP, YTDT) VALUES (?, 'On', ?, ?, ?)",
                 {names.back(), Weeks, 40 * Weeks + p % 7, 10 * Weeks + p % 3});
    }
    for (int week = 1; week <= Weeks; ++week) {
      vb::dao::TableDef def = db.TableDefs()[WeekTableName(week)];
      for (const std::string& n : names) def.Fields().Append(def.CreateField(n, vb::dao::dbText, 30));
      db.Execute("UPDATE " + QuoteName(WeekTableName(week)) + " SET Visitor = 'Saved' WHERE Row = 1");
      for (int p = 0; p < Players; ++p)
        db.Execute("UPDATE WeekTotals SET " + QuoteName(WeekPointsColumn(week)) + " = ?, " +
                       QuoteName(WeekTeamsColumn(week)) + " = ?, " + QuoteName(TieBreakerColumn(week)) +
                       " = ? WHERE Player = ?",
                   {(p * 37 + week * 11) % 120, (p * 13 + week) % 17, static_cast<double>((p + week) % 9) + 0.5,
                    names[p]});
    }
    db.CommitTrans();
  }
  ~LargeSeason() {
    w.SeasonDb.reset();
    vb::SetHost(nullptr);
  }
  vb::test::TempFolders folders;
  ZeroTimeHost host;
  FrmVandreth w;
  SeasonStore season{w};
  TotalsList totals{w};
};

LargeSeason& Season() {
  static LargeSeason* season = new LargeSeason;  // kept for every benchmark of the run
  return *season;
}

void FillView(benchmark::State& state, const std::string& caption) {
  LargeSeason& s = Season();
  int rows = 0;
  const int pausesBefore = s.host.Pauses;
  for (auto _ : state) {
    s.w.LblPlayer(1).SetCaption(caption);
    int kind = 0;
    s.totals.FillTotalsList(kind);
    rows = s.w.CmbTotals.ListCount();
  }
  state.counters["rows"] = rows;
  state.counters["pauses/fill"] =
      benchmark::Counter(s.host.Pauses - pausesBefore, benchmark::Counter::kAvgIterations);
}

void BM_CurrentWeek(benchmark::State& state) { FillView(state, "Week 17 Totals"); }
void BM_YearToDate(benchmark::State& state) { FillView(state, "Year To Date"); }
void BM_WeekByWeek(benchmark::State& state) { FillView(state, "Week By Week"); }

BENCHMARK(BM_CurrentWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearToDate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeekByWeek)->Unit(benchmark::kMillisecond);

}  // namespace
