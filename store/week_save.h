#pragma once
// Saving the grid into its week table and each player's week into WeekTotals, in one transaction.

#include "app/window/save_load_mode.h"

namespace vd {

class FrmVandreth;
class WeekStore;

namespace weekstore {

// The save of SaveLoadWeek's modes 0, 3 and 9 to 12.
void SaveWeek(FrmVandreth& w, WeekStore& store, SaveLoadMode mode);

}  // namespace weekstore
}  // namespace vd
