/*
 * Sets up the progress strip, then wires grid editing into the window.
 */
#include "app/routines_wiring.h"

#include "app/long_operation.h"
#include "grid/grid_cell_events.h"

namespace vd {

void WireSharedRoutines(FrmVandreth& w) {
  SetUpProgressStrip(w);
  WireGridEditing(w);
}

}  // namespace vd
