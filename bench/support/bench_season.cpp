#include "bench/support/bench_season.h"

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "app/mailbox_words.h"
#include "app/main_window.h"
#include "bench/support/largest_week.h"
#include "platform/dao/dao.h"
#include "platform/qt/qt_host.h"
#include "store/season_schema.h"
#include "store/season_tables.h"

namespace vd::bench {

namespace {

using namespace vb::dao;

Database MakeLargestSeason(const std::filesystem::path& folder, int weeks) {
  Database db = DBEngine::CreateDatabase((folder / "Bench.vdr").string(), dbLangGeneral, dbEncrypt);
  CreateWeekTotals(db);
  for (int week = 2; week <= weeks; ++week) AddWeekTotalsColumns(db, week);
  db.BeginTrans();
  Recordset rows = db.OpenRecordset(std::string(WeekTotalsTable), dbOpenTable);
  for (int p = 0; p < LargestPlayerCount; ++p) {
    rows.AddNew();
    rows.Fields(PlayerField).SetValue(BenchPlayerName(p));
    rows.Fields(CurrentField).SetValue(CurrentOn);
    rows.Fields(YtdTeamsField).SetValue(20 + p % 7);
    rows.Fields(YtdPointsField).SetValue(150 + p);
    rows.Update();
  }
  db.CommitTrans();
  return db;
}

}  // namespace

void StartBenchApplication() {
  static int argc = 1;
  static char name[] = "vandreth_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  static vb::qt::QtHost host;
  vb::SetHost(&host);
}

BenchFolder::BenchFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
  path_ = ::mkdtemp(pattern.data());
}

BenchFolder::~BenchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void OpenLargestSeason(FrmVandreth& w, const std::filesystem::path& folder, int weeks) {
  w.SeasonDb = std::make_unique<Database>(MakeLargestSeason(folder, weeks));
  for (int week = 1; week <= weeks; ++week) w.CmbWeek.AddItem(WeekListText(week));
  SetFlagWord(w, WeekChangeGuard);
  w.CmbWeek.SetListIndex(weeks - 1);
  SetFlagWord(w, "");
}

}  // namespace vd::bench
