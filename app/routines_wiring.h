#pragma once
// Sets up the controls of the shared routines and wires the end-edit protocol into the main window.

namespace vd {

class FrmVandreth;

void WireSharedRoutines(FrmVandreth& w);

}  // namespace vd
