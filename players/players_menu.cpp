/*
 * Runs only when CommandPreamble lets it. The week grid then decides the picks and sheet items.
 * The week's players marked current on fill the Remove list and set the Remove, Add and Position
 * By items and the shown count. The season's count, read last, decides New Player and Search For
 * Picks. PrepareAddList runs after Add's own setting, so it sees Add already off at the week's
 * limit.
 */
#include "players/players_menu.h"

#include <string>
#include <vector>

#include "app/window/mailbox_words.h"
#include "app/window/menu_design.h"
#include "app/window/menu_lists.h"
#include "grid/command_preamble.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_grid_layout.h"
#include "grid/week/week_scoring.h"
#include "platform/forms/control_array.h"
#include "platform/forms/menu.h"
#include "store/season_players.h"
#include "store/season_schema.h"

namespace vd {

namespace {

// Skipped while Add is off; otherwise the Add list holds the players marked current off, and Add
// goes off when there are none.
void PrepareAddList(WindowRoles<WeekStateRole, MenusRole> w) {
  vb::Menu& add = w.MnuAPlayers(AddPlayersItem);
  if (!add.Enabled()) return;
  const std::vector<std::string> absent = PlayersWhoseCurrentIs(w, CurrentOff);
  FillPlayerList(w.MnuPlayerAdd, absent);
  if (absent.empty()) add.SetEnabled(false);
}

}  // namespace

void PreparePlayersMenu(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w) {
  if (!CommandPreamble(w, Preamble::MenuTitle)) return;
  const bool picks = WeekHasGamesAndPlayer(GridCells(w.FlexGrid));
  w.MnuAPlayers(PlayerPicksItem).SetEnabled(picks);
  w.MnuAPlayers(PlayerSheetItem).SetEnabled(picks);
  const std::vector<std::string> players = PlayersWhoseCurrentIs(w, CurrentOn);
  FillPlayerList(w.MnuPlayerRem, players);
  w.MnuAPlayers(RemovePlayersItem).SetEnabled(!players.empty());
  const int count = static_cast<int>(players.size());
  w.MnuAPlayers(AddPlayersItem).SetEnabled(count < MaxPlayers);
  w.MnuAPlayers(PositionByItem).SetEnabled(count >= 2);
  ShowWeekPlayerCount(w, count);
  PrepareAddList(w);
  const int season = SeasonPlayerCount(w);
  w.MnuAPlayers(NewPlayerItem).SetEnabled(season < MaxPlayers);
  w.MnuAPlayers(SearchForPicksItem).SetEnabled(season > 0);
}

}  // namespace vd
