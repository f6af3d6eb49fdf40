#pragma once
// Putting away a progress strip that a caller left shown when the totals list takes over the status area.

namespace vd {

class FrmVandreth;

// ProgBar and PicBar hidden, a moment for the window to repaint, then the strip wiped to its back colour.
void HideProgressStrip(FrmVandreth& w);

}  // namespace vd
