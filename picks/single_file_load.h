#pragma once
// What the loaders of one player's picks share: the text buffer parsed into a column under a held redraw, the
// column brought into view first, and the offer to add a player of earlier weeks whose file it is.

#include <string>

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// ParsePicks of the buffer's text into EditCol with HoldRedraw set around it; a pause first when asked.
void ParseHeldText(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w,
                   bool pauseFirst = false);
// The column, moved to the first player position when it is not wholly in view, becomes current at row 0 and the
// EditCell; the buffer's text is parsed into it; the redraw ends on.
void LoadIntoColumn(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w, int col);
// A load ending without reading: the default pointer, the main window enabled, the redraw on and the grid's
// current column EditCol's again.
void EndLoadQuietly(WindowRoles<WeekGridRole, WindowRole> w);
// After a failed load also the picks files window, when shown, has "&Get Picks" disabled and its list read again
// (its chooser emptied first when asked).
void EndFailedLoad(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> w, bool emptyChooser);

// The first named player column (3 on) that passes the test, or -1.
int PlayerColumnWhere(const WeekGridRole& w, bool (*test)(const std::string& header, const std::string& arg),
                      const std::string& arg);
// Asks whether the player of earlier weeks joins the week; Yes adds him through the Players menu's Add list, the
// redraw left off, his column the EditCell's at row 0. True when he has his column now.
bool OfferEarlierPlayer(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, MenusRole, WindowRole> w,
                        const std::string& name);

}  // namespace vd
