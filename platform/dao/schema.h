#pragma once
// Reading and changing a table's shape in SQLite: its fields, its indexes, and the rebuild that every change of fields goes through.

#include <functional>
#include <string>
#include <vector>

#include "platform/dao/field_definition.h"

namespace vb::dao {

class Connection;

std::vector<std::string> ListTables(Connection& connection);  // in creation order
bool TableExists(Connection& connection, const std::string& table);
// Throws 3078 when there is no such table.
std::vector<FieldDefinition> ReadFields(Connection& connection, const std::string& table);

// The name that reaches a table's row number past its fields: rowid, else oid, else _rowid_ (a field of that name
// hides it). 3125, naming the field, when the fields would hide all three.
std::string RecordKey(const std::vector<FieldDefinition>& fields);

// True when the table is as a rebuild through a copy leaves it: its records numbered 1, 2, 3... in record order, as
// SELECT … INTO numbers them, `index` (its Jet name) its one index, and no trigger on it: its rules kept in checks.
bool AsRebuilt(Connection& connection, const std::string& table, const std::string& index);

// Creates the table and its rule triggers; the triggers come last so that `fill` may copy rows that predate the rules.
void CreateTable(Connection& connection, const std::string& table, const std::vector<FieldDefinition>& fields,
                 const std::function<void()>& fill = {});

// One column of a rebuilt table: its new shape and the old column it takes its values from ("" for none).
struct ColumnPlan {
  FieldDefinition field;
  std::string source;
};

// Runs every statement of a rebuild; `before` is called with each statement's number first (for fault injection).
using StatementHook = std::function<void(int)>;

// Adds `added` after the table's `fields` in place, in one savepoint, its rule triggers made anew once: the records
// that exist take each new field's default (Null without one), as a rebuild would give them, and keep their pages.
void AddColumns(Connection& connection, const std::string& table, const std::vector<FieldDefinition>& fields,
                const std::vector<FieldDefinition>& added, const StatementHook& before = {});

// Rebuilds the table to the plan in one savepoint, keeping rowids, record order and indexes.
void RebuildTable(Connection& connection, const std::string& table, const std::vector<ColumnPlan>& plan,
                  const StatementHook& before = {});

}  // namespace vb::dao
