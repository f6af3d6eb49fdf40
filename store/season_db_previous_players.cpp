// Carrying the players of the season left into a new season.
#include "app/window/main_window.h"
#include "platform/dao/dao.h"
#include "store/season_db.h"

namespace vd {

// The new season is SeasonDb, held exclusively; the season left is read through that connection.
void SeasonStore::CopyPreviousPlayers() {
  if (w_.SeasonFileArg.empty() || w_.PreviousSeasonFile.empty() || !w_.SeasonDb) return;
  try {
    w_.SeasonDb->Execute("INSERT INTO WeekTotals (Player, Current) SELECT Player, Current FROM WeekTotals IN " +
                         vb::dao::QuoteString(ProgramFile(w_.PreviousSeasonFile)) + ";");
  } catch (const vb::VbError&) {  // the new season simply starts without players
  }
}

}  // namespace vd
