#include "store/week_store.h"

#include "store/week_load.h"
#include "store/week_player_drop.h"
#include "store/week_player_join.h"
#include "store/week_player_rename.h"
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
    case DropPlayerFromWeek:
      weekstore::DropPlayerFromWeek(w_);
      break;
    case AddOffPlayers:
      weekstore::AddOffPlayers(w_);
      break;
    case AddPlayerField:
      weekstore::AddPlayerField(w_);
      break;
    case RenamePlayerFields:
      weekstore::RenamePlayerFields(w_);
      break;
    default:
      break;
  }
}

}  // namespace vd
