#pragma once
// What one Jet field is (type, size, zero length, default) and how it is written into an SQLite column declaration.

#include <array>
#include <string>
#include <vector>

#include "platform/variant.h"

namespace vb::dao {

enum FieldType { dbInteger = 3, dbLong = 4, dbSingle = 6, dbDouble = 7, dbText = 10 };

// The names SQLite reaches a table's row number by, in the order the layer tries them; a field of such a name
// (in any letter case) hides that one.
inline constexpr std::array<const char*, 3> RecordKeyNames = {"rowid", "oid", "_rowid_"};

struct FieldDefinition {
  std::string Name;
  FieldType Type = dbText;
  int Size = 0;  // characters for Text, bytes otherwise
  bool AllowZeroLength = false;
  vb::Variant DefaultValue;  // Null: no default

  static FieldDefinition Make(const std::string& name, FieldType type, int size);
};

// The declared type carries the Jet type, the size and the zero-length property: "TEXT ALLOWZERO(30)".
std::string DeclaredType(const FieldDefinition& field);
// Reads a declared type back; types this layer did not write are taken by their SQLite affinity.
void ParseDeclaredType(const std::string& declared, FieldDefinition& field);

std::string SqlLiteral(const vb::Variant& value);
vb::Variant ParseSqlLiteral(const std::string& literal);  // as PRAGMA table_info gives a default

// Where a table keeps its field rules. Checks: a named CHECK per rule in its column's declaration, in field order, so
// that a row breaking two reports the first field's; a one-row write then needs no statement journal. Triggers: as
// files written before keep them, and a table that holds values stored before a rule was set (which checks would
// refuse at the row's next write of any field).
enum class RuleForm { Checks, Triggers };

std::string ColumnDeclaration(const FieldDefinition& field, RuleForm form = RuleForm::Triggers);
std::string CreateTableSql(const std::string& table, const std::vector<FieldDefinition>& fields,
                           RuleForm form = RuleForm::Triggers);
// A condition true where a value of `field`, as `value` (a column or a literal), breaks one of its rules; "" for none.
std::string BreaksRules(const FieldDefinition& field, const std::string& value);
// The triggers that hold every write to the field rules, created once the rows of a rebuild are in: one for inserts,
// and one for updates of each group of the fields that have rules.
std::vector<std::string> RuleTriggerSql(const std::string& table, const std::vector<FieldDefinition>& fields);
// The statements that drop those triggers where they are, for a table of `fields` fields.
std::vector<std::string> DropRuleTriggersSql(const std::string& table, std::size_t fields);

// A value as the field stores it: Integer and Long rounded, Single narrowed, numbers of a Text field as text.
vb::Variant Coerce(const FieldDefinition& field, const vb::Variant& value);

}  // namespace vb::dao
