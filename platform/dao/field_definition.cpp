#include "platform/dao/field_definition.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/c_numbers.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/sql_quote.h"

namespace vb::dao {

namespace {

constexpr int DefaultTextSize = 255;

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

int FixedSize(FieldType type) {
  switch (type) {
    case dbInteger: return 2;
    case dbLong:
    case dbSingle: return 4;
    case dbDouble: return 8;
    case dbText: return DefaultTextSize;
  }
  return 0;
}

// Parses the whole text as a number, or fails.
bool ParseNumber(const std::string& text, double& out) {
  const char* begin = text.c_str();
  char* end = nullptr;
  out = ReadCDouble(begin, &end);
  if (end == begin) return false;
  while (*end == ' ') ++end;
  return *end == '\0';
}

// What a broken rule says, as a trigger's RAISE or as a CHECK's name: dao_error reads it back.
std::string RuleMessage(int number, const std::string& field) { return "dao:" + std::to_string(number) + ":" + field; }

std::string RaiseWhen(const std::string& condition, int number, const std::string& field) {
  return "SELECT RAISE(ABORT, " + QuoteString(RuleMessage(number, field)) + ") WHERE " + condition + ";";
}

std::string RangeCondition(const std::string& column, FieldType type) {
  const char* range = type == dbInteger ? "-32768 AND 32767" : "-2147483648 AND 2147483647";
  return "typeof(" + column + ") IN ('integer','real') AND " + column + " NOT BETWEEN " + range;
}

constexpr const char* RuleEvents[] = {"INSERT", "UPDATE"};

std::string TriggerName(const std::string& table, const char* event) {
  return QuoteIdent(std::string("dao_") + event + ":" + table);
}

// Measured on a week save: groups of 8 cost the save little over one trigger a field, and the start-up's reading
// of the schema and an append of a hundred fields little over one trigger a table.
constexpr std::size_t FieldsInRuleGroup = 8;

// The number goes first, so that no table's name and number can spell another's.
std::string GroupTriggerName(const std::string& table, std::size_t group) {
  return QuoteIdent("dao_UPDATE_OF:" + std::to_string(group) + ":" + table);
}

std::string Trigger(const std::string& name, const std::string& when, const std::string& table,
                    const std::string& body) {
  return "CREATE TRIGGER " + name + " BEFORE " + when + " ON " + QuoteIdent(table) + " BEGIN " + body + " END";
}

std::vector<std::pair<std::string, int>> Rules(const FieldDefinition& field, const std::string& column) {
  std::vector<std::pair<std::string, int>> rules;
  if (field.Type == dbText) {
    rules.push_back({"length(" + column + ") > " + std::to_string(field.Size), err::FieldTooSmall});
    if (!field.AllowZeroLength) rules.push_back({column + " = ''", err::ZeroLengthString});
  } else if (field.Type == dbInteger || field.Type == dbLong) {
    rules.push_back({RangeCondition(column, field.Type), err::Overflow});
  }
  return rules;
}

}  // namespace

FieldDefinition FieldDefinition::Make(const std::string& name, FieldType type, int size) {
  FieldDefinition field;
  field.Name = name;
  field.Type = type;
  field.Size = type == dbText && size > 0 ? size : FixedSize(type);
  return field;
}

std::string DeclaredType(const FieldDefinition& field) {
  switch (field.Type) {
    case dbInteger: return "SMALLINT";
    case dbLong: return "INTEGER";
    case dbSingle: return "FLOAT";
    case dbDouble: return "DOUBLE";
    case dbText: break;
  }
  return std::string(field.AllowZeroLength ? "TEXT ALLOWZERO(" : "TEXT(") + std::to_string(field.Size) + ")";
}

void ParseDeclaredType(const std::string& declared, FieldDefinition& field) {
  const std::string type = Upper(declared);
  field.AllowZeroLength = false;
  if (type == "SMALLINT") {
    field.Type = dbInteger;
  } else if (Contains(type, "INT")) {
    field.Type = dbLong;
  } else if (type == "FLOAT") {
    field.Type = dbSingle;
  } else if (Contains(type, "REAL") || Contains(type, "FLOA") || Contains(type, "DOUB")) {
    field.Type = dbDouble;
  } else {
    field.Type = dbText;
    field.AllowZeroLength = Contains(type, "ALLOWZERO");
    const auto open = type.find('(');
    field.Size = open == std::string::npos ? DefaultTextSize : std::atoi(type.c_str() + open + 1);
    if (field.Size <= 0) field.Size = DefaultTextSize;
    return;
  }
  field.Size = FixedSize(field.Type);
}

std::string SqlLiteral(const vb::Variant& value) {
  if (value.IsNull()) return "NULL";
  if (value.IsInteger()) return std::to_string(value.ToInteger());
  if (value.IsDouble()) return WriteCDouble(value.ToDouble(), 17);
  return QuoteString(value.ToText());
}

vb::Variant ParseSqlLiteral(const std::string& literal) {
  if (literal.empty() || Upper(literal) == "NULL") return {};
  if (literal.front() == '\'') {
    std::string text;
    for (std::size_t i = 1; i + 1 < literal.size(); ++i) {
      text += literal[i];
      if (literal[i] == '\'') ++i;
    }
    return vb::Variant(text);
  }
  double number = 0;
  if (!ParseNumber(literal, number)) return vb::Variant(literal);
  if (literal.find_first_of(".eE") == std::string::npos) return vb::Variant(static_cast<std::int64_t>(number));
  return vb::Variant(number);
}

std::string ColumnDeclaration(const FieldDefinition& field, RuleForm form) {
  const std::string name = QuoteIdent(field.Name);
  std::string declaration = name + " " + DeclaredType(field);
  if (field.Type == dbText) declaration += " COLLATE NOCASE";  // the general sort order ignores case
  if (!field.DefaultValue.IsNull()) declaration += " DEFAULT " + SqlLiteral(Coerce(field, field.DefaultValue));
  if (form == RuleForm::Checks)
    for (const auto& [condition, number] : Rules(field, name))
      declaration += " CONSTRAINT " + QuoteIdent(RuleMessage(number, field.Name)) + " CHECK (NOT (" + condition + "))";
  return declaration;
}

std::string CreateTableSql(const std::string& table, const std::vector<FieldDefinition>& fields, RuleForm form) {
  std::string sql = "CREATE TABLE " + QuoteIdent(table) + " (";
  for (std::size_t i = 0; i < fields.size(); ++i) sql += (i ? ", " : "") + ColumnDeclaration(fields[i], form);
  return sql + ")";
}

std::string BreaksRules(const FieldDefinition& field, const std::string& value) {
  std::string condition;
  for (const auto& [rule, number] : Rules(field, value)) condition += (condition.empty() ? "(" : " OR (") + rule + ")";
  return condition;
}

std::vector<std::string> RuleTriggerSql(const std::string& table, const std::vector<FieldDefinition>& fields) {
  // An update is held only to the fields it changes: values stored before a rule was set may stay. The update rules
  // go by groups of fields, each group's trigger firing only for an update that names one of them: an update of a
  // few fields of a wide row runs a few rules, and a wide table still has few triggers for the schema to hold.
  std::string onInsert;
  std::vector<std::string> onUpdate;
  std::string named, body;
  std::size_t inGroup = 0;
  const auto endGroup = [&] {
    if (inGroup == 0) return;
    onUpdate.push_back(Trigger(GroupTriggerName(table, onUpdate.size()), "UPDATE OF " + named, table, body));
    named.clear();
    body.clear();
    inGroup = 0;
  };
  for (const FieldDefinition& field : fields) {
    const std::string name = QuoteIdent(field.Name), column = "NEW." + name;
    const auto rules = Rules(field, column);
    if (rules.empty()) continue;
    for (const auto& [condition, number] : rules) {
      onInsert += RaiseWhen(condition, number, field.Name);
      body += RaiseWhen(column + " IS NOT OLD." + name + " AND " + condition, number, field.Name);
    }
    named += (named.empty() ? "" : ", ") + name;
    if (++inGroup == FieldsInRuleGroup) endGroup();
  }
  endGroup();
  if (onInsert.empty()) return {};
  onUpdate.insert(onUpdate.begin(), Trigger(TriggerName(table, RuleEvents[0]), RuleEvents[0], table, onInsert));
  return onUpdate;
}

// Those of files written before the update rules went by groups too: one update trigger over every field.
std::vector<std::string> DropRuleTriggersSql(const std::string& table, std::size_t fields) {
  std::vector<std::string> sql;
  for (const char* event : RuleEvents) sql.push_back("DROP TRIGGER IF EXISTS " + TriggerName(table, event));
  for (std::size_t group = 0; group * FieldsInRuleGroup < fields; ++group)
    sql.push_back("DROP TRIGGER IF EXISTS " + GroupTriggerName(table, group));
  return sql;
}

vb::Variant Coerce(const FieldDefinition& field, const vb::Variant& value) {
  if (value.IsNull()) return value;
  double number = 0;
  switch (field.Type) {
    case dbText: return vb::Variant(value.ToText());
    case dbInteger:
    case dbLong:
    case dbSingle:
    case dbDouble:
      if (value.IsNumber()) {
        number = value.ToDouble();
      } else if (!ParseNumber(value.ToText(), number)) {
        Throw(err::TypeMismatch);
      }
      break;
  }
  if (field.Type == dbSingle) return vb::Variant(static_cast<double>(static_cast<float>(number)));
  if (field.Type == dbDouble) return vb::Variant(number);
  if (!std::isfinite(number) || std::fabs(number) > 9.2e18) Throw(err::Overflow);
  return vb::Variant(static_cast<std::int64_t>(std::nearbyint(number)));
}

}  // namespace vb::dao
