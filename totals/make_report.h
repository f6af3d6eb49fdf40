#pragma once
// MakeReport: the report file of the view the totals list shows, chosen by its caption.

namespace vd {

class FrmVandreth;

// Writes the shown view's report into the season's Reports folder; every failure is silent and leaves the old
// report (or none), and the main window enabled.
void MakeReport(FrmVandreth& w);

}  // namespace vd
