#pragma once
// Winner marking and the players' header totals: FrmVandreth::MarkCorrectPicks recolours the picks of the current
// game row; FrmVandreth::RefreshPlayerTotals(Scope) rewrites the week and year-to-date cells from the grid.

#include <string>

namespace vd {

class FrmVandreth;

// RefreshPlayerTotals scopes.
enum TotalsScope { SelectedColumnOnly = 0, EveryPlayerColumn = 1 };

// Above this many columns a refresh of every player shows the hourglass.
inline constexpr int HourglassColumns = 29;

// The fore colour a pick cell takes against its row's winner, given the colour it has.
int PickColorFor(const std::string& pick, const std::string& winner, int currentColor);

// Marks the week changed when a commit changed a cell, and shows the undo items while it is changed.
void NoteCellChange(FrmVandreth& w, bool changed);

}  // namespace vd
