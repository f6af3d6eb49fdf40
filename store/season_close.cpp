#include "store/season_close.h"

#include "app/window/main_window.h"
#include "platform/dao/dao.h"

namespace vd {

void CloseSeasonIgnoringFailure(FrmVandreth& w) {
  try {
    CloseSeasonThrowingFailure(w);
  } catch (const vb::VbError&) {  // the database has let go of the file all the same
  }
}

void CloseSeasonThrowingFailure(FrmVandreth& w) {
  if (!w.SeasonDb) return;
  try {
    w.SeasonDb->Close();
  } catch (const vb::VbError&) {
    w.SeasonDb.reset();
    throw;
  }
  w.SeasonDb.reset();
}

}  // namespace vd
