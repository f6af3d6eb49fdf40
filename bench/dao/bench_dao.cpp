// The week-sized database workloads: saving a week of 100 players, reading it back, finding every player's totals.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dao/dao.h"

namespace {

using namespace vb::dao;

// One text column per player in Week1 and one WeekTotals row per player.
constexpr int Players = 100;
// Number of Week1 rows, each numbered in its integer "Row" field.
constexpr int Records = 21;
const std::string Password = "Bench#Pass-13";

// Gives "Player 0" to "Player 99", used both as Week1 column names and as WeekTotals Player
// values, so every search in BM_FindEveryPlayer has a row to find.
std::string PlayerName(int i) { return "Player " + std::to_string(i); }

// A season file in a fresh temporary folder: Week1 with 104 fields and 21 records, WeekTotals with 100 rows.
class Season {
public:
  // Builds the file through a Database that goes out of its inner scope before the file is opened
  // again for the benchmarks.
  Season() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench_dao_XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX in place, which is why `pattern` is a writable string
    // rather than a temporary.
    dir_ = ::mkdtemp(pattern.data());
    const std::string path = (dir_ / "Bench.vdr").string();
    {
      Database db = DBEngine::CreateDatabase(path, dbLangGeneral, dbEncrypt);
      // The password set here is the one passed back as ";pwd=" when the file is opened again
      // below.
      db.NewPassword("", Password);
      // Row comes first, then Visitor, Home, Winner and the 100 player columns: 104 fields.
      MakeTable(db, "Week1", {"Visitor", "Home", "Winner"}, Players, "Row");
      // With no players and no integer name, this table gets Player, YTDCol and Current as text,
      // then the five integer columns MakeTable adds when `players` is 0.
      MakeTable(db, "WeekTotals", {"Player", "YTDCol", "Current"}, 0, "");
      Recordset week = db.OpenRecordset("Week1");
      for (int r = 0; r < Records; ++r) {
        week.AddNew();
        week.Fields("Row").SetValue(r);
        week.Update();
      }
      Recordset totals = db.OpenRecordset("WeekTotals");
      for (int p = 0; p < Players; ++p) {
        totals.AddNew();
        totals.Fields("Player").SetValue(PlayerName(p));
        totals.Update();
      }
    }
    db = DBEngine::OpenDatabase(path, true, false, ";pwd=" + Password);
  }
  // The connection is closed before the folder and its file are removed.
  ~Season() {
    db.Close();
    std::filesystem::remove_all(dir_);
  }
  Database db;

private:
  // Field order is fixed: the optional integer field, then `texts`, then one column per player,
  // each as 30-wide text that may be empty and defaults to "". Only a table with no players gets
  // the five trailing integer columns.
  static void MakeTable(Database& db, const std::string& name, const std::vector<std::string>& texts, int players,
                        const std::string& integer) {
    TableDef td = db.CreateTableDef(name);
    if (!integer.empty()) td.Fields().Append(td.CreateField(integer, dbInteger));
    std::vector<std::string> names = texts;
    for (int p = 0; p < players; ++p) names.push_back(PlayerName(p));
    for (const std::string& text : names) {
      Field f = td.CreateField(text, dbText, 30);
      f.SetAllowZeroLength(true);
      f.SetDefaultValue("");
      td.Fields().Append(f);
    }
    if (players == 0)
      for (const char* number : {"YTDT", "YTDP", "Wks", "Week 1T", "Week 1P"}) td.Fields().Append(td.CreateField(number, dbInteger));
    db.TableDefs().Append(td);
  }
  std::filesystem::path dir_;
};

void BM_SaveWeek(benchmark::State& state) {
  Season season;
  for (auto _ : state) {
    Recordset week = season.db.OpenRecordset("Week1");
    // Field 0 is the integer Row, so only the text fields from 1 on are written; for example,
    // field 18 gets "Lions|1".
    const int fields = week.Fields().Count();
    for (; !week.Eof(); week.MoveNext()) {
      week.Edit();
      for (int f = 1; f < fields; ++f) week.Fields(f).SetValue("Lions|" + std::to_string(f % 17));
      week.Update();
    }
    // Every WeekTotals row receives the same week values.
    Recordset totals = season.db.OpenRecordset("WeekTotals");
    for (; !totals.Eof(); totals.MoveNext()) {
      totals.Edit();
      totals.Fields("Week 1T").SetValue(7);
      totals.Fields("Week 1P").SetValue(42);
      totals.Fields("YTDCol").SetValue("7 ---- YTD --- 42");
      totals.Update();
    }
  }
}
BENCHMARK(BM_SaveWeek)->Unit(benchmark::kMillisecond);

void BM_LoadWeek(benchmark::State& state) {
  Season season;
  for (auto _ : state) {
    // The character total goes to DoNotOptimize so that the reads count as used.
    std::size_t characters = 0;
    Recordset week = season.db.OpenRecordset("Week1");
    for (; !week.Eof(); week.MoveNext())
      for (int f = 0; f < week.Fields().Count(); ++f) characters += week.Fields(f).Value().ToText().size();
    // The sort is on text, so "Player 10" comes before "Player 2".
    Recordset totals = season.db.OpenRecordset("SELECT * FROM WeekTotals ORDER BY [Player]");
    for (; !totals.Eof(); totals.MoveNext()) characters += totals.Fields("YTDCol").Value().ToText().size();
    benchmark::DoNotOptimize(characters);
  }
}
BENCHMARK(BM_LoadWeek)->Unit(benchmark::kMillisecond);

void BM_FindEveryPlayer(benchmark::State& state) {
  Season season;
  for (auto _ : state) {
    Recordset totals = season.db.OpenRecordset("WeekTotals");
    for (int p = 0; p < Players; ++p) {
      // Each player is a separate search with a bound parameter; the NoMatch result is kept so
      // that the search counts as used.
      totals.FindFirst("[Player] = ?", {PlayerName(p)});
      benchmark::DoNotOptimize(totals.NoMatch());
    }
  }
}
BENCHMARK(BM_FindEveryPlayer)->Unit(benchmark::kMillisecond);

}  // namespace
