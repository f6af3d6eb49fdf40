#pragma once
// Whether an in-grid editor is open, and all of them hidden.

namespace vd {

class FrmVandreth;

// An in-grid editor is open: one that EndGridEdit would commit.
bool EditorOpen(const FrmVandreth& w);

// Hides every in-grid editor and the scratch lists, and the totals list's sort button when asked.
void HideEditors(FrmVandreth& w, bool withSortButton = true);

}  // namespace vd
