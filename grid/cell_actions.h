#pragma once
// What a click or a key does to a grid cell once the edit has ended: the actions the mouse and the keyboard share.
// Each works on the grid's current cell and sets the EditCell before it opens an editor or a menu.

namespace vd {

class FrmVandreth;

// Whether the action came from a mouse press (menus at the pointer) or from a key (menus by the cell).
enum class CellVariant { Mouse, Keyboard };

// Offers "&Clear Column" for the current column when it holds something to clear.
void OfferClearColumn(FrmVandreth& w, CellVariant variant);
// Cell (1,0): sets the week's games from the schedule when it has none, then offers the games file.
void SetGamesCellAction(FrmVandreth& w);
// A player's week or year-to-date cell: his picks menu, Clear Column, or the player menu of a free column.
void PlayerTotalsCellAction(FrmVandreth& w, CellVariant variant);
// Click Winners: the clicked team cell's team becomes its game's winner.
void MarkWinnerByClick(FrmVandreth& w);

// Makes the grid's current cell the EditCell.
void SetEditCell(FrmVandreth& w);
// Moves the cursor to the current column's header cell and makes it the EditCell (the player menu's place).
void MoveToHeaderCell(FrmVandreth& w, bool clearText);

}  // namespace vd
