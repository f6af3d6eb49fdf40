#pragma once
// The wiring of the main window: one object of each subsystem, handed to the window, and each of the window's
// events that reaches a subsystem connected to its handler. The program runs it once on its main window, and so
// does a test that drives the window as the user does.

namespace vd {

class FrmVandreth;

void WireMainWindow(FrmVandreth& w);

}  // namespace vd
