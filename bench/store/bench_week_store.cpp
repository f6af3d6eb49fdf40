// Saving and loading the largest week (17 games, 100 players) of the largest season (17 weeks, the 16 others
// finished, so that each year-to-date sum adds 17 weeks) through the week store, with pauses that return at once so
// only the work itself is measured: the save of the unchanged week, and of one whose winners all changed; each beside its floor, straight
// SQLCipher on the same rows with the season file's settings, measured in the same run ("x_floor" is the ratio to the week's 21 rows written again,
// "x_same_rows" to the values the changed save writes and its year-to-date sums; for the load, to the week's rows and
// the WeekTotals rows it reads).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/settings/file_passwords.h"
#include "app/window/main_window.h"
#include "bench/floor/floor_counters.h"
#include "bench/floor/sqlcipher_floor.h"
#include "bench/support/largest_season.h"
#include "bench/support/largest_week.h"
#include "grid/week/week_grid.h"
#include "platform/dao/dao.h"
#include "store/player_rows.h"
#include "store/season_schema.h"
#include "store/week_store.h"

namespace {

using namespace vb::dao;

constexpr int Players = vd::bench::SeasonPlayers;
constexpr int Weeks = vd::bench::SeasonWeeks;

// The largest season, its 16 other weeks finished, with its last week shown and the grid filled: every game won by
// its home team, every guess in.
class FullWeekSeason : public vd::bench::LargestSeason {
public:
  FullWeekSeason() : LargestSeason(vd::bench::SeasonContent::FullWeeks) {
    vd::bench::LayLargestWeek(W(), Players, vd::bench::FirstSeasonPlayer, Weeks);
    vd::bench::SetLargestWeekTieBreaker(W(), Players, Weeks);
    SetWinners(vd::HomeColumn);
  }

