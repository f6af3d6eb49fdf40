#pragma once
// The main window's handlers around the grid: the scroll buttons, the auto-scroll timer, the row labels, the
// CommandBox, Clear Column and the picks menu.

namespace vd {

class FrmVandreth;

// Connects those controls' events to the window's handlers.
void ConnectGridSurroundings(FrmVandreth& w);

}  // namespace vd
