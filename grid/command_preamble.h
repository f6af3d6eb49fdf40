#pragma once
// The opening that commands run first: the end of the edit with each command's own steps around it, and the grid
// handlers' own form of it.

#include "app/window/mailbox_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// The commands that open with the end of the edit, each with its own steps.
enum class Preamble {
  WeekListFocus,     // the week list gets the focus
  WindowClick,       // the window's surface or its title label
  MenuTitle,         // the File, Tools, Help, Players and Reports menu titles
  Toolbar,           // a toolbar button other than Stats, Viewer and Spreadsheet
  HelpItem,          // the help item of the Help menu
  RowLabel,          // a game row's label, unless the highlight is being moved by the keyboard
  ScrollButtons,     // after the scroll buttons have dealt with a running auto-scroll themselves
  ModeOptions,       // the Set Games and Click Winners options
  FindBlankPick,     // the blank and zero-point pick search
  TotalsViewFirst,   // the totals list views 0 and 1
  TotalsViewOther,   // the other totals list views
  TotalsDropButton,  // the totals list's drop button
  ListButtons,       // the buttons beside the totals list
  PicksRequest,      // a request to load picks files
};

// Runs the opening; false when the command must do nothing (the edit was refused, or the request is the
// program's own).
bool CommandPreamble(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w,
    Preamble caller);

// The grid's own mouse and key handlers: the word by the current cell, with GridClickFlag where the highlight may
// drop, then the end of the edit and the editors hidden. False when the edit was refused.
void SetGridCellRequest(WindowRoles<WeekGridRole, MailboxRole> w);
bool GridPreamble(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w,
                  bool focusNeutral);

}  // namespace vd
