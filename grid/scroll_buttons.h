#pragma once
// The scroll buttons above the grid's right end (CmdScroll): left by a group, left by one, right by one, right by a
// group, the auto-scroll button with the picture of the last direction, and the two hidden buttons that hide and
// show the game columns; their tips, their focus, and the Loop menu of the auto-scroll button.

#include <string_view>

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// The buttons' indexes beyond the four directions (AutoScrollDirection).
enum ScrollButton { HideGamesButton = 4, ShowGamesButton = 5, AutoScrollButton = 6 };

// The picture (a resource name) of a direction 0 to 3.
std::string_view ScrollPicture(int direction);

// CmdScroll_Click.
void PressScrollButton(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
    int Index);
// CmdScroll_MouseMove: the button's tip; over the stopped auto-scroll button a paused run is forgotten.
void ShowScrollTip(WeekGridRole& w, int Index);
// CmdScroll_MouseDown: the right button on the auto-scroll button offers Loop while it does not run.
void ScrollButtonMouseDown(WindowRoles<WeekGridRole, MenusRole, WindowRole> w, int Index, int Button, float X);
// MnuScroll_Click: Loop turned over and stored at once.
void ToggleScrollLoop(MenusRole& w);
// CmdScroll_GotFocus and CmdScroll_LostFocus.
void ScrollButtonFocused(TotalsListRole& w);
void ScrollButtonLeft(WeekGridRole& w, int Index);
// OptSelect_LostFocus: the NeutralOption holds the focus while the auto-scroll runs; losing it pauses the run.
void ModeOptionLeft(WeekGridRole& w);

}  // namespace vd
