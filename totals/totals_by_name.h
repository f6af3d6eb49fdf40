#pragma once
// The current week's totals and the year to date in name order, each player keeping the place the ranked list
// shows him in.

namespace vd {

class FrmVandreth;

// Kind 0 the current week, 1 the year to date; any other value does nothing. Reads the places from the ranked
// view the list shows now.
void FillTotalsListByName(FrmVandreth& w, int& Kind);

}  // namespace vd
