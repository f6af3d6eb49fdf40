#include "store/week_player_join.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/window/long_operation.h"
#include "app/window/mailbox_words.h"
#include "app/window/picks_chooser.h"
#include "app/window/totals_list_fill.h"
#include "grid/week/week_grid_layout.h"
#include "platform/dao/dao.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/services.h"
#include "store/free_columns.h"
#include "store/season_schema.h"
#include "store/season_tables.h"
#include "store/season_transaction.h"
#include "store/week_store_steps.h"
#include "store/week_table_rebuild.h"

namespace vd::weekstore {
namespace {

using namespace vb::dao;

constexpr int StripPlayerLimit = 20;
constexpr float JoiningTextX = 1000;
constexpr const char* JoiningText = "Loading Players for Current Week";

struct AbsentPlayer {
  std::string name;
  std::string ytdColumn;
};

// 'On' with the week's teams and points at 0; a saved week is one more week played.
void MarkJoined(Database& db, const std::string& name, int week, bool saved) {
  db.Execute("UPDATE " + QuoteName(std::string(WeekTotalsTable)) + " SET " + QuoteName(CurrentField) + " = ?, " +
                 QuoteName(WeekTeamsColumn(week)) + " = 0, " + QuoteName(WeekPointsColumn(week)) + " = 0, " +
                 QuoteName(WeeksPlayedField) + " = " + QuoteName(WeeksPlayedField) + " + ? WHERE " +
                 QuoteName(PlayerField) + " = ?;",
             {CurrentOn, saved ? 1 : 0, name});
}

// A new player's row: nothing played yet, the other weeks at their defaults.
void AddTotalsRow(Database& db, const std::string& name, int week, bool saved) {
  Recordset row = db.OpenRecordset(std::string(WeekTotalsTable), dbOpenTable);
  row.AddNew();
  row.Fields(PlayerField).SetValue(name);
  row.Fields(CurrentField).SetValue(CurrentOn);
  row.Fields(WeekTeamsColumn(week)).SetValue(0);
  row.Fields(WeekPointsColumn(week)).SetValue(0);
  row.Fields(YtdTeamsField).SetValue(0);
  row.Fields(YtdPointsField).SetValue(0);
  row.Fields(YtdColumnField).SetValue(std::string(YtdPlaceholder));
  if (saved) row.Fields(WeeksPlayedField).SetValue(1);
  row.Update();
}

bool HasTotalsRow(Database& db, const std::string& name) {
  return !db.OpenRecordset("SELECT " + QuoteName(PlayerField) + " FROM " + QuoteName(std::string(WeekTotalsTable)) +
                               " WHERE " + QuoteName(PlayerField) + " = ?;",
                           dbOpenSnapshot, {name})
              .Eof();
}

// The header record names the player's field after him.
void NameInHeaderRecord(Database& db, const std::string& table, const std::string& name) {
  Recordset records = db.OpenRecordset(table, dbOpenDynaset);
  records.MoveFirst();
  records.Edit();
  records.Fields(name).SetValue(name);
  records.Fields(VisitorField).SetValue(std::string(VisitorCaption));
  records.Update();
}

void JoinWeek(Database& db, const std::string& name, int week) {
  const std::string table = WeekTableName(week);
  TableDef def = db.TableDefs()[table];
  if (!def.Fields().Contains(name)) AppendPlayerField(def, name);
  const bool saved = WeekTableSaved(db, table);
  if (HasTotalsRow(db, name)) MarkJoined(db, name, week, saved);
  else AddTotalsRow(db, name, week, saved);
  NameInHeaderRecord(db, table, name);
}

std::vector<AbsentPlayer> AbsentPlayers(Database& db) {
  std::vector<AbsentPlayer> players;
  Recordset rs = db.OpenRecordset("SELECT * FROM " + QuoteName(std::string(WeekTotalsTable)) + " WHERE " +
                                      QuoteName(CurrentField) + " = ? ORDER BY " + QuoteName(PlayerField) + " ASC;",
                                  dbOpenSnapshot, {CurrentOff});
  for (; !rs.Eof(); rs.MoveNext())
    players.push_back({rs.Fields(PlayerField).Value().ToText(), rs.Fields(YtdColumnField).Value().ToText()});
  return players;
}

// The absent players fill the free columns from left to right; each joins the week and gets his field, the fields
// appended together once the columns are filled: the week table changes once, not once a player.
void FillFreeColumns(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole> w,
                     const std::vector<AbsentPlayer>& players, int week, bool saved, bool strip) {
  vb::FlexGrid& g = w.FlexGrid;
  Database& db = *w.SeasonDb;
  TableDef def = db.TableDefs()[WeekTableName(week)];
  std::vector<std::string> joined;
  std::size_t next = 0;
  for (int c = FirstPlayerColumn; c < g.Cols() && next < players.size(); ++c) {
    if (!g.TextMatrix(HeaderRow, c).empty()) continue;
    const AbsentPlayer& p = players[next++];
    g.SetTextMatrix(HeaderRow, c, p.name);
    w.WeekPlayerList().AddItem(p.name);
    g.SetTextMatrix(WeekScoreRow, c, std::string(WeekScorePlaceholder));
    g.SetTextMatrix(YtdRow, c, p.ytdColumn);
    MarkJoined(db, p.name, week, saved);
    joined.push_back(p.name);
    if (strip) DrawStrip(w, JoiningText, JoiningTextX, static_cast<double>(c + 1) / (players.size() + 2));
  }
  // Those who have their field already keep it. A failing append fails the command: the grid would name players
  // without a field, and no save of the week could find them.
  AppendPlayerFields(def, joined);
}

// Back on the EditCell, which may have gone with a free column.
void CursorToEditCell(WeekGridRole& w) {
  vb::FlexGrid& g = w.FlexGrid;
  g.SetRow(w.EditRow);
  g.SetCol(std::min(w.EditCol, g.Cols() - 1));
}

void JoinAbsentPlayers(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole> w, int week, bool& strip) {
  Database& db = *w.SeasonDb;
  const std::string table = WeekTableName(week);
  const bool saved = WeekTableSaved(db, table);
  // A table already as a rebuild leaves it takes the fields in place and comes out as the rebuilds would leave it.
  const bool rebuild = !WeekTableAsRebuilt(db, table);
  if (rebuild) RebuildWeekTable(db, table, RebuildFields::KeepAll, FieldRules::LeaveCopied);
  const std::vector<AbsentPlayer> players = AbsentPlayers(db);
  strip = players.size() > StripPlayerLimit;
  if (strip) {
    ShowProgressStrip(w);
    DrawStrip(w, JoiningText, JoiningTextX, 0);
    vb::Pause(0.1);
  }
  FillFreeColumns(w, players, week, saved, strip);
  if (rebuild) RebuildWeekTable(db, table);
  db.TableDefs()[table].Fields().Refresh();
}

}  // namespace

void AddPlayerField(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowHooksRole> w) {
  const std::string name = w.FlexGrid.TextMatrix(HeaderRow, w.EditCol);
  SeasonTransaction transaction(*w.SeasonDb);
  if (!name.empty()) JoinWeek(*w.SeasonDb, name, WeekOfListText(w.CmbWeek.Text()));
  RefillTotalsForShownWeek(w);
  transaction.Commit();
  MoveFreeColumnsBehind(w);
  if (!name.empty()) AddToPicksChooser(w, name);
  SetRequestWord(w, "");
  w.ShownWeek = w.CmbWeek.Text();
}

void AddOffPlayers(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  BusyPointer();
  w.SetEnabled(false);
  SeasonTransaction transaction(*w.SeasonDb);
  bool strip = false;
  JoinAbsentPlayers(w, WeekOfListText(w.CmbWeek.Text()), strip);
  if (strip) {
    HideProgressStrip(w);
    ClearProgressStrip(w);
    vb::Pause(0.1);
  }
  w.SetEnabled(true);
  RefillTotalsForShownWeek(w);
  transaction.Commit();
  NormalPointer();
  MoveFreeColumnsBehind(w);
  CursorToEditCell(w);
  RebuildPicksChooser(w);
  SetRequestWord(w, "");
  w.ShownWeek = w.CmbWeek.Text();
}

}  // namespace vd::weekstore
