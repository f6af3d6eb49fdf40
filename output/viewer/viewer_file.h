#pragma once
// Tools > Viewer's first item: the shown week saved, then written as its viewer file, the small encrypted database
// of the week's table and WeekTotals that the two sibling programs read, compacted, and copied into their folders.

#include <string>

#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

inline constexpr const char* ViewerFileExtension = ".vdw";
// The compaction's scratch file in the program folder; it exists only while a viewer file is compacted.
inline constexpr const char* ViewerScratchFileName = "Weeks.bck";

// The season's Grid Viewer folder, the week list's text without its leading blank and ".vdw": ".../Week 3.vdw".
std::string ViewerFilePath(const WeekStateRole& w);

// Every failure after the save ends the command with its message; the window is usable again on every way out.
void CreateViewerFile(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> w);

}  // namespace vd
