#include "store/season_db_weeks.h"

#include "platform/dao/dao.h"
#include "store/season_db.h"
#include "store/season_transaction.h"

namespace vd {

void AddSeasonWeeks(WindowRoles<WeekStateRole, MailboxRole> w) {
  vb::dao::Database& db = *w.SeasonDb;
  // The tables, not the week list, say which weeks exist: the list may have been shortened by a schedule file.
  const int last = LastWeekTable(db);
  SeasonTransaction transaction(db);
  for (int i = 1; i <= w.WeeksToAdd; ++i) CreateWeekTable(db, last + i);
  for (int i = 1; i <= w.WeeksToAdd; ++i) AddWeekTotalsColumns(db, last + i);
  transaction.Commit();
}

}  // namespace vd
