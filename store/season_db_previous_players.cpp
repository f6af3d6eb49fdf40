#include "store/season_db_previous_players.h"

#include "app/window/main_window.h"
#include "platform/dao/dao.h"
#include "store/season_db.h"

namespace vd {

// The new season is SeasonDb, held exclusively; the season left is read through that connection.
void CopyPreviousPlayers(FrmVandreth& w) {
  if (w.SeasonFileArg.empty() || w.PreviousSeasonFile.empty() || !w.SeasonDb) return;
  try {
    w.SeasonDb->Execute("INSERT INTO WeekTotals (Player, Current) SELECT Player, Current FROM WeekTotals IN " +
                         vb::dao::QuoteString(ProgramFile(w.PreviousSeasonFile)) + ";");
  } catch (const vb::VbError&) {  // the new season simply starts without players
  }
}

}  // namespace vd
