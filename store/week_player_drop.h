#pragma once
// A player leaving the shown week (SaveLoadWeek mode 2): his field goes, his totals no longer count the week, and,
// when the user chooses so, he leaves the season.

namespace vb::dao {
class Recordset;
}

namespace vd {

class FrmVandreth;

namespace weekstore {

// The player is the text of the grid's current cell (his header); the grid itself is left to the caller.
void DropPlayerFromWeek(FrmVandreth& w);

// The WeekTotals row under the recordset's cursor no longer counts the week: 'Off', its teams and points out of the
// year to date (a negative week value counting as 0), the week's values -1 and 1000, one week fewer for a saved
// week (never below 0), and YTDCol rebuilt in the grid's cell width.
void UncountWeek(FrmVandreth& w, vb::dao::Recordset& row, int week, bool saved);

}  // namespace weekstore
}  // namespace vd
