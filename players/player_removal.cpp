#include "players/player_removal.h"

#include <algorithm>
#include <string>

#include "app/window/option_checks.h"
#include "app/window/picks_chooser.h"
#include "app/window/product_title.h"
#include "app/window/totals_list_fill.h"
#include "app/window/window_helpers.h"
#include "grid/editor_commits.h"
#include "grid/week/week_grid_layout.h"
#include "platform/dao/dao.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/control_array.h"
#include "platform/forms/menu.h"
#include "platform/forms/option_button.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "platform/vb_error.h"
#include "players/player_columns.h"
#include "players/player_failure.h"
#include "players/player_messages.h"
#include "players/remove_all_players.h"
#include "store/free_columns.h"
#include "store/season_schema.h"
#include "store/week_store.h"
#include "store/week_store_steps.h"
#include "store/week_fields.h"

namespace vd {

namespace {

enum class RemovedFrom { PlayerPopup, PlayersMenu };

// A chooser of fewer items holds the three fixed ones and at most one player.
constexpr int SmallestKeptChooser = 5;

// With Prompt on, every picks window closes before the question; with it off, the chooser only loses the player,
// unless he was the one it named.
void SettlePicksWindows(WindowRoles<WeekGridRole, WindowHooksRole> w, const std::string& name, bool prompt) {
  if (prompt) return ClosePicksWindows(w);
  if (!PicksChooserShown(w)) return;
  if (w.PicksPlayerChooser->ListCount() < SmallestKeptChooser) return ClosePicksWindows(w);
  RemoveFromPicksChooser(w, name);
  w.PicksPlayerChooser->SetListIndex(0);
  if (w.DisablePicksGetButton) w.DisablePicksGetButton();
}

// The player's header becomes the current and selected cell, with the redraw off.
void SelectHeader(WeekGridRole& w, int col) {
  vb::FlexGrid& g = w.FlexGrid;
  g.SetRedraw(false);
  g.SetCol(col);
  g.SetColSel(col);
  g.SetRow(HeaderRow);
  g.SetRowSel(HeaderRow);
}

// The week's player list loses him; the item before him is selected, or the new first one.
void TakeOutOfWeekList(MailboxRole& w, const std::string& name) {
  vb::ComboBox& list = w.WeekPlayerList();
  for (int i = 0; i < list.ListCount(); ++i) {
    if (!vb::SameText(list.List(i), name)) continue;
    list.RemoveItem(i);
    if (list.ListCount() > 0) list.SetListIndex(std::max(0, i - 1));
    return;
  }
}

void EmptyColumn(vb::FlexGrid& g, int col) {
  for (int r = HeaderRow; r < g.Rows(); ++r) g.SetTextMatrix(r, col, "");
}

// Players > Remove gives the cursor back to the EditCell and, above 10 columns, drops an empty last column.
void TidyAfterListRemoval(WeekGridRole& w) {
  vb::FlexGrid& g = w.FlexGrid;
  // The walk may have given up the EditCell's column.
  const int col = std::min(w.EditCol, g.Cols() - 1);
  g.SetCol(col);
  g.SetColSel(col);
  g.SetRow(w.EditRow);
  g.SetRowSel(w.EditRow);
  if (g.Cols() > MinGridColumns && g.TextMatrix(HeaderRow, g.Cols() - 1).empty()) g.SetCols(g.Cols() - 1);
}

bool FieldInShownWeek(WeekStateRole& w, const std::string& name) {
  try {
    return WeekHoldsField(*w.SeasonDb, WeekTableOfListText(w.CmbWeek.Text()), name);
  } catch (const vb::VbError&) {
    return true;
  }
}

// His field and totals leave the week through the week store; false when he is still in the week after a failure
// (reported). A failure of the season's deletion comes after the week's: the grid then follows the week table.
bool DropFromWeek(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole> w, const std::string& name) {
  ColumnChanges columns(w);
  bool left = false;
  const bool done = RunPlayerCommand(
      w, ProductTitle,
      [&] {
        TakeOutOfWeekList(w, name);
        if (w.Visible() && w.Enabled()) w.NeutralOption().SetFocus();
        w.store().SaveLoadWeek(SaveLoadMode::DropPlayerFromWeek);
      },
      [&] {
        left = !FieldInShownWeek(w, name);
        if (!left) columns.PutBack();
      });
  return done || left;
}

void RemovePlayer(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w,
                  const std::string& name, RemovedFrom from, int col) {
  const bool prompt = OptionChecked(w, OptionBox::Prompt);
  SettlePicksWindows(w, name, prompt);
  if (prompt && !ConfirmRemoveFromWeek(vb::UCase(name))) return;
  vb::FlexGrid& g = w.FlexGrid;
  if (from == RemovedFrom::PlayersMenu) SelectHeader(w, col);
  if (!DropFromWeek(w, g.Text())) return;
  RefillTotalsForShownWeek(w);
  EmptyColumn(g, g.ColSel());
  weekstore::MoveFreeColumnsBehind(w);
  if (from == RemovedFrom::PlayersMenu) TidyAfterListRemoval(w);
  w.SetHoldRedraw(true);
  RunCommitEdit(w, CommitKind::TieBreakerStandings);
  w.SetHoldRedraw(false);
  g.SetRedraw(true);
  g.SetFocus();
}

}  // namespace

void RemoveCurrentPlayer(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  const std::string name = w.FlexGrid.Text();
  if (name.empty() || w.FlexGrid.Col() < FirstPlayerColumn) return;
  RemovePlayer(w, name, RemovedFrom::PlayerPopup, w.FlexGrid.Col());
}

void RemoveListedPlayer(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
    int Index) {
  if (Index == 0) return RemoveAllPlayers(w);
  if (Index < 2 || !w.MnuPlayerRem.Exists(Index)) return;
  const std::string name = w.MnuPlayerRem(Index).Caption();
  // Found first: a name without a column removes nothing and asks nothing.
  const int col = PlayerColumnNamed(w, name);
  if (col >= 0) RemovePlayer(w, name, RemovedFrom::PlayersMenu, col);
}

}  // namespace vd
