// Growing the open season by whole weeks, and rebuilding one of its week tables.
#include "app/window/main_window.h"
#include "platform/dao/dao.h"
#include "store/season_db.h"
#include "store/season_transaction.h"

namespace vd {

void SeasonStore::AddSeasonWeeks() {
  vb::dao::Database& db = *w_.SeasonDb;
  // The tables, not the week list, say which weeks exist: the list may have been shortened by a schedule file.
  const int last = LastWeekTable(db);
  SeasonTransaction transaction(db);
  for (int i = 1; i <= w_.WeeksToAdd; ++i) CreateWeekTable(db, last + i);
  for (int i = 1; i <= w_.WeeksToAdd; ++i) AddWeekTotalsColumns(db, last + i);
  transaction.Commit();
}

void SeasonStore::RebuildWeekTable(const std::string& table, RebuildFields fields) {
  vd::RebuildWeekTable(*w_.SeasonDb, table, fields);
}

}  // namespace vd
