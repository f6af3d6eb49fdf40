#pragma once
// The current week's totals and the year to date in name order, each player keeping the place the ranked list
// shows him in.

#include "app/window/totals_list_fill.h"

namespace vd {

class FrmVandreth;

// The current week's totals or the year to date; any other view does nothing. Reads the places from the ranked
// view the list shows now.
void FillTotalsListByName(FrmVandreth& w, TotalsListKindValue& Kind);

}  // namespace vd
