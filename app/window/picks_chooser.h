#pragma once
// The picks files window's "Get Picks For:" chooser (a sorted list: "", the many-files entry, a line of asterisks,
// then the players), kept in step with the grid's players while that window is shown. Nothing happens while it is
// not shown.

#include <string>

#include "app/window/week_grid_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_roles.h"

namespace vd {


// The chooser's fixed entries: the many-files entry (" Selected Player Files" while two or more files are selected)
// and the separator, whose choice clears the choice.
inline constexpr const char* ManyFilesEntry = "   Player Named Files";
inline constexpr const char* SelectedFilesEntry = " Selected Player Files";
inline constexpr const char* SeparatorEntry = "**************************";

bool PicksChooserShown(const WindowHooksRole& w);
// Emptied and filled again: the three fixed items, then the name of every player column in column order.
void RebuildPicksChooser(WindowRoles<WeekGridRole, WindowHooksRole> w);
// The name added and selected unless an item from item 1 on already equals it, ignoring case.
void AddToPicksChooser(WindowRoles<WeekGridRole, WindowHooksRole> w, const std::string& name);
// The first item from item 1 on that equals the name, ignoring case, taken out.
void RemoveFromPicksChooser(WindowRoles<WeekGridRole, WindowHooksRole> w, const std::string& name);

}  // namespace vd
