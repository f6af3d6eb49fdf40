#pragma once
// Picks files dropped with the mouse: on the week grid (one file read into its player's column, or the column it
// was dropped on, two or more handed to the batch), and on the picks files window's list (copied into its folder);
// and the drag of files out of that list, which tells the grid's drop where they came from.

#include <string>

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vb {
struct DropData;
}

namespace vd {

class FrmFile;

// FlexGrid_OLEDragOver: where the pointer is over the grid, in twips.
void GridDragOver(WeekGridRole& w, float X);
// FlexGrid_OLEDragDrop.
void GridFilesDropped(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
                      vb::DropData& Data);

// File1_OLEGiveFeedback, File1_OLECompleteDrag and File1_OLEDragDrop of the picks files window.
void PicksListDragFeedback(WindowRoles<WeekGridRole, MailboxRole> w, FrmFile& f, bool& DefaultCursors);
void PicksListDragEnded();
void PicksListFilesDropped(WindowRole& w, FrmFile& f, vb::DropData& Data);

}  // namespace vd
