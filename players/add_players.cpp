/*
 * Handles picks from the two Add lists. Item 0 adds enough columns for every listed player and
 * leaves the week store to fill them, and any other item from 2 up adds the one player it names.
 * The grid's redraw is off during the change, and column moves go through ColumnChanges, so
 * RunPlayerCommand is also handed a step that puts the columns back. Redraw comes back on unless
 * the command completed and the picks import marker is present.
 */
#include "players/add_players.h"

#include <optional>
#include <string>

#include "app/window/product_title.h"
#include "grid/cell_actions.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/control_array.h"
#include "platform/forms/menu.h"
#include "platform/text/search.h"
#include "players/player_columns.h"
#include "players/player_failure.h"
#include "store/season_players.h"
#include "store/season_schema.h"
#include "store/week_store.h"

namespace vd {

namespace {

vb::ControlArray<vb::Menu>& ItemsOf(MenusRole& w, AddList list) {
  return list == AddList::PlayersMenu ? w.MnuPlayerAdd : w.MnuAdd;
}

// The picks import's marker: the item before the last names its player with "!".
bool RedrawStaysOff(MenusRole& w, AddList list) {
  // Always reads the Players menu list, and it counts only for that list. Exists guards against a
  // list too short to have an item before the last.
  const vb::ControlArray<vb::Menu>& items = w.MnuPlayerAdd;
  return list == AddList::PlayersMenu && items.Exists(items.UBound() - 1) &&
         vb::InStr(1, items(items.UBound() - 1).Caption(), "!", vb::vbTextCompare) > 0;
}

// The item's player into his header rows when WeekTotals knows him.
void HeadColumn(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole> w, const std::string& name) {
  const std::optional<StoredPlayer> stored = FindStoredPlayer(*w.SeasonDb, name);
  // A name missing from the season store leaves the column without header rows.
  if (!stored) return;
  vb::FlexGrid& g = w.FlexGrid;
  // Fills the grid's current column, which AddOnePlayer has just moved to.
  const int col = g.Col();
  g.SetTextMatrix(HeaderRow, col, name);
  w.WeekPlayerList().AddItem(name);
  g.SetTextMatrix(WeekScoreRow, col, std::string(WeekScorePlaceholder));
  g.SetTextMatrix(YtdRow, col, stored->YtdColumn);
}

void AddOnePlayer(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole> w, AddList list, ColumnChanges& columns,
                  const std::string& name) {
  const vb::FlexGrid& g = w.FlexGrid;
  // A negative result means no column can be reused, so a new one is appended.
  const int free = FirstReusableColumn(w);
  const int col = free < 0 ? columns.Append() : free;
  // In the popup, the column goes to the column being edited. Otherwise it stays if it is wholly
  // shown, and moves to the first player column if it is not.
  if (list == AddList::PlayerPopup) columns.Move(col, w.EditCol);
  else columns.Move(col, ColumnWhollyShown(w, col) ? col : FirstPlayerColumn);
  w.EditCol = g.Col();
  if (list == AddList::PlayerPopup) CarryRowHighlight(w);
  MoveToHeaderCell(w, false);
  HeadColumn(w, name);
  w.store().SaveLoadWeek(SaveLoadMode::AddPlayerField);
}

// Enough columns for every listed player, the new ones leading; the week store fills the free ones in name order.
void AddAllPlayers(WindowRoles<WeekGridRole, WeekStateRole, MenusRole> w, AddList list, ColumnChanges& columns) {
  // Items 0 and 1 name no player here, and reusable columns need no new one. With 7 items and 2
  // reusable columns, 3 columns are appended. A negative count appends none.
  const int needed = ItemsOf(w, list).Count() - 2 - ReusableColumnCount(w);
  for (int i = 0; i < needed; ++i) {
    const int col = columns.Append();
    if (list == AddList::PlayerPopup) CarryRowHighlight(w);
    columns.Move(col, FirstPlayerColumn);
  }
  w.store().SaveLoadWeek(SaveLoadMode::AddOffPlayers);
}

}  // namespace

void AddListedPlayers(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, MenusRole, WindowRole> w, AddList list,
                      int Index) {
  vb::ControlArray<vb::Menu>& items = ItemsOf(w, list);
  // Returns before redraw is switched off, so an item that adds nothing leaves the grid untouched.
  if (Index == 1 || Index < 0 || !items.Exists(Index)) return;
  vb::FlexGrid& g = w.FlexGrid;
  g.SetRedraw(false);
  ColumnChanges columns(w);
  const bool done = RunPlayerCommand(
      w, ProductTitle,
      [&] {
        if (Index == 0) AddAllPlayers(w, list, columns);
        else AddOnePlayer(w, list, columns, items(Index).Caption());
      },
      [&] { columns.PutBack(); });
  // When the command did not complete, redraw always comes back on.
  if (!done || !RedrawStaysOff(w, list)) g.SetRedraw(true);
}

}  // namespace vd
