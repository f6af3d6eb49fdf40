#pragma once
// The totals pop-up MnuPopList as its button opens it: the week saved first, the Week By Week player items
// rebuilt, the report items set by the report's file and whether it is open.

namespace vd {

class FrmVandreth;

void PopUpTotalsMenu(FrmVandreth& w);

}  // namespace vd
