/*
 * Reads and changes a table's schema in SQLite, keeping each field's rules either as CHECK
 * constraints in the table or as separate triggers. Changes that ALTER cannot make go through
 * RebuildTable, all inside one savepoint. It creates a scratch table under the new plan, copies
 * the rows with their row numbers, drops the old table and renames the scratch one. It then
 * recreates the indexes and any rule triggers. Rules become checks only when no row breaks them;
 * otherwise triggers hold them, so older values stay stored.
 */
#include "platform/dao/schema.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "platform/dao/connection.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/jet_sql.h"
#include "platform/dao/name_fold.h"
#include "platform/dao/sql_quote.h"

namespace vb::dao {

namespace {

// The one fixed name for a rebuild's copy; each rebuild first drops any table left under it.
constexpr const char* ScratchTable = "dao_rebuild";

struct IndexDef {
  std::string name;
  bool unique = false;
  std::vector<std::string> columns;
};

std::vector<IndexDef> ReadIndexes(Connection& connection, const std::string& table) {
  std::vector<IndexDef> indexes;
  Statement list(connection, "PRAGMA index_list(" + QuoteIdent(table) + ")");
  while (list.Step()) {
    if (list.Column(3).ToText() != "c") continue;  // only indexes made by CREATE INDEX
    indexes.push_back({list.Column(1).ToText(), list.Column(2).ToInteger() != 0, {}});
  }
  for (IndexDef& index : indexes) {
    Statement info(connection, "PRAGMA index_info(" + QuoteIdent(index.name) + ")");
    while (info.Step()) index.columns.push_back(info.Column(2).ToText());
  }
  return indexes;
}

// Index columns under their new names; throws 3280 when the rebuild drops one of them.
std::vector<std::string> IndexSql(const std::string& table, const std::vector<IndexDef>& indexes,
                                  const std::vector<ColumnPlan>& plan) {
  // Maps each kept column's folded old name to its new name; an added field has no source and so
  // no entry. For example, a plan that takes "Qty" to "Quantity" turns an index on qty into one on
  // "Quantity".
  std::map<std::string, std::string> renamed;
  for (const ColumnPlan& column : plan)
    if (!column.source.empty()) renamed[FoldName(column.source)] = column.field.Name;
  std::vector<std::string> sql;
  for (const IndexDef& index : indexes) {
    std::string columns;
    for (const std::string& column : index.columns) {
      const auto it = renamed.find(FoldName(column));
      if (it == renamed.end()) Throw(err::FieldInIndex);
      columns += (columns.empty() ? "" : ", ") + QuoteIdent(it->second);
    }
    // Indexes keep their old names and are made on the table after it is renamed back.
    sql.push_back(std::string(index.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + QuoteIdent(index.name) +
                  " ON " + QuoteIdent(table) + " (" + columns + ")");
  }
  return sql;
}

std::string CopySql(const std::vector<ColumnPlan>& plan, const std::string& table, const std::string& newKey,
                    const std::string& oldKey) {
  // The row numbers are copied first, so each record keeps its number; ORDER BY inserts rows in
  // that order.
  std::string into = newKey, from = oldKey;
  for (const ColumnPlan& column : plan) {
    if (column.source.empty()) continue;
    into += ", " + QuoteIdent(column.field.Name);
    from += ", " + QuoteIdent(column.source);
  }
  return "INSERT INTO " + QuoteIdent(ScratchTable) + " (" + into + ") SELECT " + from + " FROM " + QuoteIdent(table) +
         " ORDER BY " + oldKey;
}

// True when a row of `table` (or, for a field without a source, its default) breaks a rule of the plan's field.
bool RowsBreakRules(Connection& connection, const std::string& table, const std::vector<ColumnPlan>& plan) {
  std::string condition;
  for (const ColumnPlan& column : plan) {
    const FieldDefinition& field = column.field;
    // A field with no source is tested through its default as a literal, since every row would
    // receive that value.
    const std::string value = column.source.empty() ? SqlLiteral(Coerce(field, field.DefaultValue)) : QuoteIdent(column.source);
    const std::string breaks = BreaksRules(field, value);
    if (!breaks.empty()) condition += (condition.empty() ? "" : " OR ") + breaks;
  }
  if (condition.empty()) return false;
  // One breaking row is enough to decide.
  return !connection.Scalar("SELECT 1 FROM " + QuoteIdent(table) + " WHERE " + condition + " LIMIT 1").IsNull();
}

// Tables of files written before, and those holding values that predate a rule, keep their rules in triggers.
bool HasRuleTriggers(Connection& connection, const std::string& table) {
  // This layer's rule triggers are known by the prefix "dao_"; the ESCAPE makes the underscore
  // literal.
  return !connection
              .Scalar("SELECT 1 FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ? COLLATE NOCASE AND "
                      "name LIKE 'dao!_%' ESCAPE '!' LIMIT 1",
                      {table})
              .IsNull();
}

// Existing fields are their own sources; added fields have none, so CopySql and IndexSql skip them
// and RowsBreakRules tests their defaults.
std::vector<ColumnPlan> PlanOf(const std::vector<FieldDefinition>& fields, const std::vector<FieldDefinition>& added) {
  std::vector<ColumnPlan> plan;
  for (const FieldDefinition& field : fields) plan.push_back({field, field.Name});
  for (const FieldDefinition& field : added) plan.push_back({field, ""});
  return plan;
}

}  // namespace

std::vector<std::string> ListTables(Connection& connection) {
  std::vector<std::string> tables;
  Statement statement(connection,
                      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!' "
                      "ORDER BY rowid");
  while (statement.Step()) tables.push_back(statement.Column(0).ToText());
  return tables;
}

bool TableExists(Connection& connection, const std::string& table) {
  // Case-insensitive, as SQLite matches table names.
  return !connection.Scalar("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {table})
              .IsNull();
}

std::vector<FieldDefinition> ReadFields(Connection& connection, const std::string& table) {
  std::vector<FieldDefinition> fields;
  Statement statement(connection, "PRAGMA table_info(" + QuoteIdent(table) + ")");
  while (statement.Step()) {
    FieldDefinition field;
    field.Name = statement.Column(1).ToText();
    ParseDeclaredType(statement.Column(2).ToText(), field);
    field.DefaultValue = ParseSqlLiteral(statement.Column(4).ToText());
    fields.push_back(field);
  }
  if (fields.empty()) Throw(err::TableNotFound, table);
  return fields;
}

// Returns the first of RecordKeyNames that no field uses, compared case-folded. When a field takes
// every one of them, it throws InvalidName naming the field that took the last.
std::string RecordKey(const std::vector<FieldDefinition>& fields) {
  std::string hiding;
  for (const char* key : RecordKeyNames) {
    const auto field =
        std::find_if(fields.begin(), fields.end(), [&](const FieldDefinition& f) { return FoldName(f.Name) == key; });
    if (field == fields.end()) return key;
    hiding = field->Name;
  }
  Throw(err::InvalidName, hiding);
}

namespace {

bool RecordsNumberedInOrder(Connection& connection, const std::string& table) {
  const std::string key = RecordKey(ReadFields(connection, table));
  Statement numbers(connection, "SELECT count(*), min(" + key + "), max(" + key + ") FROM " + QuoteIdent(table));
  numbers.Step();
  const std::int64_t count = numbers.Column(0).ToInteger();
  // Row numbers are distinct, so a minimum of 1 with a maximum equal to the count means they run 1
  // to count without a gap. For example, 1, 2, 3 passes and 1, 2, 4 fails.
  return count == 0 || (numbers.Column(1).ToInteger() == 1 && numbers.Column(2).ToInteger() == count);
}

// SQLite's own indexes (for a UNIQUE or PRIMARY KEY) have no SQL.
bool OnlyIndex(Connection& connection, const std::string& table, const std::string& index) {
  // Covers every index and trigger with SQL on the table; true only when there is exactly one, and
  // it is the Jet index under its SQLite name.
  Statement others(connection,
                   "SELECT name FROM sqlite_master WHERE tbl_name = ? COLLATE NOCASE AND type IN ('index', 'trigger') "
                   "AND sql IS NOT NULL");
  others.BindAll({table});
  const std::string wanted = FoldName(IndexName(table, index));
  int indexes = 0;
  // Any other name ends the check at once.
  for (; others.Step(); ++indexes)
    if (FoldName(others.Column(0).ToText()) != wanted) return false;
  return indexes == 1;
}

}  // namespace

bool AsRebuilt(Connection& connection, const std::string& table, const std::string& index) {
  return RecordsNumberedInOrder(connection, table) && OnlyIndex(connection, table, index);
}

void CreateTable(Connection& connection, const std::string& table, const std::vector<FieldDefinition>& fields,
                 const std::function<void()>& fill) {
  if (fields.empty()) Throw(3264, table);  // Jet: no field defined
  // Called only for its check: it throws when no key name is free.
  RecordKey(fields);
  // Without a fill the table starts empty, so its rules go in as checks.
  if (!fill) return connection.Exec(CreateTableSql(table, fields, RuleForm::Checks));
  // With a fill, rows go in under triggers. If none breaks a rule, the table is rebuilt so the
  // rules become checks; otherwise the triggers stay.
  connection.Exec(CreateTableSql(table, fields, RuleForm::Triggers));
  fill();
  if (RowsBreakRules(connection, table, PlanOf(fields, {}))) {
    for (const std::string& trigger : RuleTriggerSql(table, fields)) connection.Exec(trigger);
  } else {
    RebuildTable(connection, table, PlanOf(fields, {}));  // into checks
  }
}

namespace {

// Runs each statement of a schema change, numbering them for the hook.
class NumberedRun {
public:
  // The hook gets each statement's number, counting from 1, before the statement runs; `before_`
  // refers to the caller's hook, so the run must not outlive it.
  NumberedRun(Connection& connection, const StatementHook& before) : connection_(connection), before_(before) {}
  void operator()(const std::string& sql) {
    if (before_) before_(++number_);
    connection_.Exec(sql);
  }

private:
  Connection& connection_;
  const StatementHook& before_;
  int number_ = 0;
};

}  // namespace

void AddColumns(Connection& connection, const std::string& table, const std::vector<FieldDefinition>& fields,
                const std::vector<FieldDefinition>& added, const StatementHook& before) {
  std::vector<FieldDefinition> all = fields;
  all.insert(all.end(), added.begin(), added.end());
  RecordKey(all);
  // A table that already keeps its rules in triggers keeps them, and its new fields join them.
  const bool triggers = HasRuleTriggers(connection, table);
  // A default that breaks its own rule would be stored in every record, which checks refuse at its next write.
  if (!triggers && RowsBreakRules(connection, table, PlanOf({}, added)))
    return RebuildTable(connection, table, PlanOf(fields, added), before);
  const RuleForm form = triggers ? RuleForm::Triggers : RuleForm::Checks;
  NumberedRun run(connection, before);
  // Commit is reached only after every statement has succeeded.
  Savepoint savepoint(connection);
  // The triggers go first: each ALTER reads the table's schema again, triggers included.
  if (triggers)
    for (const std::string& sql : DropRuleTriggersSql(table, fields.size())) run(sql);
  for (const FieldDefinition& field : added)
    run("ALTER TABLE " + QuoteIdent(table) + " ADD COLUMN " + ColumnDeclaration(field, form));
  if (triggers)
    for (const std::string& sql : RuleTriggerSql(table, all)) run(sql);
  savepoint.Commit();
}

void RebuildTable(Connection& connection, const std::string& table, const std::vector<ColumnPlan>& plan,
                  const StatementHook& before) {
  std::vector<FieldDefinition> fields;
  for (const ColumnPlan& column : plan) fields.push_back(column.field);
  // Both keys are fixed before any statement runs: the new one from the plan, the old one from the
  // table as it stands.
  const std::string newKey = RecordKey(fields);
  const std::string oldKey = RecordKey(ReadFields(connection, table));
  const std::vector<std::string> indexes = IndexSql(table, ReadIndexes(connection, table), plan);
  // Decided against the old table's rows before they are copied.
  const RuleForm form = RowsBreakRules(connection, table, plan) ? RuleForm::Triggers : RuleForm::Checks;

  NumberedRun run(connection, before);
  Savepoint savepoint(connection);
  // The order matters: the old table must be gone before the copy can take its name, and indexes
  // and triggers come after the rename because they name the table.
  run("DROP TABLE IF EXISTS " + QuoteIdent(ScratchTable));
  run(CreateTableSql(ScratchTable, fields, form));
  run(CopySql(plan, table, newKey, oldKey));
  run("DROP TABLE " + QuoteIdent(table));
  run("ALTER TABLE " + QuoteIdent(ScratchTable) + " RENAME TO " + QuoteIdent(table));
  for (const std::string& sql : indexes) run(sql);
  if (form == RuleForm::Triggers)
    for (const std::string& sql : RuleTriggerSql(table, fields)) run(sql);
  savepoint.Commit();
}

}  // namespace vb::dao
