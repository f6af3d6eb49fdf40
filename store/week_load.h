#pragma once
// Loading a week into the grid: its fields in column order, the picks padded and coloured, the players' totals.

#include "app/window/save_load_mode.h"

namespace vd {

class FrmVandreth;
class WeekStore;

namespace weekstore {

// The load of SaveLoadWeek's modes 1, 6 and 8.
void LoadWeek(FrmVandreth& w, WeekStore& store, SaveLoadMode mode);

}  // namespace weekstore
}  // namespace vd
