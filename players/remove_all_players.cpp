#include "players/remove_all_players.h"

#include <string>

#include "app/window/mailbox_words.h"
#include "app/window/main_window.h"
#include "app/window/option_checks.h"
#include "app/window/product_title.h"
#include "app/window/window_helpers.h"
#include "grid/week/week_grid_layout.h"
#include "platform/dao/dao.h"
#include "players/player_columns.h"
#include "players/player_failure.h"
#include "players/player_messages.h"
#include "store/season_players.h"
#include "store/season_schema.h"
#include "store/season_tables.h"
#include "store/season_transaction.h"
#include "store/week_player_drop.h"
#include "store/week_store_steps.h"
#include "store/week_table_rebuild.h"

namespace vd {

namespace {

using namespace vb::dao;

// Above so many rows WeekTotals is made again rather than emptied.
constexpr int LargestEmptiedTotals = 34;

std::string WeekTotalsName() { return QuoteName(std::string(WeekTotalsTable)); }

// Every player 'Off', the week's table without player fields, and the week no longer counted in the totals of each
// player the grid shows.
void EmptyShownWeek(FrmVandreth& w) {
  Database& db = *w.SeasonDb;
  const int week = WeekOfListText(w.CmbWeek.Text());
  const std::string table = WeekTableName(week);
  SeasonTransaction transaction(db);
  db.Execute("UPDATE " + WeekTotalsName() + " SET " + QuoteName(CurrentField) + " = ? WHERE " +
                 QuoteName(CurrentField) + " = ?;",
             {CurrentOff, CurrentOn});
  RebuildWeekTable(db, table, RebuildFields::DropPlayers);
  const bool saved = weekstore::WeekTableSaved(db, table);
  {
    Recordset rows = db.OpenRecordset(std::string(WeekTotalsTable), dbOpenDynaset);
    const vb::FlexGrid& g = w.FlexGrid;
    for (int c = FirstPlayerColumn; c < g.Cols(); ++c) {
      const std::string& player = g.TextMatrix(HeaderRow, c);
      if (player.empty()) continue;
      rows.FindFirst(std::string(PlayerField) + " = ?", {player});
      if (!rows.NoMatch()) weekstore::UncountWeek(w, rows, week, saved);
    }
  }
  transaction.Commit();
}

// No week table keeps a player field, and WeekTotals has no rows.
void DeleteSeasonPlayers(FrmVandreth& w) {
  Database& db = *w.SeasonDb;
  weekstore::BusyPointer();
  const int rows = SeasonPlayerCount(w);
  SeasonTransaction transaction(db);
  for (const std::string& table : WeekTables(db))
    if (db.TableDefs()[table].Fields().Count() > WeekFixedFieldCount)
      RebuildWeekTable(db, table, RebuildFields::DropPlayers);
  if (rows > LargestEmptiedTotals) RecreateWeekTotals(db, w.CmbWeek.ListCount());
  else if (rows > 0) db.Execute("DELETE FROM " + WeekTotalsName() + ";");
  transaction.Commit();
}

// The grid back to 10 columns, its player columns empty.
void EmptyPlayerColumns(FrmVandreth& w) {
  vb::FlexGrid& g = w.FlexGrid;
  g.SetCols(MinGridColumns);
  for (int c = FirstPlayerColumn; c < g.Cols(); ++c)
    for (int r = HeaderRow; r < g.Rows(); ++r) g.SetTextMatrix(r, c, "");
}

}  // namespace

void RemoveAllPlayers(FrmVandreth& w) {
  ClosePicksWindows(w);
  const bool prompt = OptionChecked(w, OptionBox::Prompt);
  if (prompt && !ConfirmRemoveFromWeek("all players")) return;
  weekstore::BusyPointer();
  w.SetEnabled(false);
  ColumnChanges columns(w);
  w.WeekPlayerList().Clear();
  ClosePicksWindows(w);
  if (!RunPlayerCommand(w, ProductTitle, [&] { EmptyShownWeek(w); }, [&] { columns.PutBack(); })) return;
  weekstore::NormalPointer();
  // The week is empty by now; a failing season deletion leaves the season's players as they were.
  if (prompt && ConfirmDeleteAllFromSeason())
    RunPlayerCommand(w, ProductTitle, [&] { DeleteSeasonPlayers(w); }, [] {});
  w.ShownWeek = w.CmbWeek.Text();
  ShowWeekTotalsUnlessYtd(w);
  weekstore::RefillTotals(w);
  weekstore::NormalPointer();
  w.SetEnabled(true);
  EmptyPlayerColumns(w);
}

}  // namespace vd
