#pragma once
// What a click or a key does to a grid cell once the edit has ended: the actions the mouse and the keyboard share.
// Each works on the grid's current cell and sets the EditCell before it opens an editor or a menu.

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vb {
class FlexGrid;
}

namespace vd {

// Whether the action came from a mouse press (menus at the pointer) or from a key (menus by the cell).
enum class CellVariant { Mouse, Keyboard };

// Offers "&Clear Column" for the current column when it holds something to clear.
void OfferClearColumn(WindowRoles<WeekGridRole, MenusRole, WindowRole> w, CellVariant variant);
// Cell (1,0): sets the week's games from the schedule when it has none, then offers the games file.
void SetGamesCellAction(WindowRoles<WeekGridRole, WeekStateRole, MenusRole, WindowRole> w);
// A player's week or year-to-date cell: his picks menu, Clear Column, or the player menu of a free column.
void PlayerTotalsCellAction(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole> w,
    CellVariant variant);
// Click Winners: the clicked team cell's team becomes its game's winner.
void MarkWinnerByClick(WindowRoles<WeekGridRole, WeekStateRole> w);
// A cell of the tie-breaker row: the score pair over the result, the guess editor over a player's guess, the player
// menu of a free column; the team cells, and the game columns of a week without games, only become the EditCell.
void TieBreakerCellAction(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole> w,
    CellVariant variant);
// A player's header or pick cell, the EditCell already: the player menu, or the pick editor when the game has both
// teams. False when the pick named neither team of its game: it was emptied and nothing opened.
bool PlayerCellAction(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole> w,
                      CellVariant variant);

// Nothing to clear: the column's first filled cell from the first game row down is the tie-breaker placeholder.
bool HoldsOnlyTieBreakerPlaceholder(const WeekGridRole& w, int col);
// The first filled cell of a column from the first game row down (picks and guess), or -1.
int FirstFilledRow(const vb::FlexGrid& g, int col);

// Makes the grid's current cell the EditCell.
void SetEditCell(WeekGridRole& w);
// Moves the cursor to the current column's header cell and makes it the EditCell (the player menu's place).
void MoveToHeaderCell(WeekGridRole& w, bool clearText);

// A grid cell, for the commits that work at the EditCell and put the cursor back where it was; those moves are the
// program's own, unseen by the cell handlers.
struct GridCell {
  int Row = 0;
  int Col = 0;
};
GridCell CurrentCell(const WeekGridRole& w);
void MoveCursorTo(WeekGridRole& w, GridCell cell);
// An editor stays bound to its cell wherever the cursor has gone since: its commit starts here.
void MoveToEditCell(WeekGridRole& w);

}  // namespace vd
