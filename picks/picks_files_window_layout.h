#pragma once
// The picks files window as designed: its border, where its controls lie, their captions and fonts.

namespace vd {

class FrmFile;

// Run once by the window's constructor.
void PlacePicksFilesWindowControls(FrmFile& f);

}  // namespace vd
