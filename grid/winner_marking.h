#pragma once
// Winner marking and the players' header totals: the picks of a game row recoloured against its winner, and the
// week and year-to-date cells of the player columns rewritten from the grid.

#include <string>

#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"

namespace vd {

// RefreshPlayerTotals scopes.
enum class TotalsScope { SelectedColumnOnly = 0, EveryPlayerColumn = 1 };

// Above this many columns a refresh of every player shows the hourglass.
inline constexpr int HourglassColumns = 29;

// The fore colour a pick cell takes against its row's winner, given the colour it has.
int PickColorFor(const std::string& pick, const std::string& winner, int currentColor);

// Marks the week changed when a commit changed a cell, and shows the UndoItems while it is changed.
void NoteCellChange(WeekStateRole& w, bool changed);

// Recolours the picks of the current game row against its winner (Row = RowSel; EditCol is current afterwards).
void MarkCorrectPicks(WindowRoles<WeekGridRole, WeekStateRole> w);
// Rewrites the week and year-to-date cells of the selected column (0) or of every player column (1).
void RefreshPlayerTotals(WindowRoles<WeekGridRole, WeekStateRole> w, TotalsScope Scope);

}  // namespace vd
