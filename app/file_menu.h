#pragma once
// The File menu: its title prepares the grid report's items once the edit has ended, and its own commands Undo
// Changes, Clear Grid and Close.

namespace vd {

class FrmVandreth;

// The items of MnuFile that run a command here (0 to 2 open the season dialog).
enum FileMenuItem { UndoChangesItem = 7, ClearGridItem = 9, CloseItem = 11 };

// The File menu's title: SavingOnLeave cleared, the edit ended, then the grid report's items by whether the week's
// report exists and whether its program still shows it.
void PrepareFileMenu(FrmVandreth& w);

// The shown week reloaded as stored, dropping the grid's changes; with SavePosition the player columns keep their
// present order. A failed reload is told and the window given back.
void UndoChanges(FrmVandreth& w);

// Every cell below the header rows emptied, without touching the database; the week turns dirty only when it holds
// something worth keeping: a cell outside the winner column, in a week saved before.
void ClearGrid(FrmVandreth& w);

}  // namespace vd
