/*
 * Builds and shows the player menu for the current column. MnuPlayers is rebuilt from the players
 * whose Current is on, with the header's player checked. MnuAdd is rebuilt from those whose
 * Current is off. Item visibility is set from the week's player count and then from the season's
 * count. Edit and Remove take the header into their captions, and the per-player items are hidden
 * under an empty header. PlayerPopupOpen stays true only while the popup runs and is cleared even
 * if showing it throws.
 */
#include "grid/player_popup.h"

#include <string>
#include <vector>

#include "app/window/mailbox_words.h"
#include "app/window/menu_design.h"
#include "app/window/menu_lists.h"
#include "app/window/window_roles.h"
#include "grid/cell_geometry.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/control_array.h"
#include "platform/forms/menu.h"
#include "platform/text/search.h"
#include "store/season_players.h"
#include "store/season_schema.h"

namespace vd {

namespace {

// MnuPlayer items.
enum PlayerItem { EditItem = 0, RemoveItem = 1, FirstSeparator = 2, NewItem = 3, AddItem = 4, AddSeparator = 5,
                  CurrentItem = 6, PositionItem = 7 };

// Item i takes players[i]'s caption, and the check compares case-insensitively with the column
// header.
void FillCurrentPlayers(MenusRole& w, const std::vector<std::string>& players, const std::string& header) {
  for (std::size_t i = 0; i < players.size(); ++i) {
    vb::Menu& item = LoadedItem(w.MnuPlayers, static_cast<int>(i));
    item.SetCaption(players[i]);
    item.SetChecked(vb::SameText(players[i], header));
  }
}

void FillAbsentPlayers(WindowRoles<WeekStateRole, MenusRole> w) {
  EmptyDownToFirst(w.MnuAdd);
  // This depends on ShowItemsByCount having run first: Add is filled only if it left Add visible,
  // and Add is hidden when no player is absent.
  if (!w.MnuPlayer(AddItem).Visible()) return;
  const std::vector<std::string> absent = PlayersWhoseCurrentIs(w, CurrentOff);
  if (absent.empty()) return w.MnuPlayer(AddItem).SetVisible(false);
  FillPlayerList(w.MnuAdd, absent);
}

void ShowItemsByCount(MenusRole& w, int players) {
  // Everything except Add is shown first, then narrowed. Current needs one player. Position needs
  // two, and is also enabled or disabled by that. New, Add and the Add separator need fewer than
  // MaxPlayers. Example: with one player, Current shows and Position is hidden and disabled.
  for (int i : {EditItem, RemoveItem, FirstSeparator, NewItem, AddSeparator, CurrentItem, PositionItem})
    w.MnuPlayer(i).SetVisible(true);
  w.MnuPlayer(CurrentItem).SetVisible(players >= 1);
  w.MnuPlayer(PositionItem).SetVisible(players >= 2);
  w.MnuPlayer(PositionItem).SetEnabled(players >= 2);
  for (int i : {NewItem, AddItem, AddSeparator}) w.MnuPlayer(i).SetVisible(players < MaxPlayers);
}

void PopUp(WindowRoles<WeekGridRole, MenusRole, WindowRole> w, CellVariant variant) {
  // A popup raised by the mouse opens at the pointer; otherwise it is placed by the current cell's
  // rectangle.
  if (variant == CellVariant::Mouse) return w.PopupMenu(w.MnuPopPlayer);
  const CellRect cell = CurrentCellInWindow(w);
  w.PopupMenu(w.MnuPopPlayer, static_cast<float>(cell.Left + 150), static_cast<float>(cell.Top + 600));
}

}  // namespace

void OpenPlayerPopup(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole> w,
                     CellVariant variant) {
  const vb::FlexGrid& g = w.FlexGrid;
  if (g.Col() < FirstPlayerColumn) return;
  const std::string header = g.TextMatrix(HeaderRow, g.Col());
  EmptyDownToFirst(w.MnuPlayers);
  const std::vector<std::string> players = PlayersWhoseCurrentIs(w, CurrentOn);
  // This only disables the item; this function never enables it again.
  if (players.empty()) w.MnuAPlayers(RemovePlayersItem).SetEnabled(false);
  FillCurrentPlayers(w, players, header);
  const int count = static_cast<int>(players.size());
  ShowItemsByCount(w, count);
  ShowWeekPlayerCount(w, count);
  // This runs after ShowItemsByCount so the season's count can hide New even when the week has
  // room.
  if (SeasonPlayerCount(w) > MaxPlayers - 1) w.MnuPlayer(NewItem).SetVisible(false);
  FillAbsentPlayers(w);
  w.SetRenameMode(false);
  w.MnuPlayer(EditItem).SetCaption("&Edit " + header);
  w.MnuPlayer(RemoveItem).SetCaption("&Remove " + header);
  // These items were captioned above and are then hidden; New and Add keep the visibility already
  // set.
  if (header.empty())
    for (int i : {EditItem, RemoveItem, FirstSeparator, AddSeparator, CurrentItem, PositionItem})
      w.MnuPlayer(i).SetVisible(false);
  // The menu's commands tell by PlayerPopupOpen that they run from it.
  w.SetPlayerPopupOpen(true);
  // The flag is cleared before rethrowing, so a failed popup does not leave it set.
  try {
    PopUp(w, variant);
  } catch (...) {
    w.SetPlayerPopupOpen(false);
    throw;
  }
  w.SetPlayerPopupOpen(false);
}

}  // namespace vd
