/*
 * Copies rows for SELECT … INTO and INSERT INTO, within one file or between two. CopyInto reaches
 * the source and target sessions. ReadAll runs the source query to its end and holds every row in
 * memory, together with field definitions taken from each column's declared type or, failing that,
 * from the first row's value. Only after the reading statement is gone does CopyInto open one
 * savepoint on the target. There it either creates the table and fills it, or fills a table that
 * must already exist.
 */
#include "platform/dao/copy_into.h"

#include "platform/dao/dao_error.h"
#include "platform/dao/jet_sql.h"
#include "platform/dao/schema.h"
#include "platform/dao/session.h"
#include "platform/dao/sql_quote.h"

namespace vb::dao {

namespace {

// `fields` has one entry per result column, in the same order as the values of every row in
// `values`.
struct Rows {
  std::vector<FieldDefinition> fields;
  std::vector<std::vector<vb::Variant>> values;
};

// Integers become dbLong, doubles dbDouble, and anything else becomes dbText, including the empty
// Variant passed when the query returned no rows. Size 0 is left for ParseDeclaredType to replace.
FieldDefinition FromValue(const std::string& name, const vb::Variant& value) {
  if (value.IsInteger()) return FieldDefinition::Make(name, dbLong, 0);
  if (value.IsDouble()) return FieldDefinition::Make(name, dbDouble, 0);
  return FieldDefinition::Make(name, dbText, 0);
}

// The copy keeps each field's type and size, not its default or zero-length property.
Rows ReadAll(Connection& connection, const std::string& sql, const std::vector<vb::Variant>& params) {
  Statement statement(connection, sql);
  statement.BindAll(params);
  Rows rows;
  while (statement.Step()) {
    std::vector<vb::Variant> row;
    for (int i = 0; i < statement.ColumnCount(); ++i) row.push_back(statement.Column(i));
    rows.values.push_back(std::move(row));
  }
  // Column names and types are read after stepping, from the same statement. A declared type from
  // a table column overrides the guess. An expression has none, so for "SELECT id, price * 2 FROM
  // t" the second field keeps the type of its first row's value, dbDouble for 4.5.
  for (int i = 0; i < statement.ColumnCount(); ++i) {
    const std::string declared = statement.ColumnDeclType(i);
    FieldDefinition field = FromValue(statement.ColumnName(i), rows.values.empty() ? vb::Variant() : rows.values[0][static_cast<std::size_t>(i)]);
    if (!declared.empty()) ParseDeclaredType(declared, field);
    field.AllowZeroLength = false;
    rows.fields.push_back(field);
  }
  return rows;
}

// The count check compares the target column list with the source's fields, not with each row.
// Three named columns for a two-column query raise 3127 before anything is written.
void Insert(Connection& connection, const std::string& table, const std::vector<std::string>& columns, const Rows& rows) {
  if (columns.size() != rows.fields.size()) Throw(3127);  // the number of columns does not match
  std::string names, marks;
  for (const std::string& column : columns) {
    names += (names.empty() ? "" : ", ") + QuoteIdent(column);
    marks += marks.empty() ? "?" : ", ?";
  }
  // For columns a and b this prepares INSERT INTO t (a, b) VALUES (?, ?), with each name quoted by
  // QuoteIdent. It is prepared once and rerun for every row.
  Statement insert(connection, "INSERT INTO " + QuoteIdent(table) + " (" + names + ") VALUES (" + marks + ")");
  for (const auto& row : rows.values) {
    // Reset readies the statement for another run before the next row's values are bound.
    insert.Reset();
    insert.BindAll(row);
    insert.Step();
  }
}

}  // namespace

int CopyInto(Session& home, const JetStatement& statement, const std::vector<vb::Variant>& params) {
  const std::shared_ptr<Session> source = home.Reach(statement.sourceFile);
  const std::shared_ptr<Session> target = home.Reach(statement.targetFile);
  const Rows rows = ReadAll(source->Conn(), statement.sql, params);
  // Without a column list, the target columns take the source fields' names in order.
  std::vector<std::string> columns = statement.columns;
  if (columns.empty())
    for (const FieldDefinition& field : rows.fields) columns.push_back(field.Name);

  Connection& connection = target->Conn();
  // Left without Commit when any step throws, the savepoint rolls the target back, so a failed
  // create or insert writes nothing.
  Savepoint savepoint(connection);
  if (statement.kind == JetStatement::SelectInto) {
    if (TableExists(connection, statement.table)) Throw(err::TableExists, statement.table);
    CreateTable(connection, statement.table, rows.fields, [&] { Insert(connection, statement.table, columns, rows); });
  } else {
    if (!TableExists(connection, statement.table)) Throw(err::TableNotFound, statement.table);
    Insert(connection, statement.table, columns, rows);
  }
  savepoint.Commit();
  // Every row read was inserted, because any failed insert throws, so the count of rows read is
  // the count copied.
  return static_cast<int>(rows.values.size());
}

}  // namespace vb::dao
