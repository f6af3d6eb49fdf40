// The end of the program: the End of a start-up that gives up, and the closing of the season when the main window
// goes. The full shut-down (saving a changed week, the players' marks, the field order) is the File menu's.

#include "app/main_window.h"
#include "app/splash_window.h"
#include "platform/dao/database.h"
#include "platform/vb_error.h"
#include "store/season_file_care.h"

namespace vd {

void FrmVandreth::EndProgram() {
  ProgramEnded = true;
  UnloadSplash(SplashWindow);
  Hide();
  if (EndHook) EndHook();
}

// Any failure ends the program silently, leaving the season file as it is at that moment.
void FrmVandreth::CloseSeasonAtExit() {
  try {
    Hide();
    if (SeasonDb) {
      SeasonDb->Close();
      SeasonDb.reset();
      fileCare().CompactAndBackUpSeason();
    }
  } catch (const vb::VbError&) {
  }
  EndProgram();
}

}  // namespace vd
