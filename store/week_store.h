#pragma once
// The week store: moves the shown week between the grid and the season database.

#include <functional>
#include <memory>

#include "app/window/mailbox_role.h"
#include "app/window/save_load_mode.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

class PaddedPicks;
struct WeekTotalsRows;

class WeekStore {
public:
  explicit WeekStore(
      WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w);
  ~WeekStore();

  // Saves (0, 3, 9 to 12) or loads (1, 6, 8) the shown week. A failing save is undone as a whole; after a failure
  // the window is usable again, the message has been shown (while the window is visible) and the error is rethrown.
  // The player-field modes (2, 4, 5, 7) keep the database in step with the grid's players; a failure undoes the
  // mode's database changes and passes on, with no message.
  void SaveLoadWeek(SaveLoadMode Mode);

  // Position Players By with the stored order, run after a save or a load when the options ask for it.
  std::function<void(int order)> AutoPosition;
  // Re-rates the guesses after a load, under HoldRedraw, writing through the WeekTotals rows the load read.
  std::function<void(WeekTotalsRows& shownWeek)> UpdateTieBreakerStandings;
  // Told the running count after every week-table record a save writes; a throw fails the save at that record.
  std::function<void(int written)> RecordWritten;

  // The pick texts the loads showed, for the loads to come.
  PaddedPicks& paddedPicks() { return *paddedPicks_; }

private:
  WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w_;
  std::unique_ptr<PaddedPicks> paddedPicks_;
};

// The save a command's save prompt runs: the window's week store in the mode the prompt chooses.
std::function<void(SaveLoadMode Mode)> ShownWeekSaver(WeekStateRole& w);

}  // namespace vd
