#pragma once
// The player menu over a player column: its items shown by the number of players, its submenus rebuilt from the
// season's players each time it opens.

#include "grid/cell_actions.h"

namespace vd {

// The player menu for the current column (nothing for a game column); PlayerPopupOpen while it is shown.
void OpenPlayerPopup(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole> w,
                     CellVariant variant);

}  // namespace vd
