#pragma once
// Ending the open in-grid edit and the opening that commands run first. The RequestWord and the flag word by which
// the handlers tell each other what they are doing (so the program's own control changes are not taken for the
// user's) are the window's (app/window/mailbox_words.h).

#include "app/window/mailbox_words.h"

namespace vd {

class FrmVandreth;

// Commits the open editor (or finds none). Afterwards the RequestWord is "" (go on) or Refused: the editor has
// said why, keeps the focus with its text selected, and the caller must return at once. Label1_Click(0).
void EndGridEdit(FrmVandreth& w);

// An in-grid editor is open: one that EndGridEdit would commit.
bool EditorOpen(const FrmVandreth& w);

// Hides every in-grid editor and the scratch lists, and the totals list's sort button when asked.
void HideEditors(FrmVandreth& w, bool withSortButton = true);

bool AutoScrollRuns(const FrmVandreth& w);
// Stops the auto-scroll timer when it runs, giving the grid the focus unless told not to.
void StopAutoScroll(FrmVandreth& w, bool focusGrid = true);

// A FoundCellMark is the one cell left in the highlight colour by the blank-pick search while no row is
// highlighted; it goes back to its row's own colour.
bool IsFoundCellMark(const FrmVandreth& w, int row, int col);
// Clears a FoundCellMark on the grid's current cell.
void ClearFoundCellMark(FrmVandreth& w);

// The first game row whose label carries the highlight colour, or -1.
int HighlightedRow(const FrmVandreth& w);
// The label back to the header colour, the row's cells to the grid's own, and the highlight switched off; the
// grid's redraw is left off and the cursor on the row.
void RemoveRowHighlight(FrmVandreth& w, int row);

// Moves the game-row highlight to the row without ending the edit (through the row label's click).
void KeyboardMoveStep(FrmVandreth& w, int row);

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
bool CommandPreamble(FrmVandreth& w, Preamble caller);

// The grid's own mouse and key handlers: the word by the current cell, with GridClickFlag where the highlight may
// drop, then the end of the edit and the editors hidden. False when the edit was refused.
void SetGridCellRequest(FrmVandreth& w);
bool GridPreamble(FrmVandreth& w, bool focusNeutral);

}  // namespace vd
