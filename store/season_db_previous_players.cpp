/*
 * Carries the players of the season left into a new season in one of two ways. CopyPreviousPlayers
 * copies Player and Current from the previous file through the new season's own connection.
 * PlayersToCarry reads the rows from a season still open, and CopyCarriedPlayers then adds them to
 * the new season one by one.
 */
#include "store/season_db_previous_players.h"

#include "platform/dao/dao.h"
#include "store/season_db.h"

namespace vd {

// The new season is SeasonDb, held exclusively; the season left is read through that connection.
void CopyPreviousPlayers(WindowRoles<WeekStateRole, MailboxRole> w) {
  if (w.SeasonFileArg.empty() || w.PreviousSeasonFile.empty() || !w.SeasonDb) return;
  try {
    // The IN clause reads the previous file's WeekTotals as an outside table; every other column
    // of each new row takes its default.
    w.SeasonDb->Execute("INSERT INTO WeekTotals (Player, Current) SELECT Player, Current FROM WeekTotals IN " +
                         vb::dao::QuoteString(ProgramFile(w.PreviousSeasonFile)) + ";");
  } catch (const vb::VbError&) {  // the new season simply starts without players
  }
}

std::vector<CarriedPlayer> PlayersToCarry(vb::dao::Database& season) {
  std::vector<CarriedPlayer> players;
  vb::dao::Recordset rows = season.OpenRecordset(std::string(WeekTotalsTable), vb::dao::dbOpenSnapshot);
  for (; !rows.Eof(); rows.MoveNext())
    players.push_back({rows.Fields(PlayerField).Value(), rows.Fields(CurrentField).Value()});
  return players;
}

void CopyCarriedPlayers(vb::dao::Database& season, const std::vector<CarriedPlayer>& players) {
  // A dynaset allows AddNew and Update; a failing Update raises and leaves the earlier rows for
  // the caller's transaction.
  vb::dao::Recordset totals = season.OpenRecordset(std::string(WeekTotalsTable), vb::dao::dbOpenDynaset);
  for (const CarriedPlayer& p : players) {
    totals.AddNew();
    totals.Fields(PlayerField).SetValue(p.Player);
    totals.Fields(CurrentField).SetValue(p.Current);
    totals.Update();
  }
}

}  // namespace vd
