#pragma once
// File > Print and the toolbar's Print pop-up: the shown week's grid printed in one of the three layouts, page by
// page, with the progress strip; Esc stops it before a block.

namespace vd {

class FrmVandreth;

// Index is the PrintLayout; any other value does nothing. Failures end in the printer's message.
void PrintWeekGrid(FrmVandreth& w, int Index);

}  // namespace vd
