#include "store/season_close.h"

#include "app/window/week_state_role.h"
#include "platform/dao/dao.h"

namespace vd {

void CloseSeasonIgnoringFailure(WeekStateRole& w) {
  try {
    CloseSeasonThrowingFailure(w);
  } catch (const vb::VbError&) {  // the database has let go of the file all the same
  }
}

void CloseSeasonThrowingFailure(WeekStateRole& w) {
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
