/*
 * Rebuilds a week table by copying it into a scratch table, dropping the original, copying the
 * scratch table back under the old name and re-creating the Row index. All of this runs inside one
 * SeasonTransaction, which is committed only after the last step. WeekTableAsRebuilt checks a
 * table against that result without rebuilding it: it combines the database's own check of the
 * index with a scan of every field's default and zero-length rule.
 */
#include "store/week_table_rebuild.h"

#include "platform/dao/dao.h"
#include "platform/text/search.h"
#include "store/season_schema.h"
#include "store/season_tables.h"
#include "store/season_transaction.h"

namespace vd {

using vb::dao::QuoteName;

namespace {

// Every field must match: the Row field (matched with SameText, so case is ignored) needs an
// integer default of 0, and every other field must be text, allow zero length and have an empty
// text default. A single mismatch fails the whole table.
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
  // KeepAll copies every field; DropPlayers copies only the four fixed columns, so the player
  // columns are gone after the rebuild.
  if (fields == RebuildFields::KeepAll)
    db.Execute("SELECT " + t + ".* INTO " + copy + " FROM " + t + ";");
  else
    db.Execute("SELECT Row, Visitor, Home, Winner INTO " + copy + " FROM " + t + ";");
  db.Execute("DROP TABLE " + t + ";");
  // Copying back creates the table anew, without the index that DROP removed, so the index has to
  // be re-created below.
  db.Execute("SELECT " + copy + ".* INTO " + t + " FROM " + copy + ";");
  db.Execute("DROP TABLE " + copy + ";");
  db.Execute("CREATE INDEX " + QuoteName(std::string(SeasonIndexName)) + " ON " + t + "(Row);");
  // The refresh lets TableDefs see the new table before its field rules are set on it.
  db.TableDefs().Refresh();
  if (rules == FieldRules::Restore) RestoreWeekFieldRules(db, table);
  transaction.Commit();
}

bool WeekTableAsRebuilt(vb::dao::Database& db, const std::string& table) {
  return db.AsRebuilt(table, std::string(SeasonIndexName)) && RulesRestored(db, table);
}

}  // namespace vd
