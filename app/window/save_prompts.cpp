/*
 * Asks about, or carries out, the saving of a changed week. `AutoSavePrompt` lets a clean week
 * through at once. Otherwise it looks up the command's sentence, save mode and modality in a
 * table, asks Yes/No unless "Auto" is on, and then saves while the main window is disabled.
 * `SaveChangesPrompt` returns Save without asking when "Auto" is on. The season variant always
 * asks, and both map the answer to a `SaveChoice` through `AskToSave`.
 */
#include "app/window/save_prompts.h"

#include <string>

#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "app/window/option_checks.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "app/window/product_title.h"

namespace vd {

namespace {

// Re-enables the main window however the save ends, unless a long operation takes that over on success.
class DisabledWhileSaving {
public:
  // The constructor disables the window at once. If the save throws, `Succeeded` is never called,
  // so the destructor re-enables the window even when `keepOnSuccess` is set.
  DisabledWhileSaving(const WindowRole& main, bool keepOnSuccess) : main_(main), keep_(keepOnSuccess) {
    main_.SetEnabled(false);
  }
  ~DisabledWhileSaving() {
    if (!keep_ || !succeeded_) main_.SetEnabled(true);
  }
  void Succeeded() { succeeded_ = true; }

private:
  const WindowRole& main_;
  bool keep_;
  bool succeeded_ = false;
};

// For example, `SystemModalWhilePicksShown` with the picks window hidden gives only `vbYesNo +
// vbInformation`.
int AutoSaveButtons(BoxModality box, bool picksShown) {
  const bool systemModal =
      box == BoxModality::AlwaysSystemModal || (box == BoxModality::SystemModalWhilePicksShown && picksShown);
  return vb::vbYesNo + vb::vbInformation + (systemModal ? vb::vbSystemModal : 0);
}

SaveChoice AskToSave(const std::string& prompt) {
  switch (vb::MsgBox(prompt, vb::vbYesNoCancel + vb::vbExclamation, ProductTitle)) {
    case vb::vbYes: return SaveChoice::Save;
    case vb::vbNo: return SaveChoice::DontSave;
    // Cancel and any other return, such as a closed box, both count as Cancel.
    default: return SaveChoice::Cancel;
  }
}

}  // namespace

const AutoSaveQuestion& AutoSaveQuestionOf(AutoSaveCommand command) {
  // The rows follow the order of the `AutoSaveCommand` enumerators and are indexed by their value.
  // A new command therefore needs its row at the same position. Both player-stats rows share a
  // sentence but differ in save mode.
  static const AutoSaveQuestion questions[] = {
      {"Opening the Season Stats Window will automatically save the changes.",
       SaveLoadMode::SaveBeforeStats, BoxModality::Information},
      {"Opening the Player Stats List will automatically save the changes.",
       SaveLoadMode::SaveBeforeAllPlayerStats, BoxModality::Information},
      {"Opening the Player Stats List will automatically save the changes.",
       SaveLoadMode::SaveBeforeOnePlayerStats, BoxModality::Information},
      {"Opening the reports list will automatically save the changes.",
       SaveLoadMode::SaveShownWeek, BoxModality::SystemModalWhilePicksShown},
      {"Opening the reports menu will automatically save the changes.",
       SaveLoadMode::SaveShownWeek, BoxModality::SystemModalWhilePicksShown},
      {"Positioning the players will automatically save the changes.",
       SaveLoadMode::SaveShownWeek, BoxModality::SystemModalWhilePicksShown},
      {"Creating a Viewer File will automatically save the changes.",
       SaveLoadMode::SaveShownWeek, BoxModality::AlwaysSystemModal},
      {"Creating a spreadsheet will automatically save the changes.",
       SaveLoadMode::SaveBeforeSpreadsheet, BoxModality::Information},
  };
  return questions[static_cast<int>(command)];
}

bool AutoSavePrompt(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> main, AutoSaveCommand command, const WeekSaver& save, AutoSaveContext context) {
  if (main.WeekDirty() == 0) return true;
  const AutoSaveQuestion& setup = AutoSaveQuestionOf(command);
  if (!AutoSaveOn(main)) {
    const std::string prompt = std::string(setup.Sentence) + "\nDo you want to continue?";
    // Only No stops the command; Yes goes on to save.
    if (vb::MsgBox(prompt, AutoSaveButtons(setup.Box, context.PicksWindowShown), ProductTitle) == vb::vbNo) {
      main.FlexGrid.SetFocus();
      return false;
    }
  }
  {
    // The braces end the guard before the pause below, so the window's state is settled by the
    // time the pause runs.
    DisabledWhileSaving disabled(main, context.KeepMainDisabled);
    save(setup.SaveMode);
    disabled.Succeeded();
  }
  vb::Pause(0.1);
  return true;
}

SaveChoice SaveChangesPrompt(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> main) { return SaveChangesPrompt(main, main.CmbWeek.Text()); }

SaveChoice SaveChangesPrompt(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> main, const std::string& weekText) {
  if (main.WeekDirty() == 0) return SaveChoice::NothingToSave;
  // When "Auto" is on, this returns Save without asking.
  if (AutoSaveOn(main)) return SaveChoice::Save;
  return AskToSave("   Save Changes to" + weekText + " ?");
}

SaveChoice SeasonSaveChangesPrompt(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> main, const std::string& seasonName) {
  if (main.WeekDirty() == 0) return SaveChoice::NothingToSave;
  // Unlike `SaveChangesPrompt`, this asks even when "Auto" is on, and it names the season after
  // the week.
  return AskToSave("Save Changes to" + main.CmbWeek.Text() + " (" + seasonName + ")");
}

}  // namespace vd
