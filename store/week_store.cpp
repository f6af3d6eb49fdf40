#include "store/week_store.h"

#include "store/week_load.h"
#include "store/week_save.h"

namespace vd {

void WeekStore::SaveLoadWeek(int Mode) {
  switch (Mode) {
    case SaveShownWeek:
    case SaveLeftWeek:
    case SaveBeforeStats:
    case SaveBeforeSpreadsheet:
    case SaveBeforeAllPlayerStats:
    case SaveBeforeOnePlayerStats:
      weekstore::SaveWeek(w_, *this, Mode);
      break;
    case LoadShownWeek:
    case LoadOpenedSeason:
    case ReloadShownWeek:
      weekstore::LoadWeek(w_, *this, Mode);
      break;
    default:  // the player-field modes live apart
      break;
  }
}

}  // namespace vd
