// Carrying the players of the season left into a new season.
#include "app/file_passwords.h"
#include "app/main_window.h"
#include "platform/dao/dao.h"
#include "store/season_db.h"

namespace vd {

void SeasonStore::CopyPreviousPlayers() {
  if (w_.SeasonFileArg.empty() || w_.PreviousSeasonFile.empty()) return;
  try {
    vb::dao::Database previous = vb::dao::DBEngine::OpenDatabase(ProgramFile(w_.PreviousSeasonFile), true, false,
                                                                 ";pwd=" + SeasonPassword());
    previous.Execute("INSERT INTO WeekTotals IN " + vb::dao::QuoteString(ProgramFile(w_.SeasonFileArg)) +
                     " SELECT Player,Current FROM WeekTotals;");
    previous.Close();
  } catch (const vb::VbError&) {  // the new season simply starts without players
  }
}

}  // namespace vd
