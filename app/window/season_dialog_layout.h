#pragma once
// Where the season dialog's controls lie, their captions and colours.

namespace vd {

class FrmNew;

// Run once by the dialog's constructor.
void PlaceSeasonDialogControls(FrmNew& f);

}  // namespace vd
