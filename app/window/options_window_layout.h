#pragma once
// Where the Options window's controls lie, their captions and their design-time values.

namespace vd {

class FrmOptions;

// Run once by the window's constructor.
void PlaceOptionsWindowControls(FrmOptions& f);

}  // namespace vd
