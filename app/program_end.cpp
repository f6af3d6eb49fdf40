#include "app/program_end.h"

#include "app/main_window.h"
#include "platform/dao/database.h"
#include "platform/vb_error.h"
#include "store/season_file_care.h"

namespace vd {

void CloseSeasonAtExit(FrmVandreth& w) {
  try {
    w.Hide();
    if (w.SeasonDb) {
      w.SeasonDb->Close();
      w.SeasonDb.reset();
      w.fileCare().CompactAndBackUpSeason();
    }
  } catch (const vb::VbError&) {
  }
  w.EndProgram();
}

}  // namespace vd
