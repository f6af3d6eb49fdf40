/*
 * Routes each SaveLoadMode to its save, load or player-field routine, passing on the window roles
 * the store was built with. Saves and loads also receive the store itself, so they can reach its
 * hooks and padded picks. Modes without a case do nothing.
 */
#include "store/week_store.h"

#include "grid/week/padded_picks.h"
#include "store/week_load.h"
#include "store/week_player_drop.h"
#include "store/week_player_join.h"
#include "store/week_player_rename.h"
#include "store/week_save.h"

namespace vd {

WeekStore::WeekStore(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w)
    : w_(w), paddedPicks_(std::make_unique<PaddedPicks>()) {}

// Defined here, where PaddedPicks is a complete type, so that the unique_ptr can delete it.
WeekStore::~WeekStore() = default;

void WeekStore::SaveLoadWeek(SaveLoadMode Mode) {
  switch (Mode) {
    case SaveLoadMode::SaveShownWeek:
    case SaveLoadMode::SaveLeftWeek:
    case SaveLoadMode::SaveBeforeStats:
    case SaveLoadMode::SaveBeforeSpreadsheet:
    case SaveLoadMode::SaveBeforeAllPlayerStats:
    case SaveLoadMode::SaveBeforeOnePlayerStats:
      weekstore::SaveWeek(w_, *this, Mode);
      break;
    case SaveLoadMode::LoadShownWeek:
    case SaveLoadMode::LoadOpenedSeason:
    case SaveLoadMode::ReloadShownWeek:
      weekstore::LoadWeek(w_, *this, Mode);
      break;
    case SaveLoadMode::DropPlayerFromWeek:
      weekstore::DropPlayerFromWeek(w_);
      break;
    case SaveLoadMode::AddOffPlayers:
      weekstore::AddOffPlayers(w_);
      break;
    case SaveLoadMode::AddPlayerField:
      weekstore::AddPlayerField(w_);
      break;
    case SaveLoadMode::RenamePlayerFields:
      weekstore::RenamePlayerFields(w_);
      break;
    default:
      break;
  }
}

std::function<void(SaveLoadMode Mode)> ShownWeekSaver(WeekStateRole& w) {
  // The lambda holds its own copy of the role and asks it for its store on every call, so it
  // reaches whichever store the role gives at that time.
  return [w](SaveLoadMode mode) { w.store().SaveLoadWeek(mode); };
}

}  // namespace vd
