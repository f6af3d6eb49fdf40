/*
 * Closes the main window in two phases. On the query, AskBeforeClosing hides the editors and stops
 * the auto-scroll. It then settles a changed week by the user's choice, and sets Cancel to keep
 * the window open. On the unload, CloseSeasonAtExit runs the shut-down steps in table order, stops
 * at the first that throws and reports it once. The program ends either way.
 */
#include "app/program_end.h"

#include <functional>
#include <string>

#include "app/window/main_window.h"
#include "app/window/options_window.h"
#include "app/window/option_checks.h"
#include "app/window/product_title.h"
#include "app/window/save_prompts.h"
#include "app/settings/settings.h"
#include "app/week_command.h"
#include "app/window/window_helpers.h"
#include "grid/auto_scroll.h"
#include "grid/editors_shown.h"
#include "platform/dao/dao.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/text/errors.h"
#include "platform/vb_error.h"
#include "store/column_order.h"
#include "store/season_file_care.h"
#include "store/season_layout.h"
#include "store/season_paths.h"
#include "store/season_players.h"
#include "app/settings/season_names.h"
#include "store/season_schema.h"
#include "store/store_messages.h"
#include "store/week_store.h"
#include "store/week_fields.h"

namespace vd {

namespace {

constexpr double SavePause = 0.1;

// False when the save failed: the user has been told and the window is usable again.
bool SaveBeforeClosing(FrmVandreth& w) {
  WeekCommand command(w);
  // The window is disabled before the shown week is stored, and the pause follows the store. What
  // command.Run returns decides whether the close may go on.
  return command.Run([&] {
    w.SetEnabled(false);
    command.Store(SaveLoadMode::SaveShownWeek);
    vb::Pause(SavePause);
  });
}

// The week table's fixed fields first, in their designed order; with SavePosition the players in grid order.
void RestoreFieldOrder(FrmVandreth& w) {
  const std::string table = WeekTableOfListText(w.CmbWeek.Text());
  PutFixedFieldsFirst(*w.SeasonDb, table);
  // The fixed fields are always put first; the players' column order is stored only when
  // SavePosition is checked.
  if (OptionChecked(w, OptionBox::SavePosition)) StoreColumnOrder(w, table);
}

void CloseSeasonDb(FrmVandreth& w) {
  w.SeasonDb->Close();
  // The handle is reset after Close, so later tests of SeasonDb find no season open.
  w.SeasonDb.reset();
}

struct ShutDownStep {
  const char* What;  // as the failure message names it
  std::function<void(FrmVandreth&)> Run;
};

// Steps that use *w.SeasonDb must come before CloseSeasonDb, which resets it. The copy over the
// season file comes after the compaction that makes it.
const ShutDownStep ShutDownSteps[] = {
    {"storing the last season and week",
     [](FrmVandreth& w) {
       WriteSetting(Setting::Week, w.CmbWeek.Text());
       WriteSetting(Setting::Last, w.ShownSeasonFile());
     }},
    {"marking the players as not current",
     [](FrmVandreth& w) { SetEveryPlayerOff(*w.SeasonDb); }},
    {"restoring the week's field order", RestoreFieldOrder},
    {"closing the Options window", [](FrmVandreth& w) { w.options().Unload(); }},
    {"closing the season", CloseSeasonDb},
    {"compacting the season into its backup copy", [](FrmVandreth& w) { w.fileCare().CompactSeasonIntoBackup(); }},
    {"putting the compacted copy in place of the season file",
     [](FrmVandreth& w) { w.fileCare().CopyBackupOverSeason(); }},
};

// Every step keeps the season file whole: a compacted copy replaces it only once complete.
void ReportShutDownFailure(FrmVandreth& w, const ShutDownStep& step, int number) {
  // The message names the step's What and the season file as ProgramFile gives it; WithErrorNumber
  // then adds the number.
  const std::string text = "Vandreth could not finish closing: " + std::string(step.What) + " failed." + "\n" +
                           "The season's data is in '" + ProgramFile(w.ShownSeasonFile()) + "'.";
  vb::MsgBox(WithErrorNumber(text, number), vb::vbExclamation, ProductTitle);
}

}  // namespace

void AskBeforeClosing(FrmVandreth& w, int& Cancel) {
  HideEditors(w, true);
  if (AutoScrollRuns(w)) StopAutoScroll(w);
  // An unchanged week needs no question, so the close goes on.
  if (w.WeekDirty() == 0) return;
  ClosePicksWindows(w);
  switch (SaveChangesPrompt(w)) {
    case SaveChoice::Cancel:
      Cancel = 1;
      return;
    case SaveChoice::DontSave:
      // Don't Save disables the window and lets the close go on without storing the week.
      w.SetEnabled(false);
      return;
    case SaveChoice::Save:
      // A failed save cancels the close, and the week's changes stay in the grid.
      if (!SaveBeforeClosing(w)) Cancel = 1;
      return;
    case SaveChoice::NothingToSave:
      return;
  }
}

void CloseSeasonAtExit(FrmVandreth& w) {
  ClosePicksWindows(w);
  w.Hide();
  // With no season open no step runs, and the program ends at once.
  if (!w.SeasonDb) return w.EndProgram();
  for (const ShutDownStep& step : ShutDownSteps) {
    try {
      step.Run(w);
    } catch (const std::exception& e) {
      ReportShutDownFailure(w, step, vb::ErrorNumberOf(e, vb::ErrPathFileAccess));
      // After the one report, the remaining steps are skipped, and the program still ends below.
      break;
    }
  }
  w.EndProgram();
}

}  // namespace vd
