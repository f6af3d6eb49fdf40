/*
 * Removes players from the season database: from the shown week, from every week of the season, or
 * all players at once. Each public routine wraps its writes in a SeasonTransaction that is
 * committed only at its end. Dropping one player deletes his field from the week table, then uses
 * UncountWeek to take the week out of his WeekTotals row. If he had a row, the Prompt option is
 * checked and the user answers Yes, his row and his field in every week table are deleted in a
 * second transaction.
 */
#include "store/week_player_drop.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/window/column_fit.h"
#include "app/window/option_checks.h"
#include "app/window/product_title.h"
#include "grid/week/week_grid.h"
#include "platform/dao/dao.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/text/strings.h"
#include "store/season_players.h"
#include "store/season_schema.h"
#include "store/season_tables.h"
#include "store/season_transaction.h"
#include "store/week_store_steps.h"
#include "store/week_table_rebuild.h"

namespace vd::weekstore {
namespace {

using namespace vb::dao;

// Above so many rows WeekTotals is made again rather than emptied.
constexpr int LargestEmptiedTotals = 34;

// Reads the field as an integer and narrows it to int.
int Whole(const Recordset& row, const std::string& field) {
  return static_cast<int>(row.Fields(field).Value().ToInteger());
}

// False when he has no WeekTotals row.
bool LeaveWeek(WindowRoles<WeekGridRole, WeekStateRole> w, const std::string& name, int week) {
  Database& db = *w.SeasonDb;
  const std::string table = WeekTableName(week);
  SeasonTransaction transaction(db);
  bool found = false;
  {
    TableDef def = db.TableDefs()[table];
    // The field is deleted only when the table has it, so a player already missing from the table
    // still has his totals uncounted below.
    if (def.Fields().Contains(name)) def.Fields().Delete(name);
    def.Fields().Refresh();
    const bool saved = WeekTableSaved(db, table);
    Recordset row = db.OpenRecordset(std::string(WeekTotalsTable), dbOpenDynaset);
    row.FindFirst(std::string(PlayerField) + " = ?", {name});
    found = !row.NoMatch();
    // The result tells the caller whether he has a WeekTotals row, which decides whether the
    // season question is asked at all.
    if (found) UncountWeek(w, row, week, saved);
  }
  transaction.Commit();
  return found;
}

bool UserDropsFromSeason(const std::string& name) {
  const std::string question = "Do you want to delete " + vb::UCase(name) + " from the current season?\n\n" +
                               "Note: Player information is automatically saved.";
  // No is the default button, so pressing Enter keeps the player in the season.
  return vb::MsgBox(question, vb::vbYesNo + vb::vbQuestion + vb::vbDefaultButton2, ProductTitle) == vb::vbYes;
}

// His row and his field in every week table that has one, together.
void DropFromSeason(Database& db, const std::string& name) {
  BusyPointer();
  SeasonTransaction transaction(db);
  // The row and every week's field go in one transaction, so no week table keeps a field for a
  // player WeekTotals no longer has.
  db.Execute("DELETE FROM " + QuoteName(std::string(WeekTotalsTable)) + " WHERE " + QuoteName(PlayerField) + " = ?;",
             {name});
  for (const std::string& table : WeekTables(db)) {
    TableDef def = db.TableDefs()[table];
    if (!def.Fields().Contains(name)) continue;
    db.Execute("ALTER TABLE " + QuoteName(table) + " DROP COLUMN  " + QuoteName(def.Fields()[name].Name()) + " ;");
    def.Fields().Refresh();
  }
  transaction.Commit();
  NormalPointer();
}

}  // namespace

void UncountWeek(WeekGridRole& w, vb::dao::Recordset& row, int week, bool saved) {
  // Example: 12 YTD teams, 4 this week, 3 weeks played gives 8 teams and 2 weeks; a week value of
  // -1 gives 12 unchanged, and 0 weeks stays 0.
  const int weeks = std::max(0, Whole(row, WeeksPlayedField) - 1);
  const int teams = std::max(0, Whole(row, WeekTeamsColumn(week)));
  const int points = std::max(0, Whole(row, WeekPointsColumn(week)));
  const int ytdTeams = Whole(row, YtdTeamsField) - teams;
  const int ytdPoints = Whole(row, YtdPointsField) - points;
  row.Edit();
  row.Fields(CurrentField).SetValue(CurrentOff);
  row.Fields(YtdTeamsField).SetValue(ytdTeams);
  row.Fields(YtdPointsField).SetValue(ytdPoints);
  row.Fields(WeekTeamsColumn(week)).SetValue(NotInWeek);
  row.Fields(WeekPointsColumn(week)).SetValue(NotInWeek);
  row.Fields(TieBreakerColumn(week)).SetValue(NoTieBreaker);
  // Only a saved week was counted in WeeksPlayed, so only a saved week gives one back.
  if (saved) row.Fields(WeeksPlayedField).SetValue(weeks);
  // The width comes from the grid's current column, not from a column of the player's own.
  row.Fields(YtdColumnField).SetValue(LeftWeekYtdText(ytdTeams, ytdPoints, ColumnFit(w, w.FlexGrid.Col())));
  row.Update();
}

void EmptyShownWeek(WindowRoles<WeekGridRole, WeekStateRole> w, const std::vector<std::string>& players) {
  Database& db = *w.SeasonDb;
  const int week = WeekOfListText(w.CmbWeek.Text());
  const std::string table = WeekTableName(week);
  SeasonTransaction transaction(db);
  // Every player is set Off and the table's player fields are dropped before the saved state is
  // read.
  SetEveryPlayerOff(db);
  RebuildWeekTable(db, table, RebuildFields::DropPlayers);
  const bool saved = WeekTableSaved(db, table);
  {
    Recordset rows = db.OpenRecordset(std::string(WeekTotalsTable), dbOpenDynaset);
    for (const std::string& player : players) {
      rows.FindFirst(std::string(PlayerField) + " = ?", {player});
      // Players without a WeekTotals row are skipped; each FindFirst searches the whole recordset
      // again.
      if (!rows.NoMatch()) UncountWeek(w, rows, week, saved);
    }
  }
  transaction.Commit();
}

void DeleteSeasonPlayers(WeekStateRole& w) {
  Database& db = *w.SeasonDb;
  BusyPointer();
  // Counted before the transaction starts.
  const int rows = SeasonPlayerCount(w);
  SeasonTransaction transaction(db);
  for (const std::string& table : WeekTables(db))
    if (db.TableDefs()[table].Fields().Count() > WeekFixedFieldCount)
      RebuildWeekTable(db, table, RebuildFields::DropPlayers);
  // Example: 40 rows rebuilds WeekTotals for the combo's week count, 10 rows are deleted, and 0
  // rows leaves the table alone.
  if (rows > LargestEmptiedTotals) RecreateWeekTotals(db, w.CmbWeek.ListCount());
  else if (rows > 0) db.Execute("DELETE FROM " + QuoteName(std::string(WeekTotalsTable)) + ";");
  transaction.Commit();
}

void DropPlayerFromWeek(WindowRoles<WeekGridRole, WeekStateRole> w) {
  // The name is the current cell's text, read before anything is written.
  const std::string name = w.FlexGrid.Text();
  const bool counted = LeaveWeek(w, name, WeekOfListText(w.CmbWeek.Text()));
  // Redraw is turned back on before the season question can be asked.
  w.FlexGrid.SetRedraw(true);
  if (counted && OptionChecked(w, OptionBox::Prompt) && UserDropsFromSeason(name)) DropFromSeason(*w.SeasonDb, name);
  // ShownWeek is what a later SaveLeftWeek save reads to find the week it must save.
  w.ShownWeek = w.CmbWeek.Text();
}

}  // namespace vd::weekstore