  // Every game won by the team of `side`, and every player's week and year-to-date cells scored again.
  void SetWinners(int side) {
    vd::bench::SetLargestWeekWinners(W(), [side](int) { return side; }, Players, Weeks);
  }
};

constexpr int FloorRuns = 15;

FullWeekSeason& Season() {
  static FullWeekSeason season;
  return season;
}

// The saved week's rows copied into a file of the floor's own.
vd::bench::SqlcipherFloor& Floor() {
  static vd::bench::SqlcipherFloor floor = [] {
    vd::FrmVandreth& w = Season().W();
    w.SetWeekDirty(1);
    w.store().SaveLoadWeek(vd::SaveLoadMode::SaveShownWeek);
    const std::string season = w.SeasonDb->Name();
    return vd::bench::SqlcipherFloor(season, season + "-floor", vd::SeasonPassword(), vd::WeekTableName(Weeks));
  }();
  return floor;
}

void SaveWithWinners(FullWeekSeason& season, int side) {
  season.SetWinners(side);
  season.W().SetWeekDirty(1);
  season.W().store().SaveLoadWeek(vd::SaveLoadMode::SaveShownWeek);
}

// What a save of changed winners must write at least, straight SQLCipher: the week's changed cells and each player's
// changed totals, his year-to-date sums taken by one statement each between his week's values and the rest.
vd::bench::SqlcipherFloor& SameRowsFloor() {
  static vd::bench::SqlcipherFloor floor = [] {
    Floor();  // the week saved once
    const std::string season = Season().W().SeasonDb->Name();
    return vd::bench::SqlcipherFloor(season, season + "-same-rows", vd::SeasonPassword(), vd::WeekTableName(Weeks));
  }();
  static const bool taken = [] {
    floor.CopyAlso(std::string(vd::WeekTotalsTable));
    SaveWithWinners(Season(), vd::VisitorColumn);
    floor.TakeChangedValues();
    SaveWithWinners(Season(), vd::HomeColumn);
    return true;
  }();
  (void)taken;
  return floor;
}

// The season's every week summed, as the save sums a player's weeks: none of his values is below 0.
std::string YearToDateSum(std::string (*column)(int)) {
  std::string sum;
  for (int week = 1; week <= Weeks; ++week) sum += (sum.empty() ? "" : "+") + QuoteName(column(week));
  return "SELECT SUM (" + sum + ") AS [YearToDate] FROM WeekTotals WHERE [Player] = ?;";
}

void WriteSameRows() {
  static const std::vector<std::string> sums = {YearToDateSum(vd::WeekTeamsColumn), YearToDateSum(vd::WeekPointsColumn)};
  SameRowsFloor().WriteChangedValues({std::string(vd::WeekTotalsTable),
                                      {vd::WeekTeamsColumn(Weeks), vd::WeekPointsColumn(Weeks)},
                                      sums,
                                      std::string(vd::PlayerField)});
}

// The rows a load reads: the week's 21 records and the WeekTotals rows of its players, of the columns it reads.
void ReadLoadedRows() {
  static const std::vector<std::string> columns = vd::WeekTotalsColumns(Weeks);
  SameRowsFloor().ReadRows();
  SameRowsFloor().ReadTable(std::string(vd::WeekTotalsTable), columns);
}

void BM_SaveFullWeek(benchmark::State& state) {
  vd::FrmVandreth& w = Season().W();
  const double floor = vd::bench::MedianSeconds([] { Floor().WriteRows(); }, FloorRuns);
  vd::bench::RunAgainstFloor(state, [&w] {
    w.SetWeekDirty(1);
    w.store().SaveLoadWeek(vd::SaveLoadMode::SaveShownWeek);
  }, floor);
}
BENCHMARK(BM_SaveFullWeek)->Unit(benchmark::kMillisecond);

// A save after every game's winner changed: every player's totals and the week's winner cells are written again.
// Beside the week's floor ("x_floor"), the floor of the same rows the save writes ("x_same_rows").
void BM_SaveChangedWeek(benchmark::State& state) {
  FullWeekSeason& season = Season();
  vd::FrmVandreth& w = season.W();
  const double floor = vd::bench::MedianSeconds([] { Floor().WriteRows(); }, FloorRuns);
  SameRowsFloor();
  const double sameRows = vd::bench::MedianSeconds(WriteSameRows, FloorRuns);
  int side = vd::HomeColumn;
  vd::bench::RunAgainstFloors(
      state,
      [&] {
        side = side == vd::HomeColumn ? vd::VisitorColumn : vd::HomeColumn;
        season.SetWinners(side);
        w.SetWeekDirty(1);
      },
      [&w] { w.store().SaveLoadWeek(vd::SaveLoadMode::SaveShownWeek); }, {{"floor", floor}, {"same_rows", sameRows}});
  SaveWithWinners(season, vd::HomeColumn);
}
BENCHMARK(BM_SaveChangedWeek)->Unit(benchmark::kMillisecond);

void BM_LoadFullWeek(benchmark::State& state) {
  vd::FrmVandreth& w = Season().W();
  w.SetWeekDirty(1);
  w.store().SaveLoadWeek(vd::SaveLoadMode::SaveShownWeek);
  // The first load after the players were added stores their tie-breaker distances; a week loaded again has them.
  w.store().SaveLoadWeek(vd::SaveLoadMode::LoadShownWeek);
  const double floor = vd::bench::MedianSeconds([] { Floor().ReadRows(); }, FloorRuns);
  const double sameRows = vd::bench::MedianSeconds(ReadLoadedRows, FloorRuns);
  vd::bench::RunAgainstFloors(
      state, [] {}, [&w] { w.store().SaveLoadWeek(vd::SaveLoadMode::LoadShownWeek); },
      {{"floor", floor}, {"same_rows", sameRows}});
}
BENCHMARK(BM_LoadFullWeek)->Unit(benchmark::kMillisecond);

// The floors on their own: the week's 21 rows written in one transaction, read back, and one key derivation.
void BM_FloorWriteWeek(benchmark::State& state) {
  for (auto _ : state) Floor().WriteRows();
}
BENCHMARK(BM_FloorWriteWeek)->Unit(benchmark::kMillisecond);

// Each run turns the rows between the two weeks' values.
void BM_FloorWriteSameRows(benchmark::State& state) {
  for (auto _ : state) WriteSameRows();
}
BENCHMARK(BM_FloorWriteSameRows)->Unit(benchmark::kMillisecond);

void BM_FloorReadWeek(benchmark::State& state) {
  for (auto _ : state) Floor().ReadRows();
}
BENCHMARK(BM_FloorReadWeek)->Unit(benchmark::kMillisecond);

void BM_FloorReadLoadedRows(benchmark::State& state) {
  for (auto _ : state) ReadLoadedRows();
}
BENCHMARK(BM_FloorReadLoadedRows)->Unit(benchmark::kMillisecond);

void BM_FloorKeyDerivation(benchmark::State& state) {
  for (auto _ : state) Floor().DeriveKey();
}
BENCHMARK(BM_FloorKeyDerivation)->Unit(benchmark::kMillisecond);

}  // namespace
