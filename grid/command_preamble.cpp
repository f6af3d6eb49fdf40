/*
 * Runs the shared opening of commands and grid handlers. Each caller's row in a step table decides
 * the focus moves, whether auto-scroll stops and which highlight word is set; EndGridEdit then
 * commits the open editor. A RequestWord left non-empty afterwards stops the command. Otherwise
 * the editors are hidden and any caller-specific focus follows.
 */
#include "grid/command_preamble.h"

#include "app/window/mailbox_role.h"
#include "app/window/mailbox_words.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "grid/auto_scroll.h"
#include "grid/editors_shown.h"
#include "grid/end_edit.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/check_box.h"
#include "platform/forms/option_button.h"

namespace vd {

namespace {

// One row of the caller table; StopFocusesGrid reaches StopAutoScroll only when Stop is set.
struct PreambleSteps {
  bool Focus;
  bool Stop;
  bool StopFocusesGrid;
  bool Drop;  // the word becomes DropHighlight; otherwise KeepHighlight when Keep, else unchanged
  bool Keep;
  bool HideSortButton;
};

PreambleSteps StepsOf(Preamble caller) {
  switch (caller) {
    case Preamble::WeekListFocus: return {false, false, true, true, false, true};
    case Preamble::WindowClick: return {true, false, true, false, false, true};
    case Preamble::MenuTitle: return {true, true, true, true, false, true};
    case Preamble::Toolbar: return {false, false, true, false, false, false};
    case Preamble::HelpItem: return {false, true, false, true, false, true};
    case Preamble::RowLabel: return {true, false, true, false, true, true};
    case Preamble::ScrollButtons: return {false, false, true, false, false, false};
    case Preamble::ModeOptions: return {false, false, true, false, false, true};
    case Preamble::FindBlankPick: return {true, false, true, true, false, true};
    case Preamble::TotalsViewFirst: return {false, false, true, false, false, false};
    case Preamble::TotalsViewOther: return {false, false, true, false, false, true};
    case Preamble::TotalsDropButton: return {false, false, true, false, false, false};
    case Preamble::ListButtons: return {false, false, true, false, false, false};
    case Preamble::PicksRequest: return {false, false, true, false, false, true};
  }
  // A value outside the enum gets every step switched off.
  return {};
}

}  // namespace

bool CommandPreamble(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w,
    Preamble caller) {
  const PreambleSteps steps = StepsOf(caller);
  // A drop the program raised itself, marked by OwnDropDown, is not handled as a command.
  if (caller == Preamble::TotalsDropButton && RequestWordIs(w, OwnDropDown)) return false;
  if (steps.Focus) w.NeutralOption().SetFocus();
  if (steps.Stop) StopAutoScroll(w, steps.StopFocusesGrid);
  // No caller has both Drop and Keep set, so at most one word is written here.
  if (steps.Drop) SetRequestWord(w, DropHighlight);
  if (steps.Keep) SetRequestWord(w, KeepHighlight);
  EndGridEdit(w);
  // After EndGridEdit, any non-empty RequestWord stops the command; a picks request also unchecks
  // ChkPicks.
  if (!RequestWord(w).empty()) {
    if (caller == Preamble::PicksRequest) w.ChkPicks.SetValue(0);
    return false;
  }
  HideEditors(w, steps.HideSortButton);
  if (caller == Preamble::WindowClick) {
    w.NeutralOption().SetFocus();
    w.FlexGrid.SetFocus();
  }
  if (caller == Preamble::Toolbar) w.NeutralOption().SetFocus();
  return true;
}

void SetGridCellRequest(WindowRoles<WeekGridRole, MailboxRole> w) {
  const vb::FlexGrid& g = w.FlexGrid;
  // Both words are cleared first so nothing from an earlier command carries over.
  SetRequestWord(w, "");
  SetFlagWord(w, "");
  const int row = g.Row();
  const bool gameRow = IsGameRow(row);
  const bool hasTeam = gameRow && RowHasTeam(g, row);
  // Example: with the cursor at or right of the Winner column on a game row that has a team, the
  // highlight drops and the click is flagged; a non-game row or a row without a team keeps the
  // highlight.
  if (g.Col() >= WinnerColumn && hasTeam) {
    SetRequestWord(w, DropHighlight);
    SetFlagWord(w, GridClickFlag);
  } else {
    SetRequestWord(w, KeepHighlight);
  }
}

bool GridPreamble(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w,
                  bool focusNeutral) {
  if (focusNeutral) w.NeutralOption().SetFocus();
  SetGridCellRequest(w);
  EndGridEdit(w);
  if (!RequestWord(w).empty()) return false;
  // Grid handlers always hide the sort button along with the editors.
  HideEditors(w, true);
  return true;
}

}  // namespace vd
