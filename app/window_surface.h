#pragma once
// The main window's surface: clicks on it, on its title and on the status labels, and its resizing.

namespace vd {

class FrmVandreth;

// Form_Click and LblTitle_Click: the edit ended, the editors hidden and the grid given the focus.
void SurfaceClicked(FrmVandreth& w);
// LblPlayer_Click: the totals list's caption (1) works as the list's drop button; the others give the grid the focus.
void StatusLabelClicked(FrmVandreth& w, int Index);
// Form_Resize: the editors hidden; minimised, the picks windows close.
void WindowResized(FrmVandreth& w);

}  // namespace vd
