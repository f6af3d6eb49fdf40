/*
 * Asks first when Prompt is on. Then, with the window disabled and the busy pointer, it clears the
 * week's player list and empties the week for the players named in the grid's headers. A failure
 * puts the columns back through ColumnChanges and ends the run. Only then is the season deletion
 * asked, the totals refilled and the grid's player columns cleared.
 */
#include "players/remove_all_players.h"

#include <string>
#include <vector>

#include "app/window/option_checks.h"
#include "app/window/product_title.h"
#include "app/window/totals_list_fill.h"
#include "app/window/window_helpers.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "players/player_columns.h"
#include "players/player_failure.h"
#include "players/player_messages.h"
#include "store/week_player_drop.h"
#include "store/week_store_steps.h"

namespace vd {

namespace {

// The players the grid's headers name, in column order.
std::vector<std::string> GridPlayers(const WeekGridRole& w) {
  std::vector<std::string> players;
  const vb::FlexGrid& g = w.FlexGrid;
  // Blank headers are skipped, so free columns add no name.
  for (int c = FirstPlayerColumn; c < g.Cols(); ++c)
    if (!g.TextMatrix(HeaderRow, c).empty()) players.push_back(g.TextMatrix(HeaderRow, c));
  return players;
}

// The grid back to 10 columns, its player columns empty.
void EmptyPlayerColumns(WeekGridRole& w) {
  vb::FlexGrid& g = w.FlexGrid;
  // Columns are cut first, so the blanking walks only the ones kept: with 14 columns the last four
  // go and the rest lose their text.
  g.SetCols(MinGridColumns);
  for (int c = FirstPlayerColumn; c < g.Cols(); ++c)
    for (int r = HeaderRow; r < g.Rows(); ++r) g.SetTextMatrix(r, c, "");
}

}  // namespace

void RemoveAllPlayers(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  ClosePicksWindows(w);
  const bool prompt = OptionChecked(w, OptionBox::Prompt);
  if (prompt && !ConfirmRemoveFromWeek("all players")) return;
  weekstore::BusyPointer();
  w.SetEnabled(false);
  ColumnChanges columns(w);
  w.WeekPlayerList().Clear();
  ClosePicksWindows(w);
  // GridPlayers is read inside the step, while the headers still show every player;
  // EmptyPlayerColumns blanks them only at the very end.
  const auto empty = [&] { weekstore::EmptyShownWeek(w, GridPlayers(w)); };
  if (!RunPlayerCommand(w, ProductTitle, empty, [&] { columns.PutBack(); })) return;
  weekstore::NormalPointer();
  // The week is empty by now; a failing season deletion leaves the season's players as they were.
  if (prompt && ConfirmDeleteAllFromSeason())
    RunPlayerCommand(w, ProductTitle, [&] { weekstore::DeleteSeasonPlayers(w); }, [] {});
  w.ShownWeek = w.CmbWeek.Text();
  RefillTotalsForShownWeek(w);
  weekstore::NormalPointer();
  w.SetEnabled(true);
  EmptyPlayerColumns(w);
}

}  // namespace vd
