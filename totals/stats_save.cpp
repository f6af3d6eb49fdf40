/*
 * Runs the auto-save prompt before a statistics command with the main window kept disabled, and
 * restores a usable window if the save throws.
 */
#include "totals/stats_save.h"

#include "app/window/long_operation.h"
#include "store/week_store.h"

namespace vd {

bool SaveWeekBeforeStats(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole> w, AutoSaveCommand command) {
  try {
    AutoSaveContext context;
    context.KeepMainDisabled = true;
    return AutoSavePrompt(
        w, command, ShownWeekSaver(w), context);
  } catch (const std::exception&) {
    // A thrown error undoes the statistics setup (strip, cancel notice, teams flag, disabled
    // window) and stops the command.
    HideProgressStrip(w);
    w.SetCancelNoticeShown(false);
    w.SetStatsWithTeams(false);
    w.SetEnabled(true);
    return false;
  }
}

}  // namespace vd
