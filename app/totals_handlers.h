#pragma once
// The totals list's and the Reports menus' events connected to their handlers.

namespace vd {

class FrmVandreth;

void ConnectTotalsHandlers(FrmVandreth& w);

}  // namespace vd
