#pragma once
// The two questions about a week's unsaved changes: before a command that saves the week itself
// (AutoSavePrompt), and before the week or the program is left (SaveChangesPrompt).

#include <functional>
#include <string>
#include <string_view>

#include "app/window/save_load_mode.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {


// The commands that save the shown week before they run.
enum class AutoSaveCommand {
  SeasonStats,
  PlayerStatsAll,
  PlayerStatsOne,
  ReportsList,
  ReportsMenu,
  PositionPlayers,
  ViewerFile,
  Spreadsheet,
};

enum class BoxModality { Information, SystemModalWhilePicksShown, AlwaysSystemModal };

struct AutoSaveQuestion {
  std::string_view Sentence;
  SaveLoadMode SaveMode;
  BoxModality Box;
};

const AutoSaveQuestion& AutoSaveQuestionOf(AutoSaveCommand command);

// Saves the shown week with a week-store mode.
using WeekSaver = std::function<void(SaveLoadMode Mode)>;

struct AutoSaveContext {
  bool PicksWindowShown = false;
  // The command goes on with a long operation of its own, which enables the main window when it ends.
  bool KeepMainDisabled = false;
};

// True when the command may go on: the week was clean, or it has been saved (asked first unless "Auto" is on).
// No gives the grid the focus and stops the command. The main window is enabled again on every way out of the
// save, a failing one included (the failure goes on to the caller).
bool AutoSavePrompt(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> main, AutoSaveCommand command, const WeekSaver& save,
                    AutoSaveContext context = {});

// What to do with a changed week that is being left.
enum class SaveChoice { NothingToSave, Save, DontSave, Cancel };

// Leaving a week or the program: "   Save Changes to <week> ?" unless "Auto" is on, which saves. The week is the
// one the week list shows, or weekText when the list has moved on already.
SaveChoice SaveChangesPrompt(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> main);
SaveChoice SaveChangesPrompt(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> main, const std::string& weekText);
// The season commands New, Open and Save As ask whatever "Auto" says: "Save Changes to <week> (<season>)".
SaveChoice SeasonSaveChangesPrompt(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> main, const std::string& seasonName);

}  // namespace vd
