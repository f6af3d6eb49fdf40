#include "store/week_table_rebuild.h"

#include "platform/dao/dao.h"
#include "platform/text/search.h"
#include "store/season_schema.h"
#include "store/season_tables.h"
#include "store/season_transaction.h"

namespace vd {

using vb::dao::QuoteName;

namespace {

// The record numbers a copy gives: 1, 2, 3... in record order.
bool RecordsNumberedInOrder(vb::dao::Database& db, const std::string& t) {
  vb::dao::Recordset numbers =
      db.OpenRecordset("SELECT count(*) AS n, min(rowid) AS low, max(rowid) AS high FROM " + t + ";",
                       vb::dao::dbOpenSnapshot);
  const std::int64_t count = numbers.Fields("n").Value().ToInteger();
  return count == 0 ||
         (numbers.Fields("low").Value().ToInteger() == 1 && numbers.Fields("high").Value().ToInteger() == count);
}

// Only the index a rebuild makes, and no rule triggers: a rebuild keeps its rules in checks when the rows obey them.
bool OnlySeasonIndex(vb::dao::Database& db, const std::string& table) {
  vb::dao::Recordset others = db.OpenRecordset(
      "SELECT name FROM sqlite_master WHERE tbl_name = ? COLLATE NOCASE AND type IN ('index', 'trigger') AND "
      "sql IS NOT NULL;",
      vb::dao::dbOpenSnapshot, {table});
  // The file names an index after its table as well: "Week2:NewIndex".
  const std::string index = table + ":" + std::string(SeasonIndexName);
  int indexes = 0;
  for (; !others.Eof(); others.MoveNext()) {
    if (!vb::SameText(others.Fields("name").Value().ToText(), index)) return false;
    ++indexes;
  }
  return indexes == 1;
}

bool RulesRestored(vb::dao::Database& db, const std::string& table) {
  vb::dao::FieldsCollection& fields = db.TableDefs()[table].Fields();
  for (int i = 0; i < fields.Count(); ++i) {
    const vb::dao::Field field = fields[i];
    const vb::Variant value = field.DefaultValue();
    const bool restored = vb::SameText(field.Name(), RowField)
                              ? value.IsInteger() && value.ToInteger() == 0
                              : field.Type() == vb::dao::dbText && field.AllowZeroLength() && value.IsText() &&
                                    value.ToText().empty();
    if (!restored) return false;
  }
  return true;
}

}  // namespace

void RebuildWeekTable(vb::dao::Database& db, const std::string& table, RebuildFields fields, FieldRules rules) {
  const std::string t = QuoteName(table);
  const std::string copy = QuoteName(std::string(CopyTable));
  SeasonTransaction transaction(db);
  if (fields == RebuildFields::KeepAll)
    db.Execute("SELECT " + t + ".* INTO " + copy + " FROM " + t + ";");
  else
    db.Execute("SELECT Row, Visitor, Home, Winner INTO " + copy + " FROM " + t + ";");
  db.Execute("DROP TABLE " + t + ";");
  db.Execute("SELECT " + copy + ".* INTO " + t + " FROM " + copy + ";");
  db.Execute("DROP TABLE " + copy + ";");
  db.Execute("CREATE INDEX " + QuoteName(std::string(SeasonIndexName)) + " ON " + t + "(Row);");
  db.TableDefs().Refresh();
  if (rules == FieldRules::Restore) RestoreWeekFieldRules(db, table);
  transaction.Commit();
}

bool WeekTableAsRebuilt(vb::dao::Database& db, const std::string& table) {
  const std::string t = QuoteName(table);
  return RecordsNumberedInOrder(db, t) && OnlySeasonIndex(db, table) && RulesRestored(db, table);
}

}  // namespace vd
