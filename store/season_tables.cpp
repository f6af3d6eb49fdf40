/*
 * Builds and reshapes the season's tables through table definitions: each field is made with its
 * type, size and default and appended to a TableDef, and the TableDef is appended to the database
 * before an index is created or records are added. Week tables get their fixed fields and one
 * record per grid row, WeekTotals gets each week's columns, and player fields are added to week
 * tables behind the fixed ones. The last two functions find the Week<n> tables by their number.
 */
#include "store/season_tables.h"

#include <algorithm>

#include "platform/dao/dao.h"
#include "platform/text/search.h"
#include "store/season_schema.h"

namespace vd {

using namespace vb::dao;

namespace {

// allowZeroLength only switches the permission on; false leaves the field as created. The default
// is set after it.
Field MakeField(TableDef& table, const std::string& name, FieldType type, int size, const vb::Variant& def,
                bool allowZeroLength = false) {
  Field field = table.CreateField(name, type, size);
  if (allowZeroLength) field.SetAllowZeroLength(true);
  field.SetDefaultValue(def);
  return field;
}

void AppendField(TableDef& table, const std::string& name, FieldType type, int size, const vb::Variant& def,
                 bool allowZeroLength = false) {
  table.Fields().Append(MakeField(table, name, type, size, def, allowZeroLength));
}

// Every text field made here is StoredTextLength wide and accepts "".
void AppendText(TableDef& table, const std::string& name, const std::string& def) {
  AppendField(table, name, dbText, StoredTextLength, def, true);
}

Field MakePlayerField(TableDef& table, const std::string& player) {
  return MakeField(table, player, dbText, StoredTextLength, std::string(), true);
}

// Both columns default to NotInWeek (-1), so a row added later shows its player as not in that
// week until scores are stored.
void AppendWeekScoreColumns(TableDef& table, int week) {
  AppendField(table, WeekTeamsColumn(week), dbInteger, 0, NotInWeek);
  AppendField(table, WeekPointsColumn(week), dbInteger, 0, NotInWeek);
}

void AppendTieBreakerColumn(TableDef& table, int week) {
  AppendField(table, TieBreakerColumn(week), dbSingle, 0, NoTieBreaker);
}

void AppendWeekColumns(TableDef& table, int week) {
  AppendWeekScoreColumns(table, week);
  AppendTieBreakerColumn(table, week);
}

// A player's year: YTDT, YTDP, YTDCol, Current and Wks.
void AppendYearFields(TableDef& table) {
  AppendField(table, YtdTeamsField, dbInteger, 0, 0);
  AppendField(table, YtdPointsField, dbInteger, 0, 0);
  AppendText(table, YtdColumnField, std::string(YtdPlaceholder));
  AppendText(table, CurrentField, CurrentOn);
  AppendField(table, WeeksPlayedField, dbInteger, 0, 0);
}

// Every index is created under the same name, SeasonIndexName, on the single column given.
void CreateIndex(Database& db, const std::string& table, const std::string& column) {
  db.Execute("CREATE INDEX " + QuoteName(std::string(SeasonIndexName)) + " ON " + QuoteName(table) + " (" +
             QuoteName(column) + ");");
}

}  // namespace

void CreateWeekTable(Database& db, int week) {
  const std::string name = WeekTableName(week);
  TableDef table = db.CreateTableDef(name);
  AppendField(table, RowField, dbInteger, 0, 0);
  for (const char* field : {VisitorField, HomeField, WinnerField}) AppendText(table, field, "");
  // The definition must be appended first: the index and the records below need the table to
  // exist.
  db.TableDefs().Append(table);
  CreateIndex(db, name, RowField);
  Recordset records = db.OpenRecordset(name, dbOpenTable);
  // Only Row is set; the other fields take their defaults. The records hold Row 0 to
  // WeekRecordCount - 1 in that order, so record r matches grid row r.
  for (int row = 0; row < WeekRecordCount; ++row) {
    records.AddNew();
    records.Fields(RowField).SetValue(row);
    records.Update();
  }
  records.Close();
}

void CreateWeekTotals(Database& db) {
  TableDef table = db.CreateTableDef(std::string(WeekTotalsTable));
  AppendText(table, PlayerField, "");
  AppendYearFields(table);
  // Only week 1's three columns; each later week's columns come from AddWeekTotalsColumns.
  AppendWeekColumns(table, 1);
  db.TableDefs().Append(table);
  CreateIndex(db, std::string(WeekTotalsTable), PlayerField);
}

void RecreateWeekTotals(Database& db, int weeks) {
  const std::string name(WeekTotalsTable);
  // Dropping the table discards every row with it; Refresh updates the TableDefs collection before
  // a table of the same name is appended.
  db.Execute("DROP TABLE " + QuoteName(name) + ";");
  db.TableDefs().Refresh();
  TableDef table = db.CreateTableDef(name);
  AppendText(table, PlayerField, "");
  // For weeks = 2 the order is Player, Week 1T, Week 1P, Week 2T, Week 2P, YTDT, YTDP, YTDCol,
  // Current, Wks, "1", "2".
  for (int week = 1; week <= weeks; ++week) AppendWeekScoreColumns(table, week);
  AppendYearFields(table);
  for (int week = 1; week <= weeks; ++week) AppendTieBreakerColumn(table, week);
  db.TableDefs().Append(table);
  CreateIndex(db, name, PlayerField);
}

void CreateRegistration(Database& db) {
  TableDef table = db.CreateTableDef(std::string(RegistrationTable));
  AppendField(table, WeeksField, dbInteger, 0, 1);
  db.TableDefs().Append(table);
  Recordset record = db.OpenRecordset(std::string(RegistrationTable), dbOpenTable);
  record.AddNew();
  // Set explicitly even though the field's default is also 1.
  record.Fields(WeeksField).SetValue(1);
  record.Update();
  record.Close();
}

void AddWeekTotalsColumns(Database& db, int week) {
  // The definition is taken from the database's collection, so the columns are appended to the
  // existing table.
  TableDef table = db.TableDefs()[std::string(WeekTotalsTable)];
  AppendWeekColumns(table, week);
  const std::string update = "UPDATE " + QuoteName(std::string(WeekTotalsTable)) + " SET ";
  // A default only fills rows added later, so each existing row is set to NotInWeek, NotInWeek and
  // NoTieBreaker here.
  db.Execute(update + QuoteName(WeekPointsColumn(week)) + "  = ?;", {NotInWeek});
  db.Execute(update + QuoteName(WeekTeamsColumn(week)) + "  = ?;", {NotInWeek});
  db.Execute(update + QuoteName(TieBreakerColumn(week)) + " = ?;", {NoTieBreaker});
}

void AppendPlayerField(TableDef& table, const std::string& player) { table.Fields().Append(MakePlayerField(table, player)); }

void AppendPlayerFields(TableDef& table, const std::vector<std::string>& players) {
  std::vector<Field> fields;
  // Names the table already has are skipped; the remaining fields are collected so that one Append
  // adds them all.
  for (const std::string& player : players)
    if (!table.Fields().Contains(player)) fields.push_back(MakePlayerField(table, player));
  table.Fields().Append(fields);
}

void RestoreWeekFieldRules(Database& db, const std::string& table) {
  FieldsCollection& fields = db.TableDefs()[table].Fields();
  fields.ChangeTogether([&fields] {
    for (int i = 0; i < fields.Count(); ++i) {
      Field field = fields[i];
      // Row is matched ignoring case; every other field, Visitor, Home and Winner as well as the
      // player fields, gets a "" default and allows zero length.
      if (vb::SameText(field.Name(), RowField)) {
        field.SetDefaultValue(0);
      } else {
        field.SetAllowZeroLength(true);
        field.SetDefaultValue("");
      }
    }
  });
}

std::vector<std::string> WeekTables(Database& db) {
  // Pairs of number and name sort by number first, so Week2 comes before Week10, which a sort by
  // name alone would reverse.
  std::vector<std::pair<int, std::string>> weeks;
  TableDefsCollection& tables = db.TableDefs();
  for (int i = 0; i < tables.Count(); ++i)
    if (const auto week = WeekOfTable(tables[i].Name())) weeks.emplace_back(*week, tables[i].Name());
  std::sort(weeks.begin(), weeks.end());
  std::vector<std::string> names;
  for (const auto& [week, name] : weeks) names.push_back(name);
  return names;
}

int LastWeekTable(Database& db) {
  int last = 0;
  TableDefsCollection& tables = db.TableDefs();
  for (int i = 0; i < tables.Count(); ++i)
    if (const auto week = WeekOfTable(tables[i].Name())) last = std::max(last, *week);
  return last;
}

}  // namespace vd
