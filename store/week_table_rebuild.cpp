#include "store/week_table_rebuild.h"

#include "platform/dao/dao.h"
#include "store/season_schema.h"
#include "store/season_tables.h"
#include "store/season_transaction.h"

namespace vd {

using vb::dao::QuoteName;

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

}  // namespace vd
